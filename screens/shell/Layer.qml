import QtQuick
import Tollbrisk

// One screen on the stage. A modal one keeps the pointer from all that lies below it.
Item {
    id: root

    required property string screen
    required property string scope
    required property url layout
    required property bool modal

    width: 540
    height: 960
    Scope.path: scope
    Scope.screen: screen

    MouseArea {
        anchors.fill: parent
        enabled: root.modal
        onWheel: wheel => wheel.accepted = true
    }
    Loader {
        anchors.fill: parent
        source: root.layout
    }
}
