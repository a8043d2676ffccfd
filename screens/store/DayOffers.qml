import QtQuick
import Tollbrisk
import "../kit"

Stack {
    width: 508
    spacing: 8

    Link {
        id: firstPage
        path: ".firstPage"
    }
    Link {
        id: offers
        path: ".dayOffers"
    }
    ShopHeader {
        tag: "shopTitleDay"
        tint: "pink"
    }
    Flickable {
        id: pager
        readonly property int page: Math.max(0, Math.min(offers.count - 1, Math.round(contentX / width)))
        function turnTo(wanted) {
            snap.to = wanted * width;
            snap.restart();
        }
        width: 508
        height: 226
        clip: true
        contentWidth: cards.width
        contentX: firstPage.value * width
        flickableDirection: Flickable.HorizontalFlick
        onMovementEnded: turnTo(page)

        Rows {
            id: cards
            path: ".dayOffers"
            columns: 0
            spacing: 0

            Card {
                width: 508
                height: 226
                radius: 24
                clip: true
                tint: ["teal", "pink", "purple"][rowIndex]

                Rays {
                    anchors.centerIn: heap
                    width: 260
                }
                Heap {
                    id: heap
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    y: 24
                    size: 172
                    tier: 3 + rowIndex
                    icons: ["elixir", "coin", "xp", "coin", "elixir", "food"]
                    vesselPath: ".picture"
                }
                Stack {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    y: 8
                    width: 310
                    spacing: 8

                    Title {
                        width: 300
                        height: 42
                        size: 25
                        path: ".name"
                    }
                    Goods {
                        size: 72
                    }
                    BigButton {
                        height: 60
                        path: ".buy"
                    }
                }
            }
        }
        NumberAnimation {
            id: snap
            target: pager
            property: "contentX"
            duration: 250
        }
    }
    Row {
        LayoutMirroring.enabled: false
        spacing: 4

        Repeater {
            model: offers.count

            MouseArea {
                width: 30
                height: 20
                onClicked: pager.turnTo(index)

                Rectangle {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    radius: 8
                    border.color: Theme.ink
                    border.width: 2
                    color: index === pager.page ? Theme.gold : "#8070c0"
                }
            }
        }
    }
}
