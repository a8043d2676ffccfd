import QtQuick
import "../../kit"

// Holds the place of the weekly event's bar until the first village is finished.
Section {
    path: "@"
    width: 360
    height: 44

    TapArea {
        anchors.centerIn: parent
        width: 250
        height: 36
        path: ".challengeButton"

        Chip {
            anchors.fill: parent
            icon: "lock"
            tag: "unlockEventTitle"
        }
    }
}
