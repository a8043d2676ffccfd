import QtQuick
import Tollbrisk
import "../kit"

Dialog {
    titleTag: "attackRevenge"
    tint: "red"

    Body {
        tag: enemies.count > 0 ? "attackRevengeText" : "attackRevengeNone"
    }
    Rows {
        id: enemies

        width: 420
        height: Math.min(implicitHeight, 440)
        path: ".revengeItems"

        RevengeRow {
        }
    }
    Body {
        tag: "attackDrawn"
    }
    RevengeRow {
        Scope.path: "RevengeList.revengeRandom"
        buttonTint: "blue"
    }
}
