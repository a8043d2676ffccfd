import QtQuick
import ".."
import "../../kit"

Dialog {
    titleTag: "loginGiftTitle"
    closable: false

    Emblem {
        name: "chest/open"
    }
    Body {
        tag: "loginGiftText"
    }
    Rows {
        path: ".items"
        columns: 0

        RewardTile {
            iconPath: ".icon"
            textPath: ".text"
        }
    }
    BigButton {
        path: "@.close"
        tag: "collect"
    }
}
