import QtQuick
import Tollbrisk
import "../../kit"

// A level: the framed face, the hearts' multiplier and the number of friends.
Card {
    id: root

    property string path

    visible: card.shown
    width: 172
    height: 222
    radius: 22

    Link {
        id: card
        path: root.path
    }
    Picture {
        anchors.centerIn: face
        name: "kit/glow"
        size: 165
    }
    Avatar {
        id: face
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        size: 104
        path: root.path + ".avatar"
        framePath: root.path + ".frame"
        levelPath: root.path + ".vipText"
    }
    Inset {
        x: 10
        y: 150
        width: parent.width - 20
        height: 54
        dark: true

        Line {
            anchors.centerIn: parent
            spacing: 8

            Amount {
                path: root.path + ".heartText"
                icon: "heart"
                size: 17
                spacing: 2
            }
            Amount {
                path: root.path + ".friendsCapText"
                icon: "kit/avatar"
                size: 17
                spacing: 2
            }
        }
    }
}
