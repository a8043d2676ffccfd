import QtQuick
import Tollbrisk

// A prize and its amount. The state of the widget at `path` marks it "ready", "taken" or "locked".
Card {
    id: root

    property alias path: widget.path
    property alias icon: picture.name
    property alias iconPath: picture.path
    property alias text: amount.text
    property alias textPath: amount.path
    property real size: 96

    visible: widget.shown
    state: widget.state
    width: size
    height: size * 1.14
    tint: state === "ready" ? "gold" : state === "locked" ? "grey" : "blue"

    Link {
        id: widget
    }
    Picture {
        anchors.centerIn: picture
        name: "kit/glow"
        size: root.size * 0.95
    }
    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.size * 0.08
        size: root.size * 0.68
        opacity: root.state === "taken" ? 0.5 : 1
    }
    Caption {
        id: amount
        x: 4
        y: root.size * 0.76
        width: root.width - 8
        height: root.size * 0.28
        size: root.size * 0.2
    }
    Picture {
        anchors.right: parent.right
        anchors.rightMargin: -2
        y: -2
        size: root.size * 0.4
        name: root.state === "taken" ? "check" : root.state === "locked" ? "lock" : ""
    }
}
