import QtQuick
import Tollbrisk
import "../kit"

// An attack that has come just now.
Item {
    NewsRow {
        id: row
        Scope.path: "VillageNews.popUpItem"
        x: 64
        y: 120
    }
    PopIn {
        target: row
    }
}
