import QtQuick
import "../kit"

Dialog {
    titleTag: "claimTitle"
    tint: "teal"
    spacing: 10

    Halo {
        width: 420
        height: 110
        glow: 190
        name: "leagues/money"
        size: 116
    }
    Figure {
        width: 420
        height: 52
        size: 34
        path: ".rewardAmountText"
    }
    Body {
        path: ".claimTitleText"
    }
    BankForm {
        buttonPath: ".bankButton"
        buttonTag: "claimByBank"
    }
    Body {
        size: 18
        path: ".maxChargeWinnerText"
    }
    BigButton {
        width: 400
        path: ".chargeButton"
        icon: "charge"
        tint: "gold"
    }
}
