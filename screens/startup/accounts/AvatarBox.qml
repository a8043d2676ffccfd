import QtQuick
import "../../kit"

BigButton {
    width: 420
    height: 58
    path: ".avatarButton"
    tag: "accountAvatar"
    icon: "icon/masks"
    tint: "purple"
}
