import QtQuick
import "../../kit"

Item {
    // The bright video panel lies below, and would shine through the pop-up's own veil.
    Dim {
    }
    RewardPopup {
        iconPath: ".prizeIcon"
        textPath: ".rewardCountText"

        Caption {
            path: ".rewardDesText"
            size: 24
        }
        BigButton {
            path: "@.close"
            tag: "collect"
        }
    }
}
