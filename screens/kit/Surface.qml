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
    Rectangle {
        id: face

        x: root.border
        y: root.border + root.drop
        width: root.width - 2 * root.border
        height: root.height - 2 * root.border - root.lip
        radius: root.radius - root.border
        gradient: Shade {
            from: root.tones.light
            to: root.tones.main
        }

        Rectangle {
            x: Math.max(4, Math.min(parent.radius, parent.height / 2) * 0.4)
            y: 3
            width: parent.width - 2 * x
            height: Math.min(parent.height * 0.44, 30)
            radius: parent.radius * 0.8
            gradient: Shade {
                from: "#90ffffff"
                to: "#18ffffff"
            }
        }
    }
}
