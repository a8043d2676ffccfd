import QtQuick
import Tollbrisk
import "../kit"

// The quick-build button at a building's foot. A first tap unfolds its price, a second pays it.
Section {
    id: root

    x: place.x + 120
    y: place.y + 222

    Link {
        id: place
        path: ".place"
    }
    TapArea {
        id: button
        x: -width / 2
        y: -height / 2
        width: priceBox.visible ? 168 : 50
        height: 50
        path: ".button"

        Surface {
            anchors.fill: parent
            tint: root.widget.state === "dear" ? "grey" : button.widget.state === "repair" ? "orange" : "green"
            radius: 20
            lip: 5
        }
        Picture {
            x: 7
            y: 4
            size: 36
            name: button.widget.state === "repair" ? "icon/wrench" : "village/hammer"
        }
        Section {
            id: priceBox
            path: ".priceBox"

            Caption {
                x: 44
                y: 4
                width: 116
                height: 37
                size: 16
                path: ".priceText"
            }
        }
        Behavior on width  {
            NumberAnimation {
                duration: 120
            }
        }
    }
}
