import QtQuick
import "../kit"

// The title of a part of the shop. With `coupon` it shows a running coupon.
Ribbon {
    id: root
    property bool coupon: false
    width: 420
    height: 58

    Chip {
        anchors.right: parent.right
        y: 12
        width: 84
        icon: "ticket"
        path: root.coupon ? "Shop.couponHeaderValue" : ""
    }
}
