import QtQuick
import Tollbrisk
import "../../kit"

Item {
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Link {
        id: list
        path: ".balloonList"
    }
    Repeater {
        model: list.rows

        Balloon {
            Scope.path: list.fullPath + "." + index
        }
    }
}
