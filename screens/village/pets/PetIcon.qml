import QtQuick
import "../../kit"

// The pet beside the slot machine.
Item {
    width: 140
    height: 170

    PetFigure {
        x: 4
        y: 10
        width: 132
        path: ".petButton"
    }
    Chip {
        x: 12
        y: 142
        width: 116
        height: 26
        path: ".awakeText"
    }
    Chip {
        x: 12
        y: 142
        width: 116
        height: 26
        path: ".freeFoodText"
        icon: "food"
    }
    Chip {
        x: 12
        y: 142
        width: 116
        height: 26
        path: ".lockText"
        icon: "lock"
    }
    Section {
        id: snack

        x: 2
        y: -14
        width: 136
        height: 30
        path: ".freeFoodPopup"

        Chip {
            anchors.fill: parent
            tag: "petFree1"
            icon: "food"
        }
        PopIn {
            target: snack
        }
    }
    // It taps the egg, and keeps clear of the note under it.
    Hand {
        x: 76
        y: 58
        scale: 0.7
        path: ".eggHelpHand"
    }
}
