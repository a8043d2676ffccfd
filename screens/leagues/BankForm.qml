import QtQuick
import "../kit"

// A BankCardForm on a card, with the button that sends it.
Surface {
    property alias buttonPath: button.path
    property alias buttonTag: button.tag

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
            id: button
            width: 300
            height: 58
            icon: "icon/bank_card"
        }
    }
}
