import QtQuick
import "../kit"

SlotLeagueSheet {
    helpPath: ".rulesButton"

    BoardView {
        x: 16
        y: 154
        width: 508
        height: 690
        path: ".board"
    }
}
