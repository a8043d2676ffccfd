import QtQuick

// A golden number. With `counts` it runs up to the number that the rules gave with the text.
Caption {
    id: root

    property bool counts: false
    // Small golden figures blur on paper; there they are written flat, in this colour.
    property color ink: "transparent"
    readonly property bool flat: ink.a > 0
    property real reached: widget.value

    function grouped(number) {
        return Math.round(number).toLocaleString(Qt.locale("en_US"), "f", 0).split(",").join(".");
    }

    text: counting.running ? grouped(reached) : widget.text
    size: 26
    outline: flat ? 0 : Math.max(2, size * 0.115)
    color: flat ? ink : "#fff8b0"
    footColor: flat ? ink : "#ffbe1e"

    Behavior on reached  {
        enabled: root.counts && root.visible
        NumberAnimation {
            id: counting
            duration: 600
            easing.type: Easing.OutCubic
        }
    }
}
