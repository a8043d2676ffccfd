import QtQuick
import Tollbrisk
import "../kit"

Item {
    TapArea {
        x: 30
        y: 14
        width: 480
        height: toast.height
        path: ".openButton"

        Toast {
            id: toast

            x: 0
            y: 0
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
