import QtQuick
import "../kit"

Item {
    Chip {
        x: 120
        y: 128
        width: 300
        height: 40
        icon: "icon/antenna"
        tag: "checkNet"
    }
}
