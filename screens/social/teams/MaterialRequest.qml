import QtQuick
import "../../kit"

Dialog {
    titleTag: "itemReq1"
    tint: "wood"
    ribbonTint: "orange"

    Body {
        tag: "teamMaterialHint"
    }
    Rows {
        path: ".materials"
        columns: 4
        spacing: 6

        TapArea {
            id: pick
            width: 100
            height: 122
            path: ".pickButton"

            Card {
                anchors.fill: parent
                tint: pick.widget.state === "selected" ? "#b9ee6a" : "paper"
                opacity: pick.usable ? 1 : 0.5
            }
            Picture {
                x: 10
                y: 6
                size: 80
                name: pick.widget.picture
                effect: pick.usable ? "" : "grey"
            }
            Body {
                x: 4
                y: 86
                width: 92
                height: 26
                size: 17
                wrap: false
                text: pick.widget.text
            }
        }
    }
    BigButton {
        path: ".requestButton"
        tag: "send"
    }
}
