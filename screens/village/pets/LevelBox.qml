import QtQuick
import Tollbrisk
import "../../kit"

// What a hatched pet can do, and the buttons that look after it.
Stack {
    component Fact: Inset {
        property alias tag: heading.tag
        property alias path: amount.path
        property alias icon: amount.icon

        visible: link.shown
        width: 148
        height: 74

        Link {
            id: link
            path: amount.path
        }
        Body {
            id: heading
            y: 4
            width: parent.width
            size: 16
        }
        Amount {
            id: amount
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            size: 22
            maxWidth: 136
        }
    }

    Scope.path: ".levelBox"
    spacing: 10

    Body {
        height: 50
        path: ".descriptionTitle"
        size: 18
    }
    Line {
        spacing: 10

        Fact {
            tag: "level"
            path: ".petLevelText"
            icon: "crown"
        }
        Fact {
            tag: "petEffect"
            path: ".descriptionText1"
            icon: "booster"
        }
        Fact {
            tag: "petNextStars"
            path: ".descriptionStarText"
            icon: "star"
        }
    }
    Bar {
        width: 440
        path: ".petXpSlider"
        icon: "xp"
        tint: "teal"
    }
    Line {
        BigButton {
            width: 226
            height: 64
            path: ".xpButton"
            tag: "petUpgrade"
            icon: "xp"
            tint: "blue"
        }
        BigButton {
            width: 226
            height: 64
            path: ".xp10XButton"
            tag: "petUpgradeTen"
            icon: "xp"
            tint: "purple"
        }
    }
    Line {
        BigButton {
            width: 226
            height: 64
            path: ".foodButton"
            tag: "petFeed"
            icon: "food"
        }
        BigButton {
            width: 226
            height: 64
            path: ".freeFoodButton"
            tag: "petFree1"
            icon: "gift"
            tint: "orange"

            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 52
                height: 26
                path: ".freeFoodText"
            }
        }
    }
}
