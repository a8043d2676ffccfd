import QtQuick
import "../../kit"

Stack {
    width: 420
    spacing: 8

    Line {
        spacing: 8

        BigButton {
            width: 262
            height: 58
            path: ".googleLinkButton"
            tag: "loaderGoogle"
            icon: "account/cloud"
        }
        BigButton {
            width: 150
            height: 58
            path: ".otherWaysButton"
            tag: "accountOtherWays"
            tint: "teal"
        }
    }
    Body {
        size: 15
        tag: "linkWarning"
    }
}
