import QtQuick
import "../kit"

TapArea {
    width: 116
    height: 32
    path: ".pillButton"

    Pill {
        anchors.fill: parent
        icon: "charge"
        path: ".chargeAmountText"
    }
}
