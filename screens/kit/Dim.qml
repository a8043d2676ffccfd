import QtQuick

// Darkens the whole page and swallows the presses meant for what lies below.
Rectangle {
    anchors.fill: parent
    color: Theme.dim

    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
    NumberAnimation on opacity  {
        from: 0
        to: 1
        duration: 160
    }
}
