import QtQuick
import "../kit"

// What the lion or the otter has added to the reward.
Item {
    Item {
        id: prize

        x: 270
        y: 400

        Rays {
            anchors.centerIn: parent
            width: 440
        }
        Picture {
            anchors.centerIn: parent
            size: 220
            path: ".petRewardIcon"
        }
        Ribbon {
            x: -180
            y: 96
            width: 360
            tag: "petBonusTitle"
        }
        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 176
            size: 42
            icon: "coin"
            path: ".petRewardText"
        }
    }
    PopIn {
        target: prize
        from: 0
    }
}
