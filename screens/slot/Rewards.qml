import QtQuick
import Tollbrisk
import "../kit"

Item {
    Dim {
        color: Theme.veil
    }
    Rays {
        anchors.centerIn: parent
        width: 720
    }
    Stack {
        id: column
        anchors.centerIn: parent
        spacing: 34

        Ribbon {
            width: 440
            path: ".title"
        }
        Rows {
            id: rewards
            path: ".items"
            columns: Math.min(count, count === 4 ? 2 : 3)
            spacing: 14

            Stack {
                width: rewards.count === 1 ? 300 : 150
                spacing: 0

                Picture {
                    size: rewards.count === 1 ? 210 : 120
                    path: ".icon"
                }
                Figure {
                    width: parent.width
                    size: rewards.count === 1 ? 44 : 28
                    path: ".text"
                }
            }
        }
        BigButton {
            path: "@.close"
            tag: "collect"
        }
        PopIn {
            target: column
        }
    }
    Confetti {
        anchors.fill: parent
        running: true
    }
}
