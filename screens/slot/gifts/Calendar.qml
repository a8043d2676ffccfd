import QtQuick
import Tollbrisk
import "../../kit"

Dialog {
    id: root

    readonly property bool golden: widget.state === "golden"

    titleTag: "calendarTitle"
    tint: golden ? "gold" : "teal"
    frameWidth: 500
    spacing: 7
    overlay: Effect {
        id: flight

        property point from
        property point to

        path: ".monthlySeal"
        duration: 800
        onPlayingChanged: {
            from = App.centreOf(days.widget.fullPath + "." + cue.value + ".itemButton", parent);
            to = track.mapToItem(parent, track.width / 2, track.height / 2);
        }

        Picture {
            readonly property real t: flight.progress * flight.progress

            x: flight.from.x + (flight.to.x - flight.from.x) * t - width / 2
            y: flight.from.y + (flight.to.y - flight.from.y) * t - height / 2
            visible: flight.playing
            name: "calendar/seal"
            size: 76
            scale: 1.3 - 0.8 * t
        }
    }

    Rows {
        path: ".monthlyRewardList"
        columns: 0
        spacing: 6

        Card {
            width: 100
            height: 98
            tint: milestone.state === "taken" ? "grey" : "purple"

            Link {
                id: milestone
                path: "."
            }
            Line {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                height: 28
                spacing: 3

                Picture {
                    name: milestone.state === "taken" ? "check" : "calendar/seal"
                    size: 24
                }
                Caption {
                    path: ".title"
                }
            }
            Rows {
                id: extras
                anchors.horizontalCenter: parent.horizontalCenter
                y: 32
                path: ".rewards"
                spacing: 0

                Amount {
                    height: 56 / extras.count
                    iconPath: ".icon"
                    path: ".text"
                    size: extras.count > 1 ? 14 : 26
                    spacing: 2
                    maxWidth: 92
                }
            }
        }
    }
    Bar {
        id: track
        width: 400
        height: 30
        path: ".monthlySlider"
        icon: "calendar/seal"
    }
    Section {
        id: days
        width: 418
        height: 3 * 132 + 2 * 8
        path: ".rewardCalendarList"

        Flow {
            anchors.fill: parent
            spacing: 8

            Repeater {
                model: 7

                CalendarDay {
                    Scope.path: days.widget.fullPath + "." + index
                    width: index === 6 ? days.width : 134
                    golden: root.golden
                }
            }
        }
    }
    Chip {
        width: 380
        path: ".vipNotifyText"
        icon: "crown"
    }
    Body {
        path: ".factorValueText"
        size: 15
    }
    Line {
        spacing: 22

        Column {
            Body {
                width: 150
                tag: "calendarNext"
                size: 15
                wrap: false
            }
            Chip {
                width: 150
                path: ".rewardTimeText"
            }
        }
        BigButton {
            path: ".claimButton"
            tag: "collect"
        }
    }
}
