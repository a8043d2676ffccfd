import QtQuick
import Tollbrisk

// A progress bar, with its text on it and, if wanted, an icon at its start.
Item {
    id: root

    property alias path: widget.path
    property real value: widget.value
    property string text: widget.text
    property alias icon: picture.name
    property string tint: "green"

    visible: widget.shown
    width: 300
    height: 32

    Link {
        id: widget
    }
    Plate {
        anchors.fill: parent
        radius: height / 2
        gradient: Shade {
            from: "#24104a"
            to: "#4a2a80"
        }
    }
    Plate {
        anchors.left: parent.left
        anchors.leftMargin: 3
        edge: Theme.tones(root.tint).dark
        edgeWidth: 2
        y: 3
        visible: root.value > 0
        width: height + (root.width - 6 - height) * Math.min(1, root.value)
        height: root.height - 6
        radius: height / 2
        gradient: Shade {
            from: Theme.tones(root.tint).light
            to: Theme.tones(root.tint).main
        }

        Rectangle {
            x: parent.radius * 0.6
            y: 2
            width: parent.width - 2 * x
            height: parent.height * 0.32
            radius: height / 2
            color: "#70ffffff"
        }
    }
    Caption {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        text: root.text
        size: root.height * 0.53
    }
    Picture {
        id: picture
        anchors.horizontalCenter: parent.left
        anchors.horizontalCenterOffset: 6
        anchors.verticalCenter: parent.verticalCenter
        size: root.height * 1.55
    }
    Behavior on value  {
        NumberAnimation {
            duration: 300
            easing.type: Easing.OutCubic
        }
    }
}
