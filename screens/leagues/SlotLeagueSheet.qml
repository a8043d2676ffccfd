import QtQuick
import Tollbrisk
import "../kit"

// A page of the main or the mini league, headed by its emblem, its time and the day's allowance.
Sheet {
    titlePath: ".titleText"
    tint: look.state || "red"
    ribbonTint: "purple"
    backdrop: "leagues/arena"

    Link {
        id: look
        path: ".emblem"
    }
    Rays {
        anchors.centerIn: emblem
        width: 250
    }
    Picture {
        id: emblem
        anchors.left: parent.left
        anchors.leftMargin: 26
        y: 4
        size: 140
        path: ".emblem"

        SequentialAnimation on scale  {
            loops: Animation.Infinite

            NumberAnimation {
                to: 1.06
                duration: 1100
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: 1
                duration: 1100
                easing.type: Easing.InOutSine
            }
        }
    }
    Inset {
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 6
        width: 340
        height: 136
        dark: true

        Stack {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Line {
                Picture {
                    visible: !timer.visible
                    name: "icon/finish"
                    size: 44
                }
                Caption {
                    size: 19
                    path: ".timeTitle"
                }
                Chip {
                    id: timer
                    width: 160
                    height: 36
                    path: ".timerText"
                }
            }
            Body {
                id: barred
                width: 316
                height: 76
                size: 16
                light: true
                path: ".limitedText"
            }
            Stack {
                visible: allowance.shown && !barred.widget.shown
                spacing: 2

                Link {
                    id: allowance
                    path: ".capBox"
                }
                Caption {
                    width: 310
                    size: 16
                    color: Theme.gold
                    path: ".capBox.capTitle"
                }
                Bar {
                    width: 290
                    height: 30
                    path: ".capBox.capText"
                    tint: allowance.state === "usedUp" ? "red" : "green"
                }
            }
        }
    }
}
