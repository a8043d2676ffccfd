import QtQuick
import Tollbrisk
import "../../kit"

Sheet {
    id: root

    titleTag: "dealTitle"
    tint: "night"
    backdrop: "events/space"

    Chip {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 170
        height: 34
        path: ".timerText"
    }
    Section {
        x: 20
        y: 46
        width: 500
        height: 130
        path: ".rocketTrack"

        Card {
            anchors.fill: parent
            radius: 24
            tint: "blue"
        }
        Caption {
            x: 112
            y: 18
            width: 276
            height: 34
            tag: "dealHowTo"
        }
        Bar {
            x: 80
            y: 62
            width: 340
            height: 40
            tint: "orange"
            path: ".rocketSlider"
        }
        Picture {
            anchors.left: parent.left
            size: 116
            name: "events/rocket"

            SequentialAnimation on y  {
                loops: Animation.Infinite

                NumberAnimation {
                    to: 14
                    duration: 900
                    easing.type: Easing.InOutSine
                }
                NumberAnimation {
                    to: 4
                    duration: 900
                    easing.type: Easing.InOutSine
                }
            }
        }
        RewardTile {
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 13
            size: 92
            tint: "gold"
            path: ".rocketReward"
            iconPath: ".rocketReward.icon"
            textPath: ".rocketReward.text"
        }
    }
    Link {
        id: deals
        path: ".dealItemList"
    }
    // Not Rows, which would cut off the rockets on their way to the track.
    Column {
        x: 20
        y: 194
        spacing: 14

        Repeater {
            model: deals.rows

            Item {
                property int rowIndex: index

                width: card.width
                height: card.height
                Scope.path: deals.fullPath + "." + rowIndex
                Component.onCompleted: rowIndex = index

                DealCard {
                    id: card
                }
            }
        }
    }
    Spinner {
        anchors.centerIn: parent
        visible: root.widget.state === "loading"
    }
    Stack {
        readonly property bool failed: root.widget.state === "failed"

        x: 60
        y: 290
        width: 420
        visible: failed || root.widget.state === "finished"

        Picture {
            name: parent.failed ? "icon/antenna" : "trophy"
            size: 160
        }
        Body {
            tag: parent.failed ? "dealFailed" : "dealAllDone"
            light: true
        }
        BigButton {
            path: ".retryButton"
            tag: "retry"
        }
    }
    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 752

        BigButton {
            width: 240
            tint: "orange"
            icon: "gift"
            tag: "dealTrackTitle"
            path: ".detailButton"
        }
        BigButton {
            width: 240
            tint: "blue"
            icon: "trophy"
            tag: "leaderboard"
            path: ".boardButton"
        }
    }
}
