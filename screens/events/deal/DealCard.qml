import QtQuick
import "../../kit"

// One deal: what it pays, its rockets, and its price.
Section {
    id: root

    readonly property bool locked: widget.state === "locked"
    readonly property bool bought: widget.state === "bought"

    path: "."
    width: 500
    height: 160
    scale: bought ? 0.6 : 1
    opacity: bought ? 0 : 1

    Card {
        anchors.fill: parent
        anchors.topMargin: 12
        radius: 24
        tint: root.locked ? "purple" : "paper"
    }
    Rows {
        anchors.left: parent.left
        anchors.leftMargin: 16
        y: 34
        path: ".rewardItems"
        columns: 0
        spacing: 6

        RewardTile {
            size: 92
            iconPath: ".icon"
            textPath: ".text"

            IconButton {
                anchors.right: parent.right
                size: 32
                icon: "info"
                path: ".helpIcon"
            }
        }
    }
    Stack {
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 84 - height / 2
        width: 172
        spacing: 1

        Amount {
            size: 21
            icon: "events/rocket"
            path: ".rocketText"
        }
        BigButton {
            width: 172
            height: 58
            tint: root.locked ? "grey" : "green"
            path: ".priceButton"
        }
        Caption {
            width: 172
            height: 24
            size: 13
            path: ".balanceText"
        }
    }
    Surface {
        anchors.left: parent.left
        anchors.leftMargin: 8
        width: 50
        height: 32
        lip: 3
        tint: root.locked ? "night" : "orange"

        Caption {
            anchors.fill: parent
            path: ".numberText"
        }
    }
    Picture {
        anchors.right: parent.right
        anchors.rightMargin: 4
        visible: root.locked
        name: "lock"
        size: 42
    }
    FlyIn {
        x: 250
        y: 80
        toPath: "DealManager.rocketSlider"
        path: ".rocketSpawner"
        countAt: Qt.point(0, -40)
    }

    Behavior on scale  {
        NumberAnimation {
            duration: 360
            easing.type: Easing.InBack
        }
    }
    Behavior on opacity  {
        NumberAnimation {
            duration: 360
        }
    }
}
