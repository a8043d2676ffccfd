import QtQuick
import "../../kit"

Item {
    Banner {
        y: 60
        path: "@"
        icon: "marathon/shoe"
        textPath: ".itemFadeText"
        tint: "orange"
    }
}
