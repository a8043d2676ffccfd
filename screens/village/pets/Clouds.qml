import QtQuick
import "../../kit"

// Two banks of cloud that meet over the page and part again.
Section {
    id: root

    property bool loaded: false
    property real gap: loaded && widget.state === "closing" ? 0 : 440

    path: "@"
    width: 540
    height: 960
    clip: true
    Component.onCompleted: loaded = true

    Picture {
        x: -root.gap
        width: 420
        height: 960
        name: "pet/clouds"
    }
    Picture {
        x: 120 + root.gap
        width: 420
        height: 960
        rotation: 180
        name: "pet/clouds"
    }
    Behavior on gap  {
        NumberAnimation {
            duration: 480
            easing.type: Easing.InOutQuad
        }
    }
}
