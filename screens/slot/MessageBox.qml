import QtQuick
import "../kit"

// The notice lies over a page's title, clear of its buttons and goods, and gives way to the player's next touch.
Item {
    Toast {
        id: toast
        x: 68
        y: 12
        width: 404
        height: Math.max(86, implicitHeight)
        textPath: ".messageText"

        NumberAnimation on opacity  {
            id: fading
            running: false
            to: 0
            duration: 200
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            mouse.accepted = false;
            fading.start();
        }
    }
}
