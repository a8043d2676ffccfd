import QtQuick
import "../kit"

SideIcon {
    path: ".couponButton"
    icon: "ticket"
    tint: "pink"
    timePath: ".couponHeaderValue"
}
