import QtQuick
import "../../kit"

Dialog {
    titleTag: "socialPageTitle"
    tint: "pink"

    Item {
        width: 170
        height: 140

        Rays {
            anchors.centerIn: parent
            width: 210
        }
        Picture {
            anchors.centerIn: parent
            size: 120
            name: "emoji:📸"
        }
    }
    Body {
        tag: "socialPageText"
    }
    Line {
        RewardTile {
            size: 124
            icon: "coins"
            textPath: ".coinText"
        }
        RewardTile {
            size: 124
            icon: "elixir"
            textPath: ".elixirText"
        }
    }
    BigButton {
        width: 290
        path: ".visitButton"
        tag: "socialPageVisit"
    }
}
