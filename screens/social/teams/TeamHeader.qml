import QtQuick
import Tollbrisk
import "../../kit"

// The TeamHeader of the nearest scope: logo and level, name, description and figures.
Card {
    id: root

    width: 508
    height: 138
    radius: 22

    Item {
        id: crest
        anchors.left: parent.left
        anchors.leftMargin: 8
        y: 6
        width: 104
        height: 120

        Picture {
            size: 104
            path: ".logoImage"
        }
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 92
            width: 92
            height: 26
            radius: 13
            edgeWidth: 2
            gradient: Shade {
                from: Theme.tones("red").light
                to: Theme.tones("red").main
            }

            Caption {
                anchors.fill: parent
                size: 14
                text: App.text("level") + " " + level.text
            }
            Link {
                id: level
                path: ".levelText"
            }
        }
    }
    Body {
        id: name
        anchors.left: crest.right
        anchors.right: parent.right
        anchors.margins: 10
        y: 6
        height: 32
        size: 24
        wrap: false
        align: Qt.AlignLeft
        path: ".teamNameText"
    }
    Body {
        anchors.left: name.left
        anchors.right: name.right
        y: 38
        height: 50
        size: 16
        opacity: 0.8
        align: Qt.AlignLeft
        path: ".teamDescriptionText"
    }
    Line {
        anchors.left: name.left
        anchors.leftMargin: 4
        y: 93
        spacing: 12

        Chip {
            width: 146
            height: 30
            icon: "star"
            path: ".scoreText"
        }
        Chip {
            width: 116
            height: 30
            icon: "team/mates"
            path: ".memberText"
            // The rules write the cap first. Figures are drawn left to right in every language, so the members are
            // put first for every player.
            text: widget.text.split(" / ").reverse().join(" / ")
        }
        Chip {
            width: 76
            height: 30
            icon: "crown"
            path: ".vipNeedText"
        }
    }
}
