import QtQuick
import Tollbrisk
import "../../kit"
import "../../store/cards"

// A post: news as a band across the chat, all else as a bubble beside its poster's face.
Item {
    id: root

    readonly property bool news: row.state === "news"
    readonly property bool request: row.state === "material" || row.state === "card"
    readonly property bool own: box.state === "own"

    width: 508
    height: news ? band.height : bubble.height

    Link {
        id: row
        path: "."
    }
    Link {
        id: box
        path: ".messageBox"
    }
    Link {
        id: message
        path: ".messageText"
    }
    Link {
        id: poster
        path: ".userNameText"
    }
    Plate {
        id: band
        x: 34
        width: 440
        height: line.height + 14
        visible: root.news
        radius: 16
        edgeWidth: 1
        edge: "#60ffffff"
        gradient: Shade {
            from: "#905a34a0"
            to: "#90402078"
        }

        Body {
            id: line
            x: 12
            y: 7
            width: 416
            size: 16
            color: "#ffe9a8"
            text: "\u2068" + poster.text + "\u2069: " + message.text
        }
    }
    Face {
        anchors.left: parent.left
        anchors.leftMargin: 6
        y: 6
        width: 54
        visible: !root.news && !root.own
    }
    Card {
        id: bubble
        anchors.left: parent.left
        anchors.leftMargin: root.own ? 108 : 72
        width: 396
        height: root.request ? 142 : words.height + 46
        visible: !root.news
        tint: root.own ? "#b9ee6a" : root.request ? "#a8dcff" : "paper"

        Body {
            anchors.left: parent.left
            anchors.leftMargin: 14
            y: 5
            width: 290
            height: 24
            size: 16
            wrap: false
            align: Qt.AlignLeft
            color: "#6a2cb0"
            text: poster.text
        }
        Body {
            anchors.right: parent.right
            anchors.rightMargin: 14
            y: 6
            size: 13
            wrap: false
            opacity: 0.6
            path: ".timeText"
        }
        Body {
            id: words
            anchors.left: parent.left
            anchors.leftMargin: root.request ? 112 : 14
            y: root.request ? 34 : 30
            width: root.request ? 270 : 368
            height: root.request ? 36 : implicitHeight
            size: 19
            align: root.request ? Qt.AlignHCenter : Qt.AlignLeft
            text: message.text
        }
        Item {
            anchors.left: parent.left
            anchors.leftMargin: 12
            y: 30
            width: 92
            height: 100
            visible: root.request

            Picture {
                anchors.centerIn: parent
                size: 90
                path: ".itemIcon"
            }
            Loader {
                anchors.centerIn: parent
                active: row.state === "card"
                sourceComponent: PlayingCard {
                    width: 75
                    Scope.path: ".cardItem"
                }
            }
        }
        BigButton {
            anchors.horizontalCenter: words.horizontalCenter
            y: 74
            width: 190
            height: 52
            path: ".donateButton"
            tag: "teamDonate"
            icon: "gift"
        }
        Line {
            anchors.horizontalCenter: words.horizontalCenter
            y: 78
            spacing: 4
            visible: given.text !== ""

            Picture {
                name: "check"
                size: 34
            }
            Body {
                id: given
                width: Math.min(implicitWidth + 2, 230)
                height: 44
                size: 16
                color: "#20701c"
                path: ".donateDataText"
            }
        }
    }
}
