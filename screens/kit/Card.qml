import QtQuick

// A raised sheet of paper for a row or a tile; with a `tint`, a coloured one.
Item {
    id: root

    property string tint: "paper"
    property real radius: 16
    readonly property var tones: Theme.tones(tint)

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.tones.dark
        border.width: 2
        border.color: Qt.darker(root.tones.dark, 1.5)
    }
    Plate {
        x: 1
        y: 1
        width: root.width - 2
        height: root.height - 6
        radius: root.radius - 1
        edge: root.tones.dark
        edgeWidth: 2
        gradient: Shade {
            from: root.tones.light
            to: root.tones.main
        }
    }
}
