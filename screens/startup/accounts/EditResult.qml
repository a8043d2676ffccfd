import QtQuick
import "../../kit"

Dialog {
    titleTag: "editTitle"
    tint: "teal"

    Halo {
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
