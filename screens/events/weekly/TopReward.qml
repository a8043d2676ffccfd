import QtQuick
import Tollbrisk
import "../../kit"

Dialog {
    titleTag: "congratulations"
    tint: "gold"
    closable: false
    backdrop: Confetti {
        anchors.fill: parent
        running: true
    }

    Halo {
        glow: 260
        path: ".rankImage"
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
