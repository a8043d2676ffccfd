import QtQuick

// Scrolls what is too big for it, and shows a thumb while there is more.
Flickable {
    id: root

    clip: interactive
    interactive: contentHeight > height + 1 || contentWidth > width + 1
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width

    Rectangle {
        parent: root
        anchors.right: parent.right
        y: root.visibleArea.yPosition * root.height
        visible: root.contentHeight > root.height + 1
        width: 5
        height: root.visibleArea.heightRatio * root.height
        radius: 3
        color: "#b0c4843c"
    }
}
