import QtQuick
import "../../kit"

SideIcon {
    path: ".iconButton"
    icon: "icon/camera"
    tint: "pink"
    tag: "free"
}
