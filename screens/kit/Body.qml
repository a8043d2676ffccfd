import QtQuick

// Running text, brown for paper or `light` for a backdrop. It wraps, and fills the width of a Stack.
Caption {
    property bool light: false

    width: parent instanceof Stack ? parent.width : undefined
    wrap: true
    size: 20
    outline: light ? 2 : 0
    color: light ? "white" : Theme.brown
    latinFont: Theme.bodyFont
}
