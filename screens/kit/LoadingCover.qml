import QtQuick

// Covers its parent while a request runs.
Section {
    property alias tag: label.tag
    // Where its card lies on the page.
    readonly property rect box: card.mapToItem(null, 0, 0, card.width, card.height)

    anchors.fill: parent

    Dim {
        color: "#90150828"
    }
    Card {
        id: card

        objectName: "loadingCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: spinner.y - 20
        width: Math.max(160, label.width + 44)
        height: spinner.height + label.height + 52
        tint: "night"
        radius: 26
    }
    Spinner {
        id: spinner
        anchors.centerIn: parent
    }
    Caption {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: spinner.bottom
        anchors.topMargin: 12
        tag: "loading"
        size: 20
    }
}
