import QtQuick
import Tollbrisk
import "../kit"

Item {
    TapArea {
        x: 68
        y: 14
        width: 404
        height: toast.height
        path: ".openButton"

        Toast {
            id: toast

            x: 0
            y: 0
            width: parent.width
            text: title.text + "\n" + body.text
        }
        Link {
            id: title

            path: ".titleText"
        }
        Link {
            id: body

            path: ".bodyText"
        }
    }
}
