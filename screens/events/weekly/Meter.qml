import QtQuick
import "../../kit"

// The way to the next checkpoint, between the event's symbol and the checkpoint's reward.
Item {
    id: root

    width: 306
    height: 56

    Bar {
        anchors.left: parent.left
        anchors.leftMargin: root.height / 2
        y: root.height * 0.16
        width: root.width - root.height * 1.2
        height: root.height * 0.5
        path: ".challengeSlider"
        tint: "gold"
    }
    Picture {
        anchors.left: parent.left
        size: root.height * 0.92
        path: ".eventIconObj"
    }
    Item {
        anchors.right: parent.right
        width: root.height
        height: root.height

        Rays {
            anchors.centerIn: reward
            width: root.height * 1.5
        }
        Picture {
            id: reward
            anchors.horizontalCenter: parent.horizontalCenter
            size: root.height * 0.82
            path: ".eventRewardIcon"
        }
        Figure {
            anchors.bottom: parent.bottom
            width: parent.width
            height: root.height * 0.4
            size: root.height * 0.27
            path: ".eventRewardText"
        }
        Chip {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: root.height
            height: root.height * 0.34
            // The festival's extra, after its plus mark.
            icon: "plus"
            path: ".eventExtraRewardText"
        }
    }
}
