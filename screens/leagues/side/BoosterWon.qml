import QtQuick
import Tollbrisk
import "../../kit"

Item {
    Banner {
        y: 400
        height: 130
        path: "@"
        tint: "teal"
        iconPath: ".fadeBoosterImage"
        textPath: ".fadeBoosterCountText"

        Title {
            y: -54
            width: 540
            path: ".fadeBoosterTypeText"
        }
    }
}
