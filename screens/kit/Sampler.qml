import QtQuick
import Tollbrisk

// Every part of the kit, on four pages at half size.
Grid {
    columns: 2
    scale: 0.5
    transformOrigin: Item.TopLeft
    // The pages keep their places; what is on them is mirrored.
    LayoutMirroring.enabled: false

    Item {
        width: 540
        height: 960
        clip: true

        Picture {
            anchors.fill: parent
            name: "slot/backdrop"
        }
        Line {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14

            Pill {
                width: 200
                icon: "coin"
                text: "12.540.000"
            }
            Pill {
                width: 110
                icon: "star"
                text: "128"
            }
            Pill {
                width: 110
                icon: "token"
                text: "45"
            }
            IconButton {
                icon: "menu"
                size: 50
                Badge {
                    text: "3"
                }
            }
        }
        Toast {
            tag: "nothingHere"
        }
        Line {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 180

            SideIcon {
                icon: "trophy"
                text: "12:45:09"
            }
            SideIcon {
                icon: "gift"
                tint: "teal"
                tag: "free"
                Badge {
                }
            }
            SideIcon {
                icon: "pet/lion"
                tint: "green"
                text: "03:10:00"
            }
            Avatar {
                level: "12"
            }
        }
        Rectangle {
            x: 100
            y: 420
            width: 340
            height: 224
            color: Theme.cream
        }
        Grid {
            x: 112
            y: 432
            columns: 3
            spacing: 14

            Repeater {
                model: ["coin", "coin_pack", "shield", "elixir", "attack", "raid"]

                Picture {
                    name: modelData
                    size: 96
                }
            }
        }
        Picture {
            x: 50
            y: 272
            width: 440
            height: 480
            name: "slot/machine"
        }
        Figure {
            x: 140
            y: 356
            width: 260
            height: 50
            text: "250.000"
        }
        Bar {
            x: 128
            y: 671
            width: 290
            value: 0.7
            text: "35/50"
            tint: "purple"
            icon: "elixir"
        }
        Picture {
            x: 155
            y: 780
            width: 230
            height: 120
            name: "slot/spin_button"
            Title {
                x: 30
                y: 10
                width: 170
                height: 66
                tag: "spin"
                size: 38
            }
        }
        Hand {
            x: 350
            y: 850
            tag: "nothingHere"
        }
    }
    Dialog {
        path: ""
        titleTag: "congratulations"

        Body {
            text: ["nothingHere", "loading", "leaderboard", "retry"].map(tag => App.text(tag)).join(" ")
        }
        Line {
            RewardTile {
                icon: "coin_pile"
                text: "1.250.000"
                state: "taken"
            }
            RewardTile {
                icon: "elixir_pile"
                text: "75"
                state: "ready"
            }
            RewardTile {
                icon: "chest/magical"
                text: "×1"
            }
            RewardTile {
                icon: "pet/otter"
                text: "×2"
                state: "locked"
            }
        }
        Inset {
            width: parent.width
            height: 84

            Amount {
                anchors.centerIn: parent
                icon: "coins"
                text: "54.000"
                size: 34
            }
        }
        Bar {
            value: 0.4
            text: "4/10"
            icon: "xp"
        }
        Line {
            Chip {
                text: "23:59:07"
            }
            Spinner {
                width: 48
            }
        }
        Input {
            tag: "send"
        }
        Line {
            BigButton {
                width: 190
                tag: "retry"
                tint: "blue"
            }
            BigButton {
                width: 190
                tag: "locked"
                enabled: false
            }
        }
        BigButton {
            tag: "collect"
            icon: "video"
        }
    }
    Sheet {
        path: ""
        titleTag: "leaderboard"
        tint: "blue"

        Stack {
            Line {
                Tab {
                    tag: "rank"
                    selected: true
                }
                Tab {
                    tag: "prize"
                }
                Tab {
                    tag: "help"
                }
            }
            Inset {
                width: 500
                height: 300
                dark: true

                Rows {
                    anchors.fill: parent
                    anchors.margins: 10
                    count: 8

                    BoardRow {
                        width: 470
                        rank: rowIndex + 1
                        name: ["Marigold", "سارا", "Otto 🦊", "يوسف"][rowIndex % 4]
                        score: 9400 - rowIndex * 731
                        prize: "2.500"
                        prizeIcon: "elixir"
                        state: rowIndex === 1 ? "own" : ""
                    }
                }
            }
            Item {
                width: 1
                height: 14
            }
            Wheel {
                segments: ["coin", "elixir", "chest/golden", "food", "coin_pile", "token", "xp", "ruby"].map((icon, i) => ({
                                "icon": icon,
                                "text": String(250 * (i + 1))
                            }))
            }
        }
    }
    RewardPopup {
        path: ""
        clip: true
        icon: "chest/open"
        text: "1.500.000"

        BigButton {
            tag: "collect"
        }
        Banner {
            icon: "elixir"
            text: "+25"
        }
    }
}
