import QtQuick
import Tollbrisk
import "../kit"

// A PrizePodium: the first three prizes on their steps, and the pool under them.
Section {
    id: root

    width: 420
    height: 250

    Item {
        anchors.fill: parent
        Scope.path: root.widget.fullPath

        Repeater {
            model: [{
                    "column": 0,
                    "rise": 92,
                    "medal": "medal_silver",
                    "tint": "blue",
                    "prize": ".rewardTextTwo"
                }, {
                    "column": 2,
                    "rise": 76,
                    "medal": "medal_bronze",
                    "tint": "orange",
                    "prize": ".rewardTextThree"
                }, {
                    "column": 1,
                    "rise": 112,
                    "medal": "trophy",
                    "tint": "gold",
                    "prize": ".rewardTextOne"
                }]

            Item {
                // Second place stands before the first in the reading direction.
                x: 6 + (App.rightToLeft ? 2 - modelData.column : modelData.column) * width
                y: 196 - height
                width: (root.width - 12) / 3
                height: modelData.rise

                Rays {
                    anchors.centerIn: medal
                    width: 150
                    visible: modelData.column === 1
                }
                Surface {
                    anchors.fill: parent
                    tint: modelData.tint

                    Caption {
                        anchors.fill: parent
                        anchors.margins: 6
                        wrap: true
                        size: modelData.column === 1 ? 20 : 16
                        path: modelData.prize
                    }
                }
                Picture {
                    id: medal
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6 - height
                    size: modelData.column === 1 ? 88 : 66
                    name: modelData.medal
                }
            }
        }
        Surface {
            y: 186
            width: parent.width
            height: 62
            tint: "night"

            Line {
                anchors.centerIn: parent

                Amount {
                    path: ".sumRewardText"
                    iconPath: ".rewardIcon"
                    size: 21
                    maxWidth: root.width - 150
                }
                Caption {
                    width: 100
                    size: 15
                    path: ".promoteWinnerCountText"
                }
            }
        }
    }
}
