import QtQuick
import "../../kit"

Dialog {
    titleTag: "teamLogoTitle"
    tint: "blue"
    ribbonTint: "orange"

    Rows {
        path: ".logos"
        columns: 3
        spacing: 10

        TapArea {
            id: badge
            width: 130
            height: 130
            path: ".badgeButton"

            Inset {
                anchors.fill: parent
            }
            Picture {
                anchors.centerIn: parent
                size: 114
                name: badge.widget.picture
            }
        }
    }
}
