import QtQuick
import Tollbrisk
import "../../kit"
import ".."

// The alchemist's table, under the recipes and three glass tubes in which the symbols bob.
GameScreen {
    id: root

    bannerY: 240

    Recipes {
        x: 11
        y: 8
    }
    Picture {
        y: 376
        width: 540
        height: 270
        name: "alchemy/table"
    }
    Emblem {
        x: 30
        y: 180
        size: 220
        name: root.look.emblem
    }
    Rows {
        x: 277
        y: 172
        path: ".slotList"
        columns: 0

        Picture {
            width: 76
            height: 210
            name: "alchemy/tube"

            Rows {
                x: 14
                y: 26
                spacing: 0
                path: ".itemList"

                Item {
                    width: 48
                    height: 53

                    Picture {
                        id: symbol

                        y: 3
                        size: 46
                        path: ".itemImage"
                        onShownNameChanged: pop.restart()

                        PopIn {
                            id: pop
                            target: symbol
                        }
                    }
                }
            }
        }
    }
    Section {
        path: ".dice"

        Repeater {
            model: [[".diceLeft", 130, 424, "alchemy/owl"], [".diceRight", 314, 424, "alchemy/energy"], [".diceDown", 222, 494, "alchemy/alchemist"]]

            ThrownDie {
                function scatter() {
                    x = modelData[1] + 24 * Math.random() - 12;
                    rest = 30 * Math.random() - 15;
                }

                x: modelData[1]
                y: modelData[2]
                size: 96
                from: index === 1 ? 120 : -120
                path: modelData[0]
                face: modelData[3]
                body: "alchemy/die"
                onPlayingChanged: if (playing)
                    scatter()
            }
        }
    }
    PlayButton {
        path: ".rollButton"
        tag: "diceRoll"
        icon: root.look.currencyIcon
    }
}
