import QtQuick
import "../kit"

// Another player's village, and a header that says whose it is.
Item {
    width: 540
    height: 960

    VillageView {
        path: ".view"
    }
    Section {
        id: header

        x: 70
        y: 16
        width: 400
        height: 88
        path: ".header"

        Surface {
            anchors.fill: parent
            tint: "red"
            radius: 28
        }
        Avatar {
            id: face
            anchors.left: parent.left
            anchors.leftMargin: -14
            y: -6
            size: 98
            path: ".villageAvatar"
        }
        Title {
            anchors.left: face.right
            anchors.leftMargin: 10
            y: 14
            width: 290
            height: 52
            path: ".villageName"
        }
        Chip {
            anchors.right: parent.right
            anchors.rightMargin: -44
            y: 66
            width: 130
            height: 32
            icon: ""
            path: ".modeText"
        }
        NumberAnimation on y  {
            running: header.visible
            from: -120
            to: 16
            duration: 380
            easing.type: Easing.OutBack
        }
    }
}
