import QtQuick

// A countdown, or another short note, on a dark tag.
Plate {
    id: root

    property alias path: label.path
    property alias tag: label.tag
    property alias text: label.text
    property string icon: "clock"
    readonly property alias widget: label.widget

    visible: label.widget.shown && text !== ""
    width: 138
    height: 32
    radius: height / 2
    edgeWidth: 2
    gradient: Shade {
        from: "#2c1558"
        to: "#54229c"
    }

    Picture {
        anchors.left: parent.left
        anchors.leftMargin: -4
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: root.height * 1.15
    }
    Caption {
        id: label
        anchors.fill: parent
        anchors.leftMargin: root.icon ? root.height * 1.05 : 4
        anchors.rightMargin: root.icon ? 8 : 4
        size: root.height * 0.52
        outline: 1
    }
}
