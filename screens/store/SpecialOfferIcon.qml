import QtQuick
import "../kit"

SideIcon {
    path: ".openButton"
    tint: "pink"
    tag: "specialOfferIcon"
}
