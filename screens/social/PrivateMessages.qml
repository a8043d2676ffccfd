import QtQuick
import "../kit"
import "profile"

Dialog {
    titleTag: "privateTitle"
    tint: "teal"

    Picture {
        size: 140
        name: "icon/mailbox"
    }
    Body {
        tag: "privateEmpty"
        size: 24
    }
    Body {
        tag: "privateNeeds"
        size: 17
        opacity: 0.7
    }
    Line {
        spacing: 9
        Stat {
            icon: "calendar"
            tag: "privateDays"
            path: ".dayNeedText"
        }
        Stat {
            icon: "star"
            tag: "level"
            path: ".vipNeedText"
        }
        Stat {
            icon: "token"
            tag: "rewardDes5"
            path: ".tokenNeedText"
        }
    }
}
