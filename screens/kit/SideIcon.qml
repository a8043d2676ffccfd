import QtQuick
import Tollbrisk

// The door to an event, for the columns beside the machine: a picture, a countdown or name, and a badge.
TapArea {
    id: root

    property string icon: widget.picture
    property string tint: "purple"
    property alias timePath: chip.path
    property alias tag: chip.tag
    property alias text: chip.text
    property alias badgePath: badge.path

    width: 72
    height: 80

    Surface {
        x: 4
        y: 2
        width: 64
        height: 64
        radius: 32
        lip: 3
        tint: "gold"
    }
    Plate {
        x: 11
        y: 8
        width: 50
        height: 50
        radius: 25
        edgeWidth: 2
        gradient: Shade {
            from: Theme.tones(root.tint).dark
            to: Theme.tones(root.tint).light
        }
    }
    Picture {
        x: 9
        y: 4
        size: 54
        name: root.icon
    }
    Chip {
        id: chip
        y: 56
        width: 72
        height: 22
        icon: ""
        text: widget.text || App.text(tag)
    }
    Badge {
        id: badge
        visible: path !== "" && widget.shown
        y: -3
        scale: 0.85
    }
}
