import QtQuick
import Tollbrisk
import "../../kit"

Card {
    width: 508
    height: 80
    tint: row.state === "own" ? "#b9ee6a" : "paper"

    Link {
        id: row
        path: "."
    }
    Caption {
        id: rank
        anchors.left: parent.left
        anchors.leftMargin: 4
        width: 40
        height: 76
        size: 21
        path: ".rankText"
    }
    Face {
        id: face
        anchors.left: rank.right
        y: 9
    }
    Line {
        anchors.left: face.right
        anchors.leftMargin: 14
        y: 8
        spacing: 8

        Body {
            width: Math.min(implicitWidth, 160)
            height: 28
            size: 19
            wrap: false
            path: ".userNameText"
        }
        Chip {
            width: 84
            height: 22
            icon: ""
            path: ".roleText"
        }
    }
    Line {
        anchors.left: face.right
        anchors.leftMargin: 12
        y: 38

        Amount {
            icon: "star"
            size: 17
            ink: Theme.rust
            maxWidth: 150
            path: ".scoreText"
        }
        Amount {
            icon: "ruby"
            size: 17
            ink: Theme.rust
            maxWidth: 100
            path: ".rubyText"
        }
    }
    Line {
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 11
        spacing: 6

        IconButton {
            size: 52
            icon: "crown"
            tint: widget.state === "admin" ? "orange" : "blue"
            path: ".buttonChangeRole"
        }
        IconButton {
            size: 52
            icon: "team/door"
            tint: "red"
            path: ".buttonKick"
        }
        IconButton {
            size: 52
            icon: "gift"
            tint: "green"
            path: ".giftButton"
        }
    }
}
