import QtQuick

// A rounded rectangle with a gradient and an edge.
Rectangle {
    id: root

    property color edge: Theme.ink
    property real edgeWidth: 3

    border.color: edge
    border.width: edgeWidth - 1

    // The software renderer leaves a gradient's corners jagged; this hides them.
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.color: root.edge
        border.width: root.edgeWidth
    }
}
