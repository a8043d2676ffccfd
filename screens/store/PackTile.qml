import QtQuick
import Tollbrisk
import "../kit"

// A pack for sale, in a list of PackTile rows.
Card {
    id: root
    property alias icons: heap.icons
    property alias tier: heap.tier
    property string bonusIcon
    property string noteTag
    width: 162
    height: 218

    Figure {
        x: 8
        y: 6
        width: root.width - 16
        height: 36
        size: 23
        path: ".amount"
    }
    Heap {
        id: heap
        anchors.horizontalCenter: parent.horizontalCenter
        y: 42
        size: 112
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        visible: text !== ""
        size: 15
        path: ".plainAmount"

        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 6
            height: 3
            rotation: -7
            color: "#e82838"
        }
    }
    Chip {
        anchors.right: parent.right
        anchors.rightMargin: 5
        y: 122
        width: root.bonusIcon ? 80 : 62
        height: 28
        icon: root.bonusIcon
        path: ".bonus"
    }
    BigButton {
        x: 7
        y: 155
        width: root.width - 14
        height: 52
        path: ".buy"
    }
    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -14
        visible: root.noteTag !== ""
        width: 112
        height: 26
        radius: 12
        lip: 1
        border: 2
        tint: "red"

        Caption {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            size: 13
            tag: root.noteTag
        }
    }
}
