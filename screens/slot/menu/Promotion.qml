import QtQuick
import "../../kit"
import "../../startup"

Item {
    TapArea {
        id: banner
        x: 84
        y: 130
        width: 372
        height: 100
        path: ".nativeButton"

        Card {
            anchors.fill: parent
            tint: "blue"
        }
        Line {
            anchors.centerIn: parent

            DownloadableImage {
                width: 72
                height: 72
                path: ".downloadableImage"
            }
            Stack {
                width: 250
                spacing: 0

                Caption {
                    width: 250
                    height: 54
                    wrap: true
                    path: ".nativeText"
                }
                Caption {
                    width: 250
                    size: 12
                    color: Theme.gold
                    path: ".persianFooter"
                    tag: "promotionPersianFooter"
                }
                Caption {
                    width: 250
                    size: 12
                    color: Theme.gold
                    path: ".englishFooter"
                    tag: "promotionEnglishFooter"
                }
            }
        }
    }
    IconButton {
        anchors.horizontalCenter: banner.right
        anchors.verticalCenter: banner.top
        size: 38
        path: ".hideButton"
        icon: "close"
        tint: "red"
    }
}
