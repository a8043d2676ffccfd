import QtQuick
import Tollbrisk
import "../../kit"

Dialog {
    titlePath: ".theme.title"
    tint: look.tint
    spacing: 10
    overlay: LeagueLook {
        id: look
    }

    Emblem {
        size: 130
        name: look.emblem
    }
    Body {
        path: ".theme.help"
        size: 18
    }
    Rows {
        path: ".helpLines"
        spacing: 6

        Inset {
            width: 420
            height: 64

            Picture {
                anchors.left: parent.left
                anchors.leftMargin: 8
                y: 6
                size: 52
                path: ".icon"
            }
            Body {
                anchors.fill: parent
                anchors.margins: 4
                anchors.leftMargin: 68
                size: 17
                align: Qt.AlignLeft
                path: ".text"
            }
        }
    }
    Body {
        path: ".leagueBuyConditionText"
        size: 15
    }
}
