import QtQuick
import "../../kit"

Dialog {
    titleTag: "teamApplicants"
    tint: "blue"
    ribbonTint: "orange"

    Picture {
        visible: list.count === 0
        name: "team/mates"
        size: 130
    }
    Body {
        visible: list.count === 0
        tag: "teamApplicantsEmpty"
    }
    Rows {
        id: list
        path: ".requestItemList"

        Card {
            width: 420
            height: 80

            Face {
                id: face
                anchors.left: parent.left
                anchors.leftMargin: 12
                y: 9
            }
            Body {
                id: name
                anchors.left: face.right
                anchors.leftMargin: 14
                y: 8
                width: 200
                height: 28
                wrap: false
                align: Qt.AlignLeft
                path: ".userNameText"
            }
            Amount {
                anchors.left: name.left
                y: 38
                icon: "star"
                size: 17
                ink: Theme.rust
                path: ".scoreText"
            }
            Line {
                anchors.right: parent.right
                anchors.rightMargin: 10
                y: 11
                spacing: 6

                IconButton {
                    size: 52
                    icon: "close"
                    tint: "red"
                    path: ".rejectButton"
                }
                IconButton {
                    size: 52
                    icon: "check"
                    tint: "green"
                    path: ".acceptButton"
                }
            }
        }
    }
}
