import QtQuick
import "../../kit"

Item {
    RewardPopup {
        titleTag: "vipLevelUp"
        icon: ""

        Amount {
            path: ".starTextP"
            icon: "star"
            size: 40
        }
        BigButton {
            path: "@.close"
            tag: "continue"
        }
    }
    LevelStep {
        id: step
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        scale: 1.15
        fromPath: ".before"
        toPath: ".reached"
    }
}
