import QtQuick
import "../../screens/kit"

// Coins that fly over the whole page, as the wallets' do.
Item {
    FlyTo {
        objectName: "flight"
        x: 270
        y: 480
        path: ".won"
        to: Qt.point(40, 40)
    }
}
