import QtQuick
import "../kit"

Dialog {
    titleTag: "deleteAccountTitle"
    tint: "night"

    Picture {
        name: "icon/sad"
        size: 120
    }
    Body {
        tag: "deleteAccountText"
    }
    BigButton {
        width: 300
        path: ".keepButton"
        tag: "deleteAccountKeep"
    }
    BigButton {
        width: 300
        height: 54
        path: ".deleteButton"
        tag: "deleteAccountTitle"
        tint: "red"
    }
}
