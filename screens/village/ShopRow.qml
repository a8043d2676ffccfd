import QtQuick
import Tollbrisk
import "../kit"

// One building in the shop: what it is now, what it becomes, and the price.
Section {
    id: root

    readonly property bool finished: widget.state === "top"
    readonly property bool repairing: buy.widget.state === "repair"

    path: "."
    width: 440
    height: 122

    Card {
        anchors.fill: parent
        tint: root.finished ? "#b9ee6a" : "paper"
    }
    Plate {
        id: frame
        anchors.left: parent.left
        anchors.leftMargin: 8
        y: 8
        width: 150
        height: 102
        radius: 12
        edgeWidth: 2
        gradient: Shade {
            from: "#a8e2ff"
            to: "#c6f0a0"
        }

        Picture {
            id: before
            anchors.left: parent.left
            y: 34
            size: 68
            path: ".buildIconPre"
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: before.visible ? 26 : 0
            // Low levels fill little of their picture, whose ground lies at 83 % of its height.
            y: 88 - 0.83 * size
            size: level.value === 0 || root.repairing && level.value < 0.5 ? 170 : 116
            path: ".buildIcon"
            effect: buy.usable ? "" : "grey"
        }
        Picture {
            anchors.left: parent.left
            anchors.leftMargin: 38
            y: 26
            size: 22
            visible: before.visible
            name: "arrow"
            mirror: App.rightToLeft
        }
    }
    Item {
        anchors.left: frame.right
        width: 124
        height: parent.height

        Body {
            x: 5
            y: 8
            width: 114
            height: 58
            size: 18
            path: ".buildName"
        }
        Line {
            id: stars
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            spacing: 0
            path: ".buildLevObj"

            Link {
                id: level
                path: ".buildLevObj"
            }
            Repeater {
                model: 4

                Picture {
                    readonly property bool earned: index < Math.round(level.value * 4)

                    size: 28
                    name: "star"
                    effect: earned ? "" : "grey"
                    opacity: earned ? 1 : 0.4
                }
            }
        }
    }
    Item {
        anchors.right: parent.right
        anchors.rightMargin: 8
        width: 150
        height: parent.height

        Section {
            id: discount
            path: ".discountObject"

            Body {
                x: 75 - width / 2
                y: 3
                wrap: false
                size: 13
                path: ".oldPriceText"

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width
                    height: 2
                    rotation: -5
                    color: "#e0302c"
                }
            }
        }
        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.finished ? 40 : discount.visible ? 22 : 14
            size: 17
            ink: root.finished ? Theme.forest : Theme.rust
            maxWidth: 150
            icon: root.finished ? "check" : "coin"
            path: ".buildLevPriceText"
        }
        BigButton {
            id: buy
            y: 56
            width: 150
            height: 54
            path: ".buildLevButton"
            tint: root.widget.state === "dear" ? "wood" : root.repairing ? "orange" : "green"
        }
    }
    Surface {
        anchors.left: parent.left
        width: 50
        height: 46
        visible: discount.visible
        tint: "red"
        radius: 18
        lip: 3
        rotation: -10

        Caption {
            anchors.centerIn: parent
            width: 42
            height: 38
            size: 11
            wrap: true
            path: ".discountText"
        }
    }
}
