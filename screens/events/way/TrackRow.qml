import QtQuick
import Tollbrisk
import "../../kit"

// One level: a stretch of the road, between its free and its golden reward.
Section {
    id: root

    readonly property bool passed: widget.state === "passed"
    readonly property bool current: widget.state === "current"

    path: "."
    width: 500
    height: 132

    Rectangle {
        anchors.fill: parent
        visible: root.current
        radius: 16
        color: "#40ffd028"
        border.color: Theme.gold
        border.width: 2
    }
    Rectangle {
        anchors.centerIn: parent
        width: 240
        height: 12
        color: root.passed ? Theme.gold : "#6a5a98"
        border.color: Theme.ink
        border.width: 2
    }
    Picture {
        anchors.centerIn: parent
        width: 76
        height: root.height
        name: "way/road"
        effect: root.passed || root.current ? "" : "grey"
    }
    Rays {
        anchors.centerIn: parent
        visible: root.current
        width: 150
    }
    Milestone {
        anchors.centerIn: parent
        path: ".countText"
        tint: root.passed ? "orange" : root.current ? "green" : "night"
    }
    Line {
        anchors.centerIn: parent
        spacing: 156

        RewardTile {
            path: ".free"
            iconPath: ".free.icon"
            textPath: ".free.text"
            size: 102
            tint: state === "ready" ? "green" : "blue"
        }
        RewardTile {
            path: ".golden"
            iconPath: ".golden.icon"
            textPath: ".golden.text"
            size: 102
            tint: state === "ready" ? "green" : "gold"

            Picture {
                anchors.right: parent.right
                anchors.rightMargin: -12
                y: -6
                path: ".lockImage"
                name: "lock"
                size: 40
            }
        }
    }
}
