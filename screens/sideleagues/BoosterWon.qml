import QtQuick
import Tollbrisk
import "../kit"

// What the booster wheel gave, in a band across the game. It speaks of the game under it, so a dialog that comes
// while it shows, such as the question whether to leave, hides it.
Item {
    id: root

    // The dialog that was on top when the band came.
    property int cameOver: -1

    visible: App.covering === cameOver

    Link {
        path: "@"
        onShownChanged: if (shown)
            root.cameOver = App.covering
    }
    Link {
        id: kind
        path: ".fadeBoosterTypeText"
    }
    Link {
        id: percent
        path: ".fadeBoosterCountText"
    }
    Banner {
        y: 460
        path: "@"
        tint: "night"
        iconPath: ".fadeBoosterImage"
        text: kind.text + " \u200e+" + percent.text + "\u200e"
    }
}
