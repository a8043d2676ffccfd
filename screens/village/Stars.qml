import QtQuick
import "../kit"

// Where the player's stars come from.
Dialog {
    titleTag: "starsTitle"
    spacing: 6

    Amount {
        path: ".starTotalText"
        icon: "star"
        size: 46
    }
    Source {
        icon: "map"
        tag: "starsVillages"
        path: ".starTextVillage"
    }
    Source {
        icon: "crown"
        tag: "starsLevel"
        path: ".starTextVip"
    }
    Source {
        icon: "pet/otter"
        tag: "starsOtter"
        path: ".starTextOtter"
    }
    Source {
        icon: "pet/lion"
        tag: "starsLion"
        path: ".starTextLion"
    }
    Source {
        icon: "pet/cow"
        tag: "starsCow"
        path: ".starTextCow"
    }
    Source {
        icon: "trophy"
        tag: "starsEvents"
        path: ".starTextEvent"
    }

    component Source: Card {
        property alias icon: picture.name
        property alias tag: words.tag
        property alias path: stars.path

        width: 410
        height: 66

        Picture {
            id: picture
            anchors.left: parent.left
            anchors.leftMargin: 12
            y: 8
            size: 46
        }
        Body {
            id: words
            anchors.left: picture.right
            anchors.leftMargin: 10
            width: 210
            height: 62
            align: Qt.AlignLeft
        }
        Amount {
            id: stars
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: picture.verticalCenter
            icon: "star"
            size: 19
            ink: Theme.rust
            maxWidth: 120
        }
    }
}
