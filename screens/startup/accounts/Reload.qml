import QtQuick
import "../../kit"

Dialog {
    titleTag: "syncFoundTitle"
    tint: "blue"
    closable: false

    Halo {
        name: "account/devices"
    }
    Body {
        tag: "syncFoundText"
    }
    Spinner {
    }
}
