import QtQuick
import Tollbrisk
import "../kit"

Inset {
    width: 508
    height: 78
    dark: true

    Caption {
        anchors.horizontalCenter: bar.horizontalCenter
        y: 4
        width: 330
        height: 28
        size: 16
        tag: "meterTitle"
    }
    Bar {
        id: bar
        anchors.left: parent.left
        anchors.leftMargin: 30
        y: 36
        width: prize.visible ? 380 : 460
        tint: "gold"
        icon: "shop"
        path: ".sliderImage"
    }
    Chip {
        anchors.left: parent.left
        anchors.leftMargin: 4
        y: -6
        width: 62
        height: 26
        icon: ""
        path: ".festivalText"
    }
    RewardTile {
        id: prize
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: -2
        size: 72
        tint: "purple"
        path: ".nextReward"
        iconPath: ".nextReward.icon"
        textPath: ".nextReward.text"
    }
    FloatUp {
        x: 254
        y: 70
        path: ".fadeWalletText"
    }
}
