import QtQuick
import Tollbrisk
import "../../kit"

// The tiles of a dice board and its piece. The tiles' centres lie evenly, clockwise from the top left, on the outline
// of this item, whose corners may be rounded.
Item {
    id: root

    property real corner: 0
    property real tileSize: 84
    property real tileRadius: 14
    // The picture and the tint of each type of tile, besides those that all boards have.
    property var kinds
    // Tiles whose points come on top of their prize show this beside them.
    property string badgeIcon
    property alias piece: figure.name
    // A place for the banner of a win, on the half of the ring where the piece is not.
    readonly property real clearY: y + (place(position.value).y < height / 2 ? height - 150 : 45)
    readonly property var commonKinds: ({
            "start": ["ring/flag", "gold"],
            "coin": ["coin", "orange"],
            "elixir": ["elixir", "pink"],
            "xp": ["xp", "purple"]
        })

    function place(index) {
        let left = index / Math.max(1, tiles.count) * (2 * (width + height) + (2 * Math.PI - 8) * corner);
        const centres = [[width - corner, corner], [width - corner, height - corner], [corner, height - corner], [corner, corner]];
        for (let side = 0; side < 4; ++side) {
            const straight = (side % 2 ? height : width) - 2 * corner;
            const arc = corner * Math.PI / 2;
            if (left <= straight + arc || side === 3) {
                const before = Math.min(0, left - straight);
                const angle = (side - 1) * Math.PI / 2 + (corner > 0 ? Math.max(0, left - straight) / corner : 0);
                return Qt.point(centres[side][0] + corner * Math.cos(angle) - before * Math.sin(angle), centres[side][1] + corner * Math.sin(angle) + before * Math.cos(angle));
            }
            left -= straight + arc;
        }
    }

    Link {
        id: tiles
        path: ".tileList"
    }
    Link {
        id: position
        path: ".piece"
        onValueChanged: hop.restart()
    }
    Repeater {
        model: tiles.rows

        Tile {
            x: root.place(index).x - width / 2
            y: root.place(index).y - height / 2
            size: root.tileSize
            radius: root.tileRadius
            kind: root.kinds[widget.state] ?? root.commonKinds[widget.state] ?? root.kinds.empty
            written: texts.itemAt(index)?.written ?? false
            trodden: position.value === index
            Scope.path: tiles.fullPath + "." + index
        }
    }
    // Over the piece, so that the tile it stands on, and those it passes, still tell what they give.
    Repeater {
        id: texts

        model: tiles.rows

        TileTexts {
            x: root.place(index).x - width / 2
            y: root.place(index).y - height / 2
            z: 3
            size: root.tileSize
            badgeIcon: root.badgeIcon
            Scope.path: tiles.fullPath + "." + index
        }
    }
    Item {
        x: root.place(position.value).x
        y: root.place(position.value).y
        z: 2

        Picture {
            id: figure

            property real lift: 0

            x: -width / 2
            // It stands at the back of its tile, so that its face shows over the badge at the tile's top.
            y: -height * 0.86 - root.tileSize * 0.3 - lift
            size: 72

            SequentialAnimation on lift  {
                id: hop

                NumberAnimation {
                    to: 22
                    duration: 80
                    easing.type: Easing.OutQuad
                }
                NumberAnimation {
                    to: 0
                    duration: 85
                    easing.type: Easing.InQuad
                }
            }
        }
        Behavior on x  {
            NumberAnimation {
                duration: 165
            }
        }
        Behavior on y  {
            NumberAnimation {
                duration: 165
            }
        }
    }
}
