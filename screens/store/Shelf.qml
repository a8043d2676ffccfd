import QtQuick
import "../kit"

// A family of six packs under its title.
Stack {
    id: root
    property alias tag: header.tag
    property alias listPath: list.path
    property string tint
    property var icons
    property string bonusIcon

    ShopHeader {
        id: header
        tint: root.tint
        coupon: true
    }
    Rows {
        id: list
        columns: 3
        spacing: 10

        PackTile {
            tint: root.tint
            icons: root.icons
            tier: rowIndex
            bonusIcon: root.bonusIcon
            noteTag: rowIndex === 5 ? "shopBestValue" : ""
        }
    }
}
