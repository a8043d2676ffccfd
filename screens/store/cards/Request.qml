import QtQuick
import "../../kit"

Sheet {
    titleTag: "cardRequestTitle"
    backdrop: "cards/backdrop"

    Body {
        x: 20
        width: 500
        height: 44
        tag: "cardRequestHint"
        light: true
    }
    Inset {
        x: 12
        y: 52
        width: 516
        height: 700
        dark: true

        Rows {
            anchors.fill: parent
            anchors.margins: 6
            path: ".cardRequestList"
            columns: 4
            spacing: 0
            emptyTag: "cardRequestNone"

            TapArea {
                id: pick

                readonly property bool selected: widget.state === "selected"

                width: 124
                height: 162
                path: ".pickButton"

                Rectangle {
                    anchors.fill: parent
                    visible: pick.selected
                    radius: 20
                    color: Theme.tones("green").light
                }
                PlayingCard {
                    anchors.centerIn: parent
                    width: 112
                }
                Picture {
                    anchors.right: parent.right
                    y: 84
                    visible: pick.selected
                    name: "check"
                    size: 44
                }
            }
        }
    }
    BigButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 770
        path: ".sendButton"
        tag: "send"
    }
}
