import QtQuick
import Tollbrisk
import "../../kit"
import ".."

// Four islets in the pool under the waterfall.
GameScreen {
    id: root

    component Plaque: Surface {
        property alias tag: caption.tag
        property alias textPath: amount.path
        property alias text: amount.text

        y: 72
        width: 140
        height: 74

        Caption {
            id: caption
            x: 6
            y: 3
            width: 128
            height: 24
            size: 15
        }
        Amount {
            id: amount
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            size: 21
            icon: "legendary/cup"
        }
    }

    bannerY: 130

    // The falling water.
    Repeater {
        model: 9

        Rectangle {
            x: 198 + index * 17
            width: 5
            height: 44
            radius: 3
            color: "white"
            opacity: 0.55 * Math.min(1, (y - 20) / 40)

            NumberAnimation on y  {
                from: 20
                to: 180
                duration: 620 + index * 137 % 420
                easing.type: Easing.InQuad
                loops: Animation.Infinite
            }
        }
    }
    Motes {
        y: 160
        width: 540
        height: 480
        color: "#e0ffff"
    }
    Slider {
    }
    Plaque {
        x: 30
        tint: "night"
        tag: "legendaryFirst"
        textPath: ".scoreRaidText"
    }
    Plaque {
        x: 370
        tint: second.state === "next" ? "orange" : "night"
        scale: second.state === "next" ? 1.12 : 1
        tag: "legendarySecond"
        textPath: second.path
        // The rules write the factor as "3X"; it is drawn like the stake beside it.
        text: "\u200e×" + second.text.replace(/X$/, "")

        Link {
            id: second
            path: ".multiScoreText"
        }
    }
    Link {
        id: holes
        path: ".itemList"
    }
    Repeater {
        model: holes.rows

        Item {
            x: 34 + index % 2 * 242
            y: 226 + Math.floor(index / 2) * 200
            Scope.path: holes.fullPath + "." + index

            Picture {
                y: 10
                width: 230
                height: 190
                name: "legendary/islet"
            }
            Hole {
                x: 35
                y: -14
                size: 160
                cover: "legendary/dune"
                pit: "legendary/pit"
            }
        }
    }
    Prompt {
        tag: "legendaryPick"
    }
    Banner {
        y: 360
        path: ".updateMessage"
        tag: "legendaryNewBoard"
        tint: "teal"
    }
}
