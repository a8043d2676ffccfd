import QtQuick
import Tollbrisk
import "../kit"

Dialog {
    titleTag: "sideContinueTitle"
    tint: look.tint
    overlay: LeagueLook {
        id: look
    }

    Inset {
        width: 420
        height: 116

        Line {
            anchors.centerIn: parent
            spacing: 0

            Stack {
                width: 240
                spacing: 0
                Body {
                    tag: "sideBestScore"
                    size: 17
                }
                Amount {
                    icon: look.scoreIcon
                    path: ".topScoreText"
                    maxWidth: 230
                }
            }
            Stack {
                width: 160
                spacing: 0
                Body {
                    tag: "rank"
                    size: 17
                }
                Amount {
                    icon: "trophy"
                    path: ".topRankText"
                    maxWidth: 150
                }
            }
        }
    }
    Body {
        tag: "sideContinueText"
    }
    Line {
        BigButton {
            width: 196
            path: ".newGameButton"
            tag: "sideNewGame"
            tint: "blue"
        }
        BigButton {
            width: 196
            path: ".continueButton"
            tag: "continue"
        }
    }
}
