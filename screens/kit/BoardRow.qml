import QtQuick
import Tollbrisk

// One line of a leaderboard. The first three ranks wear medals; the state "own" at `path` marks the player's line.
Card {
    id: root

    property alias path: widget.path
    property alias rankPath: rank.path
    property alias rank: rank.text
    property alias avatarPath: avatar.path
    property alias avatar: avatar.name
    property alias framePath: avatar.framePath
    property alias levelPath: avatar.levelPath
    property alias namePath: name.path
    property alias name: name.text
    property alias scorePath: score.path
    property alias score: score.text
    property alias scoreIcon: score.icon
    property alias prizePath: prize.path
    property alias prize: prize.text
    property alias prizeIconPath: prize.iconPath
    property alias prizeIcon: prize.icon
    // Room that is kept free at the end, for what is laid over the line.
    property real reserved: 0
    readonly property string medal: ["medal_gold", "medal_silver", "medal_bronze"][Number(rank.text) - 1] ?? ""

    visible: widget.shown
    state: widget.state
    width: 410
    height: 72
    tint: state === "own" ? "#b9ee6a" : "paper"

    Link {
        id: widget
    }
    Caption {
        id: rank
        anchors.left: parent.left
        anchors.leftMargin: 6
        width: 48
        height: 68
        size: 21
        opacity: root.medal ? 0 : 1
    }
    Picture {
        anchors.centerIn: rank
        name: root.medal
        size: 48
    }
    Avatar {
        id: avatar
        anchors.left: rank.right
        anchors.leftMargin: 2
        y: 7
        size: 54
    }
    Body {
        id: name
        anchors.left: avatar.right
        anchors.right: prize.left
        anchors.margins: 10
        y: 7
        height: 26
        size: 19
        wrap: false
        align: Qt.AlignLeft
    }
    Amount {
        id: score
        anchors.left: name.left
        y: 34
        icon: "trophy"
        size: 16
        ink: Theme.rust
        maxWidth: name.width
    }
    Amount {
        id: prize
        anchors.right: parent.right
        anchors.rightMargin: 12 + root.reserved
        anchors.verticalCenter: rank.verticalCenter
        size: 19
        ink: Theme.forest
        maxWidth: 140
    }
}
