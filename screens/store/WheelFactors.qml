import QtQuick
import "../kit"

// How a wheel's prizes grow with the player level and with the village.
Line {
    spacing: 8

    Repeater {
        model: [["crown", "Vip"], ["map", "Village"]]

        Inset {
            width: 158
            height: 58
            dark: true

            Picture {
                id: picture
                anchors.left: parent.left
                anchors.leftMargin: 5
                y: 9
                size: 40
                name: modelData[0]
            }
            Figure {
                anchors.left: picture.right
                y: 2
                width: 106
                height: 30
                size: 19
                path: ".factors.factorText" + modelData[1]
            }
            Caption {
                anchors.left: picture.right
                y: 30
                width: 106
                height: 22
                size: 12
                path: ".factors.factorLevelText" + modelData[1]
            }
        }
    }
}
