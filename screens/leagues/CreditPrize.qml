import QtQuick
import "../kit"

RewardPopup {
    icon: "charge"
    textPath: ".chargeAmountTextChargePanel"

    Title {
        width: 440
        path: ".rankTextChargePanel"
    }
    Caption {
        width: 440
        size: 22
        path: ".leagueTypeTextChargePanel"
    }
    BigButton {
        path: "@.close"
        tag: "ok"
    }
}
