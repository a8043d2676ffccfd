import QtQuick
import "../../kit"

Stack {
    width: 420
    spacing: 8

    MedalShelf {
        path: ".medalItemList"
    }
    BigButton {
        width: 290
        height: 54
        path: ".progressButton"
        tag: "medalsProgress"
        icon: "medal_gold"
        tint: "purple"
    }
}
