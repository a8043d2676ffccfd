import QtQuick
import Tollbrisk
import "../kit"

// A village to look at.
Item {
    VillageView {
        path: ".view"
    }
    OwnerPlate {
        anchors.left: parent.left
        anchors.leftMargin: 16
        y: 24
        width: 430
    }
    IconButton {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 22
        path: "@.close"
        icon: "close"
        tint: "red"
    }
    BigButton {
        x: 135
        y: 866
        width: 270
        path: ".previousButton"
        tag: "villagePrevious"
        tint: "blue"
    }
}
