import QtQuick
import "../kit"

Sheet {
    titleTag: "leagueListTitle"
    tint: "night"
    backdrop: "leagues/arena"

    Rows {
        x: 8
        y: 6
        width: 524
        height: 846
        path: ".itemList"
        spacing: 10

        LeagueRow {
        }
    }
}
