import QtQuick

// A heading.
Caption {
    size: 28
    footColor: "#ffeec4"
}
