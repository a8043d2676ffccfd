import QtQuick
import "../../kit"

Dialog {
    titleTag: "comebackTitle"
    tint: "orange"
    backdrop: Confetti {
        anchors.fill: parent
        running: true
    }

    Present {
        size: 170
    }
    Body {
        tag: "comebackText"
    }
    Rows {
        id: gifts
        path: ".gifts"
        columns: 0

        RewardTile {
            size: gifts.count > 2 ? 98 : 130
            iconPath: ".icon"
            textPath: ".text"
        }
    }
    BigButton {
        width: 260
        path: ".collectButton"
        tag: "collect"
    }
}
