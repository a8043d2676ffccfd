import QtQuick
import "../../kit"

Sheet {
    titleTag: "teamSearchTitle"
    backdrop: "team/hall"
    ribbonTint: "orange"

    Body {
        x: 20
        width: 500
        height: 40
        light: true
        tag: "teamSearchHint"
    }
    Inset {
        x: 8
        y: 48
        width: 524
        height: 712
        dark: true

        Rows {
            anchors.fill: parent
            anchors.margins: 8
            path: ".teamItemList"
            emptyTag: "teamSearchEmpty"

            TapArea {
                width: 508
                height: 138
                path: ".openButton"

                TeamHeader {
                }
            }
        }
    }
    BigButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 774
        width: 320
        path: ".createButton"
        tag: "teamCreate"
        icon: "plus"
    }
}
