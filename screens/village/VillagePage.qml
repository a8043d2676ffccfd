import QtQuick

// The player's own village.
Item {
    width: 540
    height: 960

    VillageView {
        path: ".view"
    }
}
