import QtQuick
import "../../kit"

Dialog {
    titleTag: "linkTitle"
    tint: "blue"

    Halo {
        floats: true
        name: "account/cloud"
    }
    Body {
        tag: "linkText"
    }
    BigButton {
        width: 340
        path: ".signInButton"
        tag: "loaderGoogle"
    }
    Body {
        size: 16
        tag: "linkWarning"
    }
}
