import QtQuick
import "../kit"

// Leads to the page above or below.
TapArea {
    id: root

    property string icon
    property string tag
    property string tint: "blue"
    property bool upward: false

    width: 88
    height: 88

    Surface {
        anchors.fill: parent
        tint: root.tint
        radius: 26
        lip: 6
    }
    Picture {
        x: 17
        y: 7
        size: 54
        name: root.icon
    }
    Caption {
        x: 5
        y: 54
        width: 78
        height: 24
        size: 13
        tag: root.tag
    }
    Picture {
        x: 30
        y: root.upward ? -17 : 73
        size: 28
        name: "arrow"
        rotation: root.upward ? -90 : 90
    }
}
