import QtQuick
import "../../kit"

Sheet {
    titleTag: "teamMineTitle"
    backdrop: "team/mine"
    ribbonTint: "red"

    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        icon: "ruby"
        path: ".rubyCountText"
    }
    Rays {
        anchors.centerIn: cart
        visible: box.visible
        width: 400
    }
    Picture {
        id: cart
        x: 150
        y: 84
        size: 240
        name: "team/cart"
        effect: box.visible ? "" : "grey"

        SequentialAnimation on rotation  {
            running: box.visible
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation {
                to: 4
                duration: 140
            }
            NumberAnimation {
                to: -4
                duration: 220
            }
            NumberAnimation {
                to: 0
                duration: 140
            }
            PauseAnimation {
                duration: 900
            }
        }
    }
    BigButton {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        y: 340
        width: 260
        tint: "orange"
        path: ".openBox"
        tag: "teamMineOpen"
    }
    Chip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 350
        width: 210
        height: 46
        path: ".boxTimer"
    }
    Inset {
        x: 8
        y: 436
        width: 524
        height: 400
        dark: true

        Stack {
            y: 16
            spacing: 18

            Rows {
                path: ".upgradeItemList"
                columns: 0
                spacing: 3

                Card {
                    width: 70
                    height: 112

                    Picture {
                        x: 2
                        y: 6
                        size: 66
                        path: ".icon"
                    }
                    Figure {
                        x: 4
                        y: 70
                        width: 62
                        height: 34
                        size: 23
                        path: ".text"
                        counts: false
                    }
                }
            }
            Body {
                width: 470
                height: 58
                light: true
                tag: "teamMineHint"
            }
            Amount {
                icon: "ruby"
                size: 42
                path: ".rubeGetCountText"
            }
            BigButton {
                width: 320
                path: ".convertButton"
                tag: "teamMineConvert"
            }
        }
    }
}
