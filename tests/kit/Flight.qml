import QtQuick
import "../../screens/kit"

// Coins that fly over the whole page to the stall's counter, as the wallets' do.
Item {
    FlyTo {
        objectName: "flight"
        x: 270
        y: 480
        path: ".won"
        toPath: "Stall.coins"
    }
    // Its count, which comes once the coins have set out.
    FloatUp {
        objectName: "count"
        path: ".won"
        delay: 440
        shown: 680
    }
    // Icons that fly in with their count, as the slot machine's do.
    FlyIn {
        objectName: "flyIn"
        x: 270
        y: 480
        path: ".flyIn"
        toPath: "Stall.coins"
    }
}
