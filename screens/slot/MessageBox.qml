import QtQuick
import Tollbrisk
import "../kit"

// On a page the notice lies under the wallets, over the bars of the events, and gives way to the player's next touch.
// Over a dialog it keeps to a band that the dialog leaves free.
Item {
    Toast {
        id: toast
        x: 68
        y: App.dialogShown ? NoticeBand.top(height, 0) : 116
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
