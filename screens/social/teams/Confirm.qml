import QtQuick
import "../../kit"

Dialog {
    titleTag: "teamConfirmTitle"
    tint: "red"

    Picture {
        name: "team/door"
        size: 130
    }
    Body {
        size: 22
        path: ".questionText"
    }
    Line {
        BigButton {
            width: 190
            tint: "red"
            path: ".yesButton"
            tag: "yes"
        }
        BigButton {
            width: 190
            tint: "blue"
            path: ".noButton"
            tag: "no"
        }
    }
}
