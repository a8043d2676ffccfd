import QtQuick
import Tollbrisk
import "../kit"

Item {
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
