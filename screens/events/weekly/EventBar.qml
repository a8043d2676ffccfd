import QtQuick
import "../../kit"

// The weekly event above the machine: its progress, the time left, and the player's rank.
Section {
    id: root

    path: "@"
    width: 360
    height: 62

    TapArea {
        anchors.left: parent.left
        width: 308
        height: 62
        path: ".openButton"

        Card {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: 4
            tint: root.widget.state || "teal"
            radius: 24
        }
        Meter {
            x: 4
            y: 2
            width: 300
            height: 54
        }
        Chip {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 116
            height: 22
            path: ".challengeTimer"
        }
    }
    IconButton {
        anchors.right: parent.right
        y: 3
        size: 48
        icon: "trophy"
        tint: root.widget.state || "teal"
        path: ".rankButton"

        Chip {
            id: rank
            y: 38
            width: 48
            height: 20
            icon: ""
            path: ".rankTextIcon"
        }
        Section {
            path: ".rankLoadingIcon"

            Spinner {
                x: 24 - width / 2
                y: 48 - height / 2
                scale: 20 / width
                visible: !rank.visible
            }
        }
    }
    Burst {
        x: 154
        y: 30
        icon: "star"
        count: 10
        reach: 130
        path: ".checkpointPassed"
    }
}
