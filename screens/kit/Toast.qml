import QtQuick

// A short notice at the top of the page.
Section {
    id: root

    property alias icon: picture.name
    property alias tag: label.tag
    property alias text: label.text
    property alias textPath: label.path

    x: 30
    y: 90
    width: 480
    implicitHeight: Math.max(72, label.height + 30)

    Card {
        anchors.fill: parent
        tint: "night"
        radius: 22
    }
    Picture {
        id: picture
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: label.verticalCenter
        name: "info"
        size: 46
    }
    Body {
        id: label
        anchors.left: picture.right
        anchors.leftMargin: 12
        y: (root.height - height) / 2 - 2
        width: root.width - 90
        size: 18
        light: true
        align: Qt.AlignLeft
    }
    PopIn {
        target: root
    }
}
