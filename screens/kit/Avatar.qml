import QtQuick

// A player's face in a frame, with a level on its corner if wanted.
Item {
    id: root

    property alias path: face.path
    property alias name: face.name
    property alias framePath: frame.path
    property alias levelPath: level.path
    property alias level: level.text
    property string tint: "gold"
    property real size: 64

    width: size
    height: size

    Plate {
        anchors.fill: parent
        radius: root.size * 0.26
        edgeWidth: Math.max(2, root.size * 0.04)
        gradient: Shade {
            from: Theme.tones(root.tint).light
            to: Theme.tones(root.tint).main
        }
    }
    Plate {
        anchors.fill: parent
        anchors.margins: root.size * 0.1
        radius: root.size * 0.17
        edgeWidth: 2
        edge: Theme.tones(root.tint).dark
        gradient: Shade {
            from: "#c8f0ff"
            to: "#58aef5"
        }
    }
    Picture {
        id: face
        anchors.centerIn: parent
        name: "kit/avatar"
        size: root.size * 0.73
    }
    Picture {
        id: frame
        anchors.centerIn: parent
        size: root.size * 1.2
    }
    Picture {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -root.size * 0.12
        visible: level.text !== ""
        name: "star"
        size: root.size * 0.54

        Caption {
            id: level
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            width: parent.width
            size: root.size * 0.2
        }
    }
}
