import QtQuick
import "../kit"

// A village's number on the map.
Surface {
    property alias path: number.path

    width: 46
    height: 42
    radius: 18
    lip: 4

    Caption {
        id: number
        anchors.centerIn: parent
        width: 38
    }
}
