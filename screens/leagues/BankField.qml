import QtQuick
import "../kit"

// A line of the bank form, with the mark that says it is too short.
Input {
    id: root

    width: 380
    maximumLength: 60

    Section {
        anchors.fill: parent
        path: root.path + "Error"

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: "transparent"
            border.width: 3
            border.color: Theme.tones("red").main
        }
        Surface {
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: -12
            width: 100
            height: 28
            lip: 2
            tint: "red"

            Caption {
                anchors.fill: parent
                size: 13
                tag: "claimTooShort"
            }
        }
    }
}
