import QtQuick

// One of a Line of tabs. It is lit while its button's state is "selected".
BigButton {
    property bool selected: widget.state === "selected"

    width: 140
    height: 52
    tint: selected ? "gold" : "night"
}
