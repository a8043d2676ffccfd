import QtQuick
import Tollbrisk
import "../../kit"
import ".."

// A clearing of 9, 18 or 27 mounds, under the bar of keys and the scores that are still buried.
GameScreen {
    id: root

    bannerY: 30

    Motes {
        anchors.fill: parent
        color: "#f4ff8a"
    }
    Item {
        x: 40
        y: 8

        Bar {
            x: 30
            y: 10
            width: 330
            path: ".slidImage"
            tint: "gold"
        }
        Picture {
            y: -4
            size: 60
            name: "jungle/key"
        }
        Surface {
            x: 350
            width: 110
            height: 52
            lip: 4
            tint: "wood"

            Amount {
                anchors.centerIn: parent
                maxWidth: 98
                size: 20
                icon: "star"
                path: ".starRewardKeyText"
            }
        }
        FloatUp {
            x: 200
            y: 110
            path: ".sliderFade"
        }
    }
    Rows {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104 - height / 2
        path: ".scoreItemList"
        columns: count > 8 ? 6 : 4
        spacing: 4

        Section {
            path: "."
            width: 80
            height: 32
            opacity: widget.state === "found" ? 0.25 : 1
            scale: widget.state === "found" ? 0.8 : 1

            Chip {
                x: 4
                width: 74
                height: 30
                icon: "star"
                path: ".factorValueText"
            }
            Behavior on opacity  {
                NumberAnimation {
                    duration: 500
                }
            }
        }
    }
    Item {
        id: field

        // How many mounds stand in each line.
        readonly property var lines: holes.count > 18 ? [5, 6, 5, 6, 5] : holes.count > 9 ? [4, 5, 4, 5] : [3, 3, 3]
        readonly property real pitch: holes.count > 18 ? 80 : holes.count > 9 ? 96 : 132

        // The offset of a mound from the middle of the clearing, in pitches.
        function place(index) {
            let line = 0;
            while (line < lines.length - 1 && index >= lines[line])
                index -= lines[line++];
            return Qt.point(index - lines[line] / 2, line - lines.length / 2);
        }

        x: 270
        y: 385

        Picture {
            anchors.centerIn: parent
            width: 540
            height: 500
            name: "jungle/clearing"
        }
        Link {
            id: holes
            path: ".itemList"
        }
        Repeater {
            model: holes.rows

            Hole {
                // A mound that is being removed has the index -1, which must not reach its paths.
                property int row: index

                x: field.place(index).x * field.pitch
                y: field.place(index).y * field.pitch
                size: field.pitch
                cover: "jungle/mound"
                pit: "jungle/pit"
                Scope.path: holes.fullPath + "." + row
                Component.onCompleted: row = index
            }
        }
    }
    Surface {
        x: 176
        y: 664
        width: 188
        height: 72
        tint: "wood"

        Line {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            layoutDirection: App.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Title {
                size: 22
                tag: "jungleLevel"
            }
            Figure {
                size: 28
                path: ".levelNexText"
            }
        }
    }
    Banner {
        y: 330
        path: ".levelUpMessage"
        icon: "jungle/idol"
        tag: "jungleLevelUp"
        tint: "green"
    }
}
