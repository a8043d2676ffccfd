import QtQuick
import "../../kit"

Item {
    Banner {
        y: 850
        height: 76
        path: "@"
        icon: "token"
        textPath: ".fadeTokenTex"
        tint: "orange"
    }
}
