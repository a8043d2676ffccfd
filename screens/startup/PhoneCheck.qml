import QtQuick
import "../kit"
import "accounts"

Dialog {
    titleTag: "loaderPhone"
    tint: "teal"

    Picture {
        name: "icon/phone"
        size: 90
    }
    PhoneField {
        path: ".phoneField"
        errorTag: "passError2"
        goodTag: "loaderPhoneGood"
    }
}
