import QtQuick

// A whole page for a league, an event or a store. Its children are laid out freely under the title.
Section {
    id: root

    property alias titleTag: ribbon.tag
    property alias titlePath: ribbon.path
    property alias title: ribbon.text
    property string tint: "purple"
    property alias ribbonTint: ribbon.tint
    property string backdrop: "kit/pattern"
    property bool closable: true
    property string closePath: path ? path + ".close" : ""
    property alias helpPath: help.path
    default property alias content: page.data

    path: "@"
    width: 540
    height: 960

    Dim {
        gradient: Shade {
            from: Theme.tones(root.tint).main
            to: Qt.darker(Theme.tones(root.tint).dark, 1.6)
        }

        Picture {
            anchors.fill: parent
            name: root.backdrop
            fillMode: Image.PreserveAspectCrop
        }
    }
    Item {
        id: page
        anchors.fill: parent
        anchors.topMargin: 100
    }
    Ribbon {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 390
        visible: text !== ""
    }
    IconButton {
        id: help
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: 22
        visible: path !== "" && widget.shown
        icon: "info"
    }
    IconButton {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 22
        visible: root.closable && widget.shown
        path: root.closable ? root.closePath : ""
        icon: "close"
        tint: "red"
    }
}
