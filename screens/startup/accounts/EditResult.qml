import QtQuick
import "../../kit"

Dialog {
    titleTag: "editTitle"
    tint: "teal"

    Halo {
        floats: true
        name: "gift"
    }
    Body {
        path: ".resultMessageText"
        size: 22
    }
    BigButton {
        path: "@.close"
        tag: "ok"
    }
}
