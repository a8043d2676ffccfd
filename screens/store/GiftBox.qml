import QtQuick
import "../kit"

Dialog {
    titleTag: "giftBoxTitle"
    tint: "pink"

    Item {
        width: 300
        height: 170

        Rays {
            anchors.centerIn: parent
            width: 250
        }
        Picture {
            x: 50
            y: 10
            size: 140
            rotation: -10
            name: "gift"
        }
        Picture {
            x: 140
            y: 50
            size: 116
            path: ".giftIcon"
        }
    }
    Figure {
        width: 400
        size: 36
        path: ".giftCountText"
    }
    Body {
        tag: "giftBoxText"
    }
    Line {
        BigButton {
            width: 200
            height: 58
            tint: "pink"
            tag: "giftBoxFriend"
            path: ".friendButton"
        }
        BigButton {
            width: 200
            height: 58
            tint: "blue"
            tag: "giftBoxTeam"
            path: ".teamButton"
        }
    }
    BigButton {
        width: 280
        tag: "giftBoxKeep"
        path: ".keepButton"
    }
}
