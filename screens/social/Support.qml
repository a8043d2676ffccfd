import QtQuick
import "../kit"

Dialog {
    titleTag: "menuSupport"
    tint: "blue"
    spacing: 10

    Line {
        Picture {
            name: "social/letter"
            width: 128
            height: 80
        }
        Body {
            width: 280
            tag: "supportText"
            size: 18
            align: Qt.AlignLeft
        }
    }
    Inset {
        width: 420
        height: 420

        Rows {
            anchors.fill: parent
            anchors.margins: 10
            path: ".itemList"
            emptyTag: "supportEmpty"
            spacing: 12

            Column {
                width: 400
                spacing: 4

                Card {
                    anchors.left: parent.left
                    width: 360
                    height: message.height + 46

                    Body {
                        id: message
                        x: 14
                        y: 10
                        width: 332
                        path: ".messageText"
                        size: 18
                        align: Qt.AlignLeft
                    }
                    Body {
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        y: parent.height - 34
                        path: ".timeText"
                        size: 14
                        wrap: false
                        opacity: 0.7
                    }
                }
                Section {
                    anchors.right: parent.right
                    path: ".adminMessageBox"
                    width: 360
                    height: reply.height + 54

                    Card {
                        anchors.fill: parent
                        tint: "blue"
                    }
                    Caption {
                        x: 14
                        y: 6
                        width: 332
                        height: 28
                        tag: "menuSupport"
                        color: Theme.gold
                        size: 15
                        align: Qt.AlignLeft
                    }
                    Body {
                        id: reply
                        x: 14
                        y: 36
                        width: 332
                        path: ".messageTextAdmin"
                        light: true
                        size: 18
                        align: Qt.AlignLeft
                    }
                }
            }
        }
    }
    Input {
        width: 420
        height: 104
        path: ".inputMessageText"
        tag: "supportHint"
        maximumLength: 500
    }
    BigButton {
        path: ".sendButton"
        tag: "send"
    }
}
