import QtQuick
import "../kit"

// Says why the start cannot go on. Its buttons are its children.
Dialog {
    property alias icon: picture.name
    property alias textTag: body.tag

    closable: false

    Item {
        width: 150
        height: 130

        Rays {
            anchors.centerIn: parent
            width: 190
        }
        Picture {
            id: picture
            anchors.centerIn: parent
            size: 120
        }
    }
    Body {
        id: body
    }
}
