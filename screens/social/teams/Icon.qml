import QtQuick
import "../../kit"

SideIcon {
    path: ".iconButton"
    tint: "orange"
    tag: "menuTeam"
    badgePath: ".iconBadge"
}
