import QtQuick
import Tollbrisk

// A LeagueLeadItem: the BoardRow of the nearest scope, with its ticket, prizes and claim button.
BoardRow {
    id: root

    path: "."
    rankPath: ".leadRankText"
    avatarPath: ".leadLogo"
    framePath: ".leadFrame"
    namePath: ".leadNameText"
    scorePath: ".leadScoreText"
    reserved: tail.width

    TapArea {
        anchors.fill: parent
        path: ".profileButton"
    }
    Picture {
        anchors.left: parent.left
        anchors.leftMargin: 8
        y: 13
        visible: root.rank === ""
        name: "gift"
        size: 42
    }
    Line {
        id: tail
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 34 - height / 2
        spacing: 5

        Picture {
            path: ".ticketIcon"
            name: "ticket"
            size: 36
        }
        Rows {
            path: ".prizes"
            visible: count > 0
            columns: 0
            spacing: 0

            Stack {
                width: 47
                spacing: -4

                Picture {
                    path: ".icon"
                    size: 36
                }
                Figure {
                    width: parent.width
                    path: ".text"
                    size: 13
                    ink: Theme.rust
                }
            }
        }
        Stack {
            visible: box.shown || claim.widget.shown
            width: Math.max(box.shown ? prize.width : 0, claim.widget.shown ? claim.width : 0)
            spacing: 0

            Amount {
                id: prize
                visible: box.shown
                height: claim.widget.shown ? 26 : 40
                path: ".leadRewardText"
                iconPath: ".leadRewardIcon"
                size: claim.widget.shown ? 14 : 17
                ink: Theme.forest
                maxWidth: 160
            }
            BigButton {
                id: claim
                width: 112
                height: 35
                size: 15
                path: ".setDataButton"
                tag: "collect"
            }
        }
    }
    Link {
        id: box
        path: ".leadRewardBox"
    }
}
