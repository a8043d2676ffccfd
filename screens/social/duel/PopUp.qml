import QtQuick
import Tollbrisk
import "../../kit"

// A duel begins or ends. It takes no presses, so play goes on beneath it.
Item {
    id: root

    width: 540
    height: 960
    // It belongs to the pages: a dialog that comes while it shows hides it at once.
    visible: !App.dialogShown

    Link {
        id: result
        path: ".duelResultText"
    }
    Rectangle {
        anchors.fill: parent
        color: "#ec150828"
    }
    Confetti {
        anchors.fill: parent
        running: ending.visible && result.state === "win"
    }
    Ribbon {
        x: 50
        y: 200
        width: 440
        tint: "red"
        path: ".popUpText"
    }
    Versus {
        id: versus
        y: 300
        enabled: false
    }
    Stack {
        id: ending
        y: 630
        path: ".popUpOutcome"

        Outcome {
        }
    }
    PopIn {
        target: versus
    }
    PopIn {
        target: ending
        from: 0
        duration: 600
    }
}
