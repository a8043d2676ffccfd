import QtQuick
import Tollbrisk
import "../kit"
import "../shell"

Sheet {
    id: root
    readonly property Item section: ({
            "coins": coins,
            "chests": chests,
            "charge": charge
        })[widget.state] ?? null
    // It follows the layout as that settles, until the player scrolls.
    readonly property real opening: section ? Math.max(0, Math.min(section.y, list.contentHeight - list.height)) : 0
    property bool scrolled: false
    titleTag: "shopTitle"
    backdrop: "store/backdrop"
    ribbonTint: "teal"
    onOpeningChanged: if (!scrolled)
        list.contentY = opening

    Stack {
        id: head
        spacing: 8

        Line {
            spacing: 8

            Pill {
                width: 200
                icon: "coin"
                path: "Wallets.currentcCoinText"
            }
            Pill {
                width: 150
                icon: "elixir"
                path: ".elixirText"
            }
            Pill {
                width: 150
                icon: "charge"
                path: "ChargeManager.chargeAmountText"
            }
        }
        Dock {
            path: ".meterDock"
        }
    }
    Scroller {
        id: list
        anchors.fill: parent
        anchors.topMargin: head.height + 8
        contentHeight: shelves.height + 24
        onMovementStarted: root.scrolled = true

        Stack {
            id: shelves
            y: 4
            spacing: 22

            Stack {
                Dock {
                    path: ".offerDock"
                }
            }
            Shelf {
                tag: "shopTitleElixir"
                listPath: ".elixirPacks"
                tint: "purple"
                icons: ["elixir"]
            }
            Shelf {
                id: coins
                tag: "shopTitleCoin"
                listPath: ".coinPacks"
                tint: "blue"
                icons: ["coin"]
            }
            Stack {
                id: chests

                Dock {
                    path: ".chestDock"
                }
            }
            Shelf {
                path: ".foodPanel"
                tag: "shopTitlePet"
                listPath: ".petPacks"
                tint: "orange"
                icons: ["xp", "xp", "food"]
                bonusIcon: "food"
            }
            Stack {
                id: charge

                Dock {
                    path: ".chargeDock"
                }
            }
            Body {
                light: true
                size: 16
                path: ".storText"
            }
        }
    }
}
