import QtQuick
import Tollbrisk
import "../../kit"

// Asks for a material or a card, and counts down until it may do so again.
BigButton {
    id: root

    width: 250
    height: 58
    size: 19
    tint: timer.shown ? "grey" : "blue"
    text: timer.shown ? timer.text : widget.text

    Link {
        id: timer
        path: root.path + ".timer"
    }
}
