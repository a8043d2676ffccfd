import QtQuick
import Tollbrisk
import "../../kit"

Section {
    id: root

    readonly property bool complete: widget.state === "complete"

    path: "."
    width: 492
    height: 104

    Card {
        anchors.fill: parent
    }
    Line {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        spacing: 8

        TapArea {
            width: 80
            height: 80
            path: ".detailButton"

            Surface {
                anchors.fill: parent
                tint: root.complete ? "green" : "purple"

                Picture {
                    anchors.centerIn: parent
                    path: ".icon"
                    size: 58
                }
            }
            Badge {
                x: App.rightToLeft ? parent.width - width + 4 : -4
                path: ".missionIndexText"
                tint: "orange"
            }
            Picture {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: -4
                name: "info"
                size: 28
            }
        }
        Stack {
            width: 270
            spacing: 4

            Body {
                height: 50
                path: ".titleText"
                size: 18
            }
            Bar {
                width: parent.width
                height: 28
                path: ".sliderBar"
            }
        }
        Stack {
            width: 100
            spacing: 2

            Amount {
                path: ".rewardCountText"
                icon: "way/chocolate"
                size: 20
                ink: Theme.rust
                maxWidth: 100
            }
            BigButton {
                width: 96
                height: 46
                path: ".goButton"
                tag: "wayGo"
            }
            Picture {
                visible: root.complete
                name: "check"
                size: 44
            }
        }
    }
}
