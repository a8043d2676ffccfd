import QtQuick
import Tollbrisk
import "../kit"

// A village's backdrop and its five buildings. Its children lie over them, unmirrored, in the page's coordinates.
Section {
    id: root

    width: 540
    height: 960
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Item {
        anchors.fill: parent
        Scope.path: root.widget.fullPath

        Picture {
            anchors.fill: parent
            path: ".villageBack"
        }
        Link {
            id: buildings
            path: ".villageObj"
        }
        Repeater {
            model: buildings.count

            VillageBuilding {
                Scope.path: buildings.fullPath + "." + index
            }
        }
    }
}
