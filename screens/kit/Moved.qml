import QtQuick
import Tollbrisk

// Its children follow a motion of the rules: shifted, turned and scaled from where they stand.
Item {
    id: root

    property alias path: widget.path

    visible: widget.shown
    rotation: widget.turn
    scale: widget.scale
    transform: Translate {
        x: widget.x
        y: widget.y
    }

    Link {
        id: widget
    }
}
