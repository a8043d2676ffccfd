import QtQuick
import "../kit"

SideIcon {
    path: ".openButton"
    icon: "offer/tent"
    tint: "teal"
    timePath: ".couponTimerText"
}
