import QtQuick
import Tollbrisk
import "../../kit"

Sheet {
    titleTag: "teamMyTitle"
    backdrop: "team/hall"
    ribbonTint: "orange"

    TeamHeader {
        x: 16
        Scope.path: ".header"
    }
    Line {
        id: doors

        readonly property real each: applicants.visible ? 122 : 250

        anchors.horizontalCenter: parent.horizontalCenter
        y: 144
        spacing: 7

        BigButton {
            width: doors.each
            height: 54
            size: 17
            tint: "purple"
            path: ".infoButton"
            tag: "teamMembers"
            icon: applicants.visible ? "" : "team/mates"
        }
        BigButton {
            id: applicants
            width: 122
            height: 54
            size: 17
            tint: "teal"
            path: ".requestPanelButton"
            tag: "teamApplicants"
        }
        BigButton {
            width: 122
            height: 54
            size: 17
            tint: "blue"
            path: ".editTeamButton"
            tag: "teamEdit"
        }
        BigButton {
            width: doors.each
            height: 54
            size: 17
            tint: "red"
            path: "TeamUpgradeManager.mineButton"
            tag: "teamMine"
            icon: "ruby"

            Badge {
                path: "TeamUpgradeManager.notifyIcon"
            }
        }
    }
    Section {
        y: 208
        width: 540
        height: 652
        path: "TeamChat.chatBox"

        Inset {
            x: 8
            width: 524
            height: 502
            dark: true

            Rows {
                anchors.fill: parent
                anchors.margins: 8
                path: "TeamChat.chatItemList"
                followsEnd: true
                emptyTag: "teamChatEmpty"

                ChatRow {
                }
            }
        }
        Line {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 510
            spacing: 8

            RequestButton {
                path: "TeamRequests.itemButton"
                icon: "material/brick"
            }
            RequestButton {
                path: "TeamRequests.cardButton"
                icon: "cards"
            }
        }
        Line {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 580
            spacing: 8

            IconButton {
                icon: "team/refresh"
                tint: "purple"
                path: "TeamChat.refreshButton"
            }
            Input {
                width: 380
                path: "TeamChat.chatMessageInput"
                tag: "teamChatHint"
                maximumLength: 200
                onAccepted: {
                    send.widget.press();
                    send.widget.release(true);
                }
            }
            IconButton {
                id: send
                icon: "arrow"
                tint: "green"
                flipped: App.rightToLeft
                path: "TeamChat.sendButton"
            }
        }
    }
}
