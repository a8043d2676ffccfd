import QtQuick
import Tollbrisk
import "../kit"

// The notice lies over a page's title, clear of its buttons and goods, and gives way to the player's next touch.
// Over a dialog it keeps to the foot of the page, clear of the dialog's title and close.
Item {
    Toast {
        id: toast
        x: 68
        y: App.dialogShown ? 960 - height - 16 : 12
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
