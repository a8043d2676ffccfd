import QtQuick
import "../../kit"

Dialog {
    titleTag: "vipFactors"
    tint: "orange"

    Body {
        tag: "vipFactorsText"
    }
    Rows {
        path: ".factors"

        Card {
            width: 410
            height: 82

            Line {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2

                Picture {
                    path: ".icon"
                    size: 60
                }
                Column {
                    Body {
                        width: 210
                        path: ".title"
                        align: Qt.AlignLeft
                        wrap: false
                    }
                    Body {
                        width: 210
                        path: ".stepText"
                        align: Qt.AlignLeft
                        size: 15
                        opacity: 0.75
                    }
                }
                Figure {
                    width: 90
                    path: ".factorText"
                    ink: Theme.rust
                }
            }
        }
    }
}
