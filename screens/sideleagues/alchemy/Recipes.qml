import QtQuick
import "../../kit"

// The score table. The recipe that was thrown lights up.
Rows {
    id: root

    readonly property string alchemist: "alchemy/alchemist"
    // An empty name is any other face.
    readonly property var faces: [["coin", "elixir", "xp"], three("coin"), three("xp"), three("elixir"), [alchemist, "", ""], three("alchemy/energy"), [alchemist, alchemist, ""], three("alchemy/owl"), three(alchemist)]

    function three(name) {
        return [name, name, name];
    }

    path: ".scoreList"
    columns: 3
    spacing: 4

    Section {
        id: recipe

        readonly property var symbols: root.faces[rowIndex] ?? []

        path: "."
        width: 170
        height: 52

        Surface {
            anchors.fill: parent
            anchors.bottomMargin: 4
            radius: 12
            lip: 3
            tint: recipe.widget.state === "selected" ? "green" : "paper"
        }
        Repeater {
            model: recipe.symbols

            Picture {
                x: 8 + 34 * index
                y: 6
                size: 34
                name: modelData || "alchemy/die"
                scale: modelData ? 1 : 0.7
            }
        }
        Figure {
            x: 112
            y: 5
            width: 52
            height: 36
            size: 20
            path: ".recipeScoreText"
        }
    }
}
