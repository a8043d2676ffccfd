import QtQuick
import Tollbrisk
import "../../kit"

Dialog {
    titleTag: "vipFrames"
    tint: "blue"

    Rows {
        width: 420
        height: 640
        path: ".frameItemList"
        columns: 3
        spacing: 6

        Card {
            width: 132
            height: 138
            tint: item.state === "own" ? "gold" : item.state === "locked" ? "night" : "paper"

            Link {
                id: item
                path: "."
            }
            Avatar {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -3
                size: 92
                path: ".avatar"
                framePath: ".frameImage"
                levelPath: ".frameIndexText"
            }
        }
    }
}
