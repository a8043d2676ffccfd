import QtQuick
import Tollbrisk
import "../../kit"
import ".."

// A ring of stone tiles round the temple, walked clockwise from the top left.
GameScreen {
    id: root

    Slider {
    }
    Item {
        id: board

        readonly property int side: 5
        readonly property real pitch: 82

        function along(index) {
            const place = index % (4 * side);
            return Math.max(0, Math.min(place, side, 3 * side - place));
        }

        x: 24
        y: 100
        width: 492
        height: 492

        Picture {
            anchors.fill: parent
            anchors.margins: -18
            name: "arcade/floor"
        }
        Emblem {
            anchors.centerIn: parent
            size: 220
            name: "arcade/temple"
        }
        Link {
            id: tiles
            path: ".itemList"
        }
        Repeater {
            model: tiles.rows

            Tile {
                x: board.along(index) * board.pitch
                y: board.along(index + 3 * board.side) * board.pitch
                Scope.path: tiles.fullPath + "." + index
            }
        }
    }
    PlayButton {
        path: ".spinButton"
        icon: root.look.currencyIcon
    }
}
