import QtQuick
import Tollbrisk
import "../kit"
import "../shell"

// The doors to leagues and events beside the machine. When there are many they shrink, and in the end they scroll.
Scroller {
    property alias path: dock.path
    readonly property real room: 640

    y: 122
    width: 80
    height: Math.min(contentHeight, room)
    contentHeight: Math.floor(column.height * column.scale) + 8

    Column {
        id: column

        x: 4
        y: 5
        scale: Math.max(0.7, Math.min(1, (room - 8) / Math.max(1, height)))
        transformOrigin: Item.Top

        Dock {
            id: dock
        }
    }
}
