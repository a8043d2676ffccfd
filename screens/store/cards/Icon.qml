import QtQuick
import "../../kit"

SideIcon {
    path: ".iconButton"
    icon: "cards"
    tint: "teal"
    timePath: ".iconTime"
    badgePath: ".iconBadge"
}
