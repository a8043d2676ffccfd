import QtQuick
import Tollbrisk

// A field to type in. `tag` names the hint that it shows while empty; a taller field wraps. The state "wrong" reddens it.
Plate {
    id: root

    property alias path: widget.path
    property string tag
    property alias maximumLength: field.maximumLength
    property alias inputMethodHints: field.inputMethodHints
    property alias echoMode: field.echoMode

    signal accepted

    visible: widget.shown
    width: 360
    height: 54
    radius: 14
    edge: widget.state === "wrong" ? Theme.tones("red").main : field.activeFocus ? Theme.tones("purple").main : "#b9824a"
    gradient: Shade {
        from: "#f4ead8"
        to: widget.enabled ? "white" : "#ddd5c8"
    }

    Link {
        id: widget
        control: true
    }
    Body {
        anchors.fill: field
        visible: field.text === ""
        tag: root.tag
        align: Qt.AlignLeft
        opacity: 0.45
    }
    TextInput {
        id: field

        anchors.fill: parent
        anchors.margins: 4
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        enabled: widget.enabled
        text: widget.text
        clip: true
        color: Theme.brown
        font.family: App.rightToLeft ? Theme.arabicFont : Theme.bodyFont
        font.pixelSize: 20
        font.bold: true
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        wrapMode: root.height > 80 ? TextInput.Wrap : TextInput.NoWrap
        selectByMouse: true
        onTextEdited: widget.edit(text)
        onAccepted: root.accepted()
    }
}
