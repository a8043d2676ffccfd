import QtQuick
import "../kit"

// Goods piled up: more of them for a higher `tier` (0 to 5), and from tier 3 on in a vessel.
Item {
    id: root
    property var icons: ["coin"]
    property int tier: 0
    property real size: 120
    property alias vesselPath: vessel.path
    // Centres and sizes, as shares of the whole.
    readonly property var spots: [[[0.5, 0.55, 0.62]], [[0.36, 0.5, 0.56], [0.63, 0.62, 0.6]], [[0.5, 0.36, 0.54], [0.27, 0.66, 0.56], [0.72, 0.68, 0.56]], [[0.5, 0.3, 0.44], [0.3, 0.48, 0.42], [0.7, 0.48, 0.42]], [[0.38, 0.26, 0.4], [0.63, 0.28, 0.4], [0.24, 0.47, 0.38], [0.76, 0.47, 0.38], [0.5, 0.46, 0.4]], [[0.5, 0.14, 0.36], [0.33, 0.3, 0.37], [0.67, 0.3, 0.37], [0.19, 0.47, 0.36], [0.81, 0.47, 0.36], [0.5, 0.43, 0.42]]][tier]
    width: size
    height: size

    Picture {
        anchors.centerIn: parent
        name: "kit/glow"
        size: root.size * 1.2
    }
    Repeater {
        model: root.spots

        Picture {
            x: modelData[0] * root.size - width / 2
            y: modelData[1] * root.size - height / 2
            size: modelData[2] * root.size
            rotation: (modelData[0] - 0.5) * 50
            name: root.icons[index % root.icons.length]
        }
    }
    Picture {
        id: vessel
        size: root.size
        name: ["store/offer_basket", "store/offer_cart", "store/offer_hoard"][root.tier - 3] ?? ""
    }
}
