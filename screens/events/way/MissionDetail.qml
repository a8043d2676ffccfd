import QtQuick
import Tollbrisk
import "../../kit"

Dialog {
    titleTag: "wayMissions"
    tint: "orange"

    Line {
        Picture {
            path: ".detailIcon"
            size: 80
        }
        Body {
            width: 310
            path: ".detailTitle"
        }
    }
    Rows {
        path: ".itemList"
        spacing: 6

        Section {
            id: step

            readonly property bool taken: widget.state === "taken"

            path: "."
            width: 400
            height: 58

            Card {
                anchors.fill: parent
                tint: step.taken ? "green" : "blue"
            }
            Line {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2

                Title {
                    width: 170
                    path: ".checkPointText"
                    size: 22
                }
                Picture {
                    name: step.taken ? "check" : "arrow"
                    mirror: App.rightToLeft && !step.taken
                    size: 32
                }
                Amount {
                    width: 130
                    path: ".rewardText"
                    icon: "way/chocolate"
                    size: 22
                }
            }
        }
    }
    Line {
        Body {
            wrap: false
            tag: "wayMissionSum"
        }
        Amount {
            path: ".sumMissionCountText"
            icon: "way/chocolate"
        }
    }
}
