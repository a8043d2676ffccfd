import QtQuick
import "../kit"

// Says why the start cannot go on. Its buttons are its children.
Dialog {
    property alias icon: halo.name
    property alias textTag: body.tag

    closable: false

    Halo {
        id: halo
        width: 150
        height: 130
        glow: 190
        size: 120
    }
    Body {
        id: body
    }
}
