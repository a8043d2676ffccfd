import QtQuick
import Tollbrisk
import "../../kit"

Dialog {
    titleTag: "congratulations"
    tint: "gold"
    closable: false
    overlay: Confetti {
        anchors.fill: parent
        running: true
    }

    Item {
        width: 200
        height: 170

        Rays {
            anchors.centerIn: parent
            width: 260
        }
        Picture {
            anchors.centerIn: parent
            size: 160
            path: ".rankImage"
        }
    }
    Body {
        path: ".rankText"
    }
    Item {
        width: 420
        height: winner.height
        Scope.path: ".winner"

        LeadRow {
            id: winner
            width: 420
            scoreIcon: "ticket"
        }
    }
    Rows {
        path: ".prizes"
        columns: 0

        RewardTile {
            iconPath: ".icon"
            textPath: ".text"
        }
    }
    BigButton {
        path: "@.close"
        tag: "collect"
    }
}
