import QtQuick
import "../kit"

Splash {
    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 836
    }
}
