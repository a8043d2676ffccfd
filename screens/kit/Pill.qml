import QtQuick

// A wallet: its number counts up and its icon bumps. `plusPath` adds a button that leads to more.
Item {
    id: root

    property alias path: figure.path
    property alias text: figure.text
    property alias icon: picture.name
    property alias plusPath: plus.path
    readonly property real amount: figure.widget.value

    visible: figure.widget.shown
    width: 170
    height: 40
    onAmountChanged: bump.restart()

    Plate {
        anchors.fill: parent
        anchors.leftMargin: root.height * 0.3
        radius: height / 2
        gradient: Shade {
            from: "#24104a"
            to: "#54229c"
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: "#f7bd3a"
        }
    }
    Picture {
        id: picture
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        size: root.height * 1.2
    }
    Figure {
        id: figure

        anchors.fill: parent
        anchors.leftMargin: picture.width
        anchors.rightMargin: plus.visible ? plus.width : 10
        size: root.height * 0.45
        color: "white"
        footColor: "white"
        counts: true
    }
    IconButton {
        id: plus
        anchors.right: parent.right
        visible: path !== "" && widget.shown
        size: root.height
        icon: "plus"
        tint: "green"
    }
    SequentialAnimation {
        id: bump

        NumberAnimation {
            target: picture
            property: "scale"
            to: 1.25
            duration: 90
        }
        NumberAnimation {
            target: picture
            property: "scale"
            to: 1
            duration: 260
            easing.type: Easing.OutBack
        }
    }
}
