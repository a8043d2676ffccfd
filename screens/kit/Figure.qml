import QtQuick

// A golden number. With `counts` it runs up to the number that the rules gave with the text.
Caption {
    id: root

    property bool counts: false
    property real running: widget.value

    text: counting.running ? Math.round(running).toString().replace(/\B(?=(\d{3})+$)/g, ".") : widget.text
    size: 26
    color: "#fff8b0"
    footColor: "#ffbe1e"

    Behavior on running  {
        enabled: root.counts && root.visible
        NumberAnimation {
            id: counting
            duration: 600
            easing.type: Easing.OutCubic
        }
    }
}
