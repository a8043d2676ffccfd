import QtQuick

// A gradient from top to bottom.
Gradient {
    id: root

    property color from
    property color to

    GradientStop {
        position: 0
        color: root.from
    }
    GradientStop {
        position: 1
        color: root.to
    }
}
