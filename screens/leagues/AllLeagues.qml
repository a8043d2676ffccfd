import QtQuick
import "../kit"

Sheet {
    titleTag: "leagueListTitle"
    tint: "night"
    backdrop: "leagues/arena"

    Rows {
        id: rows
        x: 8
        y: 6
        width: 524
        height: 846
        path: ".itemList"
        spacing: 10

        LeagueRow {
        }
    }
    Stack {
        y: 200
        x: 70
        width: 400
        visible: rows.count === 0

        Picture {
            name: "trophy"
            size: 200
        }
        Title {
            width: 400
            wrap: true
            size: 26
            tag: "leagueListEmpty"
        }
    }
}
