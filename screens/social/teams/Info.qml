import QtQuick
import Tollbrisk
import "../../kit"

Sheet {
    titleTag: "teamInfoTitle"
    backdrop: "team/hall"
    ribbonTint: "orange"

    TeamHeader {
        x: 16
        Scope.path: ".header"
    }
    Section {
        id: progress
        x: 16
        y: 146
        width: 508
        height: 52
        path: ".rubySliderBox"

        Bar {
            anchors.centerIn: parent
            width: 440
            tint: "red"
            icon: "ruby"
            path: ".rubySlider"
        }
        Picture {
            anchors.right: parent.right
            anchors.rightMargin: 6
            visible: next.widget.shown
            name: "shield"
            size: 52

            Caption {
                id: next
                anchors.centerIn: parent
                size: 20
                path: ".rubyLevelNext"
            }
        }
    }
    Inset {
        x: 8
        y: progress.visible ? 204 : 148
        width: 524
        height: 760 - y
        dark: true

        Rows {
            anchors.fill: parent
            anchors.margins: 8
            path: ".memberList"
            spacing: 6

            MemberRow {
            }
        }
    }
    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 774

        BigButton {
            width: 300
            path: ".buttonJoin"
            tag: "teamJoin"
            icon: "team/mates"
        }
        BigButton {
            width: 300
            tint: "red"
            path: ".buttonLeave"
            tag: "teamLeave"
            icon: "team/door"
        }
        BigButton {
            width: 300
            tint: "red"
            path: ".buttonDelete"
            tag: "teamDelete"
        }
    }
}
