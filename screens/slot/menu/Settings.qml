import QtQuick
import "../../kit"

Dialog {
    titleTag: "menuSettings"
    tint: "blue"
    spacing: 12

    SettingSwitch {
        path: ".soundIcon"
        icon: "icon/speaker"
        tag: "settingSound"
    }
    SettingSwitch {
        path: ".musicIcon"
        icon: "icon/music"
        tag: "settingMusic"
    }
    SettingSwitch {
        path: ".notifIcon"
        icon: "icon/bell"
        tag: "settingNotifications"
    }
    Line {
        BigButton {
            width: 204
            height: 58
            path: ".mailButton"
            tag: "settingMail"
            icon: "social/letter"
            tint: "blue"
        }
        BigButton {
            width: 204
            height: 58
            path: ".websiteButton"
            tag: "loaderWebsite"
            icon: "icon/globe"
            tint: "blue"
        }
    }
    Line {
        path: ".bazaarBox"

        BigButton {
            width: 204
            height: 58
            path: ".likeButton"
            tag: "menuRate"
            icon: "star"
            tint: "green"
        }
        BigButton {
            width: 204
            height: 58
            path: ".moreGamesButton"
            tag: "settingMoreGames"
            icon: "icon/gamepad"
            tint: "green"
        }
    }
    BigButton {
        width: 420
        height: 58
        path: ".reloadButton"
        tag: "settingReload"
        icon: "icon/refresh"
        tint: "orange"
    }
    Body {
        path: ".verText2"
        size: 16
        opacity: 0.7
    }
}
