import QtQuick
import Tollbrisk
import "../kit"
import "../shell"

// The doors to leagues and events beside the machine. It scrolls when there are too many.
Scroller {
    property alias path: dock.path

    y: 122
    width: 80
    height: Math.min(contentHeight, 636)
    contentHeight: column.height + 8

    Column {
        id: column

        x: 4
        y: 5

        Dock {
            id: dock
        }
    }
}
