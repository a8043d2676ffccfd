import QtQuick

// A golden number. With `counts` it runs up to the number that the rules gave with the text.
Caption {
    id: root

    property bool counts: false
    property real reached: widget.value

    function grouped(number) {
        return Math.round(number).toLocaleString(Qt.locale("en_US"), "f", 0).split(",").join(".");
    }

    text: counting.running ? grouped(reached) : widget.text
    size: 26
    color: "#fff8b0"
    footColor: "#ffbe1e"

    Behavior on reached  {
        enabled: root.counts && root.visible
        NumberAnimation {
            id: counting
            duration: 600
            easing.type: Easing.OutCubic
        }
    }
}
