import QtQuick

// A round button with an icon.
TapArea {
    id: root

    property string icon: widget.picture
    property string tint: "blue"
    property real size: 56
    property bool flipped: false

    width: size
    height: size
    sinks: false

    Surface {
        anchors.fill: parent
        tint: root.usable ? root.tint : "grey"
        sunk: root.down
        radius: root.size * 0.42
        lip: root.size * 0.08

        Picture {
            anchors.centerIn: parent
            name: root.icon
            size: root.size * 0.6
            mirror: root.flipped
        }
    }
}
