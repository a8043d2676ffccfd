import QtQuick
import "../../kit"

SideIcon {
    path: ".iconButton"
    icon: "emoji:📸"
    tint: "pink"
    tag: "free"
}
