import QtQuick
import "../../kit"

Dialog {
    titleTag: "syncFoundTitle"
    tint: "blue"
    closable: false

    Halo {
        floats: true
        name: "account/devices"
    }
    Body {
        tag: "syncFoundText"
    }
    Spinner {
    }
}
