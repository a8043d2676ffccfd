import QtQuick
import Tollbrisk
import "../../kit"

// A level's number on a round stone.
Surface {
    property alias path: number.path
    readonly property int level: number.widget.value

    width: 56
    height: 56
    radius: 28
    lip: 4

    Title {
        id: number
        anchors.fill: parent
        anchors.margins: 4
        size: 21
    }
}
