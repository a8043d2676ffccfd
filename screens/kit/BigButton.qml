import QtQuick
import Tollbrisk

// A chunky button with a caption and, if wanted, an icon before it.
TapArea {
    id: root

    property string tag
    property string text: widget.text || App.text(tag)
    property string icon: widget.picture
    property string tint: "green"
    property real size: height * 0.37

    width: 220
    height: 68
    sinks: false

    Surface {
        id: slab

        anchors.fill: parent
        tint: root.usable ? root.tint : "grey"
        sunk: root.down
        radius: Math.min(22, root.height * 0.32)
        lip: root.height * 0.1

        Line {
            anchors.centerIn: parent
            spacing: 5

            Picture {
                id: picture
                visible: root.icon !== ""
                name: root.icon
                size: root.height * 0.62
            }
            Caption {
                visible: text !== ""
                width: Math.min(implicitWidth, root.width - 24 - (picture.visible ? picture.width + 5 : 0))
                text: root.text
                size: root.size
                outlineColor: Qt.darker(slab.tones.dark, 1.8)
            }
        }
    }
}
