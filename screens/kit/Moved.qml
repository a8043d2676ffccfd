import QtQuick
import Tollbrisk

// Its children follow a motion of the rules: shifted and turned from where they stand.
Item {
    id: root

    property alias path: widget.path

    visible: widget.shown
    rotation: widget.turn
    transform: Translate {
        x: widget.x
        y: widget.y
    }

    Link {
        id: widget
    }
}
