import QtQuick

// Specks of light that drift upward and twinkle: fireflies, spray, dust.
Item {
    id: root

    property color color: "white"

    Repeater {
        model: 14

        Rectangle {
            readonly property real across: Math.random()
            readonly property real down: Math.random()
            property real age: 0

            x: across * root.width + 14 * Math.sin(age * 6 + index)
            y: down * root.height - 60 * age
            width: 4 + index % 4
            height: width
            radius: width / 2
            color: root.color
            opacity: 0.85 * Math.sin(age * Math.PI)

            NumberAnimation on age  {
                from: 0
                to: 1
                duration: 2400 + index * 230
                loops: Animation.Infinite
            }
        }
    }
}
