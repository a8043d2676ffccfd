import QtQuick
import "../kit"

// The door to the news, on the player's own village.
Item {
    width: 540
    height: 960

    SideIcon {
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: 130
        path: ".newsButton"
        icon: "icon/news"
        tag: "newsIcon"
        tint: "blue"
    }
}
