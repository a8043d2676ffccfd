import QtQuick
import "../../kit"

// A table of the help: counts of packs, and the one or two percents that they earn.
Stack {
    id: root

    property alias rowsPath: rows.path
    property var headings
    readonly property real cell: 400 / headings.length

    spacing: 2

    Line {
        spacing: 0

        Repeater {
            model: root.headings

            Body {
                width: root.cell
                height: 30
                tag: modelData
                size: 15
                wrap: false
            }
        }
    }
    Rows {
        id: rows
        spacing: 2

        Card {
            width: 412
            height: 40
            radius: 12
            tint: root.headings.length > 2 ? "orange" : "teal"

            Line {
                x: 6
                spacing: 0

                Repeater {
                    model: [".countText", ".percentText", ".secondPercentText"].slice(0, root.headings.length)

                    Caption {
                        width: root.cell
                        height: 35
                        path: modelData
                        rightToLeft: false
                    }
                }
            }
        }
    }
}
