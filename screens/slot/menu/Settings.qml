import QtQuick
import "../../kit"

Dialog {
    titleTag: "menuSettings"
    tint: "blue"
    spacing: 12

    SettingSwitch {
        path: ".soundIcon"
        icon: "emoji:🔊"
        tag: "settingSound"
    }
    SettingSwitch {
        path: ".musicIcon"
        icon: "emoji:🎵"
        tag: "settingMusic"
    }
    SettingSwitch {
        path: ".notifIcon"
        icon: "emoji:🔔"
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
            icon: "emoji:🎮"
            tint: "green"
        }
    }
    BigButton {
        width: 420
        height: 58
        path: ".reloadButton"
        tag: "settingReload"
        icon: "emoji:🔄"
        tint: "orange"
    }
    Body {
        path: ".verText2"
        size: 16
        opacity: 0.7
    }
}
