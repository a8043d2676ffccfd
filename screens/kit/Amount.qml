import QtQuick

// An icon and a number.
Line {
    id: root

    property alias text: figure.text
    property alias icon: picture.name
    property alias iconPath: picture.path
    property alias size: figure.size
    property real maxWidth: 400
    property alias ink: figure.ink

    spacing: 6

    Picture {
        id: picture
        visible: shownName !== ""
        size: figure.size * 1.7
    }
    Figure {
        id: figure
        path: root.path
        width: Math.min(implicitWidth, root.maxWidth - picture.width - root.spacing)
    }
}
