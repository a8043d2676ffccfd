import QtQuick
import ".."
import "../../kit"

Stack {
    width: 508
    spacing: 8

    ShopHeader {
        tag: "chestsTitle"
        tint: "teal"
    }
    ChestShelf {
        path: ".chestButtonList"
    }
}
