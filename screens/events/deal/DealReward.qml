import QtQuick
import "../../kit"

// The prize of a level of the rocket track, shown for a moment as the rockets fill it.
RewardPopup {
    titleTag: "dealRocketTitle"
    iconPath: ".levelPrize.icon"
    textPath: ".levelPrize.text"
}
