import QtQuick
import Tollbrisk

// A prize in a burst of light. Its children, such as the collect button, stand in a column under it.
Section {
    id: root

    property alias titleTag: ribbon.tag
    property alias titlePath: ribbon.path
    property alias icon: prize.name
    property alias iconPath: prize.path
    property alias text: amount.text
    property alias textPath: amount.path
    default property alias content: column.data

    // The pop-up on top tells the notices where its words lie, from its ribbon to its last button, as a dialog tells
    // them where its frame lies, so that a notice takes a band above or below them.
    readonly property bool onTop: App.covering >= 0 && visible && widget.shown && !App.covered(widget.fullPath)
    function tellFrame() {
        if (onTop)
            App.dialogFrame = Qt.rect(column.x, ribbon.y, column.width, column.y + column.height - ribbon.y);
    }

    path: "@"
    width: 540
    height: 960
    onOnTopChanged: tellFrame()
    Connections {
        target: column
        function onHeightChanged() {
            root.tellFrame();
        }
    }
    Connections {
        target: App
        function onCoveringChanged() {
            root.tellFrame();
        }
    }

    Dim {
        color: Theme.veil
    }
    Rays {
        anchors.centerIn: prize
        width: 560
    }
    Confetti {
        anchors.fill: parent
        running: root.visible
    }
    Ribbon {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        width: 440
        height: 80
        tag: "congratulations"
    }
    Picture {
        id: prize
        anchors.horizontalCenter: parent.horizontalCenter
        y: 310
        size: 220
        name: "gift"
    }
    Figure {
        id: amount
        x: 30
        y: 550
        width: 480
        size: 48
    }
    Stack {
        id: column
        x: 40
        y: 640
        width: 460
    }
    PopIn {
        target: prize
        from: 0
        duration: 450
    }
}
