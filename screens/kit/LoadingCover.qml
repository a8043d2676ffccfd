import QtQuick

// Covers its parent while a request runs.
Section {
    property alias tag: label.tag

    anchors.fill: parent

    Dim {
        color: "#90150828"
    }
    Spinner {
        id: spinner
        anchors.centerIn: parent
    }
    Caption {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: spinner.bottom
        anchors.topMargin: 12
        tag: "loading"
        size: 20
    }
}
