import QtQuick
import "../../kit"

Dialog {
    titleTag: "linkedTitle"
    tint: "green"
    backdrop: Confetti {
        anchors.fill: parent
        running: true
    }

    Halo {
        floats: true
        name: "account/cloud"
    }
    Inset {
        width: 410
        height: 48

        Body {
            anchors.fill: parent
            anchors.margins: 8
            path: ".emailText"
            wrap: false
        }
    }
    Body {
        tag: "linkedText"
    }
    BigButton {
        path: "@.close"
        tag: "ok"
    }
}
