import QtQuick
import Tollbrisk

// The 540 by 960 page, on which the shown screens lie in the order that the rules give.
Item {
    id: stage

    width: 540
    height: 960
    clip: true
    LayoutMirroring.enabled: App.rightToLeft
    LayoutMirroring.childrenInherit: true

    Repeater {
        model: DockModel {
            path: "stage"
        }

        Layer {
        }
    }
}
