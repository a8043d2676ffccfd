import QtQuick
import "../../kit"

SideIcon {
    path: ".iconButton"
    icon: "video"
    tint: "teal"
    tag: "free"
}
