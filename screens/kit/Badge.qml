import QtQuick
import Tollbrisk

// A red dot with a count, or "!" when its widget has no text. It sits on its parent's upper corner.
Plate {
    id: root

    property alias path: source.path
    readonly property alias widget: source
    property string text: widget.text || "!"
    property string tint: "red"

    visible: widget.shown
    x: App.rightToLeft ? -6 : parent.width - width + 6
    y: -6
    z: 1
    width: Math.max(height, label.width + 10)
    height: 28
    radius: 14
    edgeWidth: 2.5
    gradient: Shade {
        from: Theme.tones(root.tint).light
        to: Theme.tones(root.tint).main
    }

    Link {
        id: source
    }
    Caption {
        id: label
        anchors.centerIn: parent
        text: root.text
        size: 14
        outline: 1.5
    }
}
