import QtQuick
import "../../kit"

Dialog {
    titlePath: ".title"
    tint: "blue"
    ribbonTint: "orange"
    spacing: 10

    TapArea {
        id: logo
        width: 220
        height: 150
        path: ".logoButton"

        Picture {
            anchors.centerIn: parent
            size: 146
            name: logo.widget.picture
        }
        Chip {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 122
            width: 150
            icon: ""
            tag: "teamLogoTitle"
        }
    }
    Body {
        align: Qt.AlignLeft
        tag: "teamNameLabel"
    }
    Input {
        width: 420
        path: ".inputTeamName"
        tag: "teamNameHint"
        maximumLength: 64
    }
    Body {
        align: Qt.AlignLeft
        tag: "teamAboutLabel"
    }
    Input {
        width: 420
        height: 120
        path: ".inputTeamDescription"
        tag: "teamAboutHint"
        maximumLength: 250
    }
    Body {
        tag: "teamVipLabel"
    }
    Line {
        IconButton {
            path: ".vipNeedReduce"
            tint: "orange"

            Rectangle {
                x: 13
                y: 20
                width: 30
                height: 12
                radius: 5
                border.width: 2
                border.color: Theme.ink
            }
        }
        Inset {
            width: 150
            height: 56

            Amount {
                anchors.centerIn: parent
                icon: "crown"
                size: 24
                path: ".vipLevelRequiredInput"
            }
        }
        IconButton {
            path: ".vipNeedAdd"
            icon: "plus"
            tint: "orange"
        }
    }
    BigButton {
        width: 320
        path: ".submitButton"
        icon: "elixir"
    }
}
