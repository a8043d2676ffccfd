import QtQuick
import "../kit"

Dialog {
    titleTag: "newsTitle"
    tint: "blue"

    Picture {
        visible: news.count === 0
        size: 150
        name: "icon/dove"
    }
    Body {
        visible: news.count === 0
        tag: "newsNone"
    }
    Rows {
        id: news

        width: 420
        height: Math.min(implicitHeight, 560)
        path: ".newsItems"

        NewsRow {
        }
    }
}
