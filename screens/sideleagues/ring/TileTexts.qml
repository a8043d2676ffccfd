import QtQuick
import "../../kit"

// What a tile of a dice board gives: its prize below, and its points on a badge.
Section {
    id: root

    property real size
    property string badgeIcon
    readonly property bool written: prize.text !== "" || points.visible

    path: "."
    width: size
    height: size

    Caption {
        id: prize

        y: root.size - 30
        width: root.size
        height: 24
        size: root.size * 0.2
        path: ".rewardText"
    }
    Chip {
        id: points

        x: (root.size - width) / 2
        y: prize.text ? -10 : root.size - 26
        width: root.badgeIcon ? 52 : 46
        height: root.badgeIcon ? 23 : 27
        icon: root.badgeIcon
        path: ".modeText"
    }
}
