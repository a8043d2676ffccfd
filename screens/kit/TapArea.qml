import QtQuick
import Tollbrisk

// Makes its children a button, which shrinks a little under the finger.
Item {
    id: root

    property alias path: source.path
    property bool sinks: true
    readonly property alias widget: source
    readonly property bool down: mouse.pressed && mouse.containsMouse
    readonly property bool usable: enabled && source.enabled

    signal clicked

    visible: source.shown
    scale: down && sinks ? 0.94 : 1

    Link {
        id: source
        control: true
    }
    MouseArea {
        id: mouse

        anchors.fill: parent
        enabled: root.usable || pressed
        cursorShape: root.usable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: source.press()
        onReleased: source.release(containsMouse)
        onCanceled: source.release(false)
        onClicked: root.clicked()
    }
    Behavior on scale  {
        NumberAnimation {
            duration: 70
        }
    }
}
