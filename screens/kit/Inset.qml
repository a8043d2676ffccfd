import QtQuick

// A hollow that holds a list or a group: sandy on paper, `dark` on a backdrop.
Rectangle {
    property bool dark: false

    radius: 18
    border.width: 2
    border.color: dark ? "#50ffffff" : "#d3a565"
    gradient: Shade {
        from: dark ? "#d01c0c3c" : "#e3bc80"
        to: dark ? "#a8281250" : "#f0d39e"
    }
}
