import QtQuick
import "../../kit"

SideIcon {
    path: ".notifyButton"
    icon: "account/cloud"
    tint: "blue"
    tag: "linkIcon"
}
