import QtQuick
import "../kit"

Dialog {
    titleTag: "claimTitle"
    tint: "teal"
    spacing: 10

    Item {
        width: 420
        height: 110

        Rays {
            anchors.centerIn: parent
            width: 190
        }
        Picture {
            anchors.centerIn: parent
            name: "leagues/money"
            size: 116
        }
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
    Surface {
        width: 420
        height: 300
        radius: 24
        tint: "blue"

        Stack {
            y: 18

            BankField {
                path: ".bankCardNumber"
                tag: "claimCardNumber"
                inputMethodHints: Qt.ImhDigitsOnly
            }
            BankField {
                path: ".bankCardName"
                tag: "claimCardName"
            }
            BankField {
                path: ".bankCardBankName"
                tag: "claimBankName"
            }
            BigButton {
                width: 300
                height: 58
                path: ".bankButton"
                tag: "claimByBank"
                icon: "emoji:💳"
            }
        }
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
