import QtQuick
import Tollbrisk
import "../kit"

// The player's own village.
Item {
    width: 540
    height: 960

    Picture {
        anchors.fill: parent
        visible: !view.visible
        name: "slot/backdrop"
    }
    VillageView {
        id: view
        path: ".view"

        TapArea {
            anchors.fill: parent
            path: "VillageShop.fastBuildCloser"
        }
        Section {
            id: fastBuild
            path: "VillageShop.fastBuildItems"

            Repeater {
                model: fastBuild.widget.count

                FastBuild {
                    Scope.path: fastBuild.path + "." + index
                    path: "."
                }
            }
        }
    }
    OwnerPlate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
    }
    Notice {
        path: ".comingSoon"
        tag: "villageShopRep4"
    }
    Notice {
        path: ".loadingErrorPanel"
        tag: "villageLoadFailed"

        BigButton {
            path: ".reloadButton"
            tag: "retry"
        }
    }
    TapArea {
        anchors.left: parent.left
        anchors.leftMargin: 14
        y: 858
        width: 88
        height: 88
        path: ".mapButton"

        Surface {
            anchors.fill: parent
            tint: "teal"
            radius: 26
            lip: 6
        }
        Picture {
            x: 17
            y: 7
            size: 54
            name: "map"
        }
        Caption {
            x: 5
            y: 54
            width: 78
            height: 24
            size: 13
            tag: "villageMap"
        }
    }
    BigButton {
        x: 155
        y: 852
        width: 230
        height: 90
        size: 30
        path: "VillageShop.villageShopButton"
        icon: "village/hammer"
        tag: "villageShopRep2"

        Badge {
            id: affordable
            path: "VillageShop.upGradCounterObject"

            SequentialAnimation on scale  {
                running: affordable.visible
                loops: Animation.Infinite

                NumberAnimation {
                    to: 1.4
                    duration: 450
                    easing.type: Easing.InOutQuad
                }
                NumberAnimation {
                    to: 1.1
                    duration: 450
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }
}
