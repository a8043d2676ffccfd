import QtQuick
import Tollbrisk
import "../../kit"

// The two banners, with the crossed swords between them.
Item {
    width: 540
    height: 300

    Rays {
        anchors.centerIn: swords
        width: 300
    }
    Pennant {
        Scope.path: "DuelView.side1"
        anchors.left: parent.left
        anchors.leftMargin: 20
    }
    Pennant {
        Scope.path: "DuelView.side2"
        anchors.right: parent.right
        anchors.rightMargin: 20
    }
    Picture {
        id: swords
        x: 205
        y: 75
        size: 130
        name: "duel/swords"
    }
    PopIn {
        target: swords
        from: 2.5
        duration: 450
    }
}
