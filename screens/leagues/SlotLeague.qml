import QtQuick
import "../kit"

SlotLeagueSheet {
    Podium {
        x: 20
        y: 170
        width: 500
        path: ".podium"
    }
    Rows {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 440
        columns: 0
        path: ".actionPoints"

        Card {
            width: 119
            height: 166

            Stack {
                y: 8
                spacing: 2

                Picture {
                    path: ".icon"
                    size: 68
                }
                Body {
                    width: 110
                    height: 34
                    size: 16
                    wrap: false
                    path: ".name"
                }
                Figure {
                    width: 100
                    height: 40
                    size: 30
                    path: ".actionPointText"
                }
            }
        }
    }
    Inset {
        x: 20
        y: 620
        width: 500
        height: 112
        dark: true

        Body {
            anchors.fill: parent
            anchors.margins: 10
            size: 18
            light: true
            path: ".rulesText"
        }
    }
    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 756

        BigButton {
            width: 280
            path: ".boardButton"
            tag: "leaderboard"
            icon: "trophy"
        }
        BigButton {
            width: 208
            path: ".bankButton"
            tag: "bankDataTitle"
            icon: "icon/bank_card"
            tint: "blue"
        }
    }
}
