import QtQuick

// A hollow that holds a list or a group: sandy on paper, `dark` on a backdrop.
Plate {
    property bool dark: false

    radius: 18
    edgeWidth: 2
    edge: dark ? "#8070c0" : "#d3a565"
    gradient: Shade {
        from: dark ? "#d01c0c3c" : "#e3bc80"
        to: dark ? "#a8281250" : "#f0d39e"
    }
}
