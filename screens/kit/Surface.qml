import QtQuick

// A glossy slab with a dark outline and a lip: the body of buttons, tabs and tiles.
Item {
    id: root

    property string tint: "green"
    property real radius: 16
    property real lip: 6
    property real border: 3
    property bool sunk: false
    readonly property var tones: Theme.tones(tint)
    readonly property real drop: sunk ? lip * 0.7 : 0
    default property alias content: face.data

    Rectangle {
        y: 4
        width: root.width
        height: root.height
        radius: root.radius
        color: Theme.shadow
    }
    Rectangle {
        y: root.drop
        width: root.width
        height: root.height - root.drop
        radius: root.radius
        color: root.tones.dark
        border.color: Theme.ink
        border.width: root.border
    }
    Plate {
        id: face

        x: root.border - 1
        y: root.border - 1 + root.drop
        width: root.width - 2 * x
        height: root.height - 2 * x - root.lip
        radius: root.radius - x
        edge: Qt.darker(root.tones.dark, 1.25)
        edgeWidth: 2
        gradient: Shade {
            from: root.tones.light
            to: root.tones.main
        }

        Rectangle {
            x: Math.max(5, Math.min(parent.radius, parent.height / 2) * 0.4)
            y: 4
            width: parent.width - 2 * x
            height: Math.min(parent.height * 0.4, 26)
            radius: parent.radius * 0.8
            color: "#48ffffff"
        }
    }
}
