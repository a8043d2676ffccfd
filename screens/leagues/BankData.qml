import QtQuick
import "../kit"

Dialog {
    titleTag: "bankDataTitle"
    tint: "teal"

    Body {
        tag: "bankDataText"
    }
    BankForm {
        buttonPath: ".saveButton"
        buttonTag: "ok"
    }
}
