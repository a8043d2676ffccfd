import QtQuick
import "../../screens/kit"

// A large picture that takes its size from its parent, after the small one of its own.
Item {
    width: 540
    height: 960

    Picture {
        anchors.fill: parent
        name: "slot/backdrop"
    }
}
