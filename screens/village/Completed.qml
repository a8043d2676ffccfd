import QtQuick
import "../kit"

// The village is finished. The only way on is to the next one.
RewardPopup {
    titleTag: "villageCompletedTitle"
    iconPath: ".completedIcon"

    Body {
        path: ".completedText"
        light: true
        size: 22
    }
    BigButton {
        width: 290
        height: 78
        path: "@.close"
        tag: "villageNext"
    }
    Item {
        width: 1
        height: 1

        Repeater {
            model: 5

            Picture {
                id: star
                x: 72 * (index - 2) - width / 2
                y: -Math.pow(index - 2, 2) * 9 - parent.y - 92
                size: 70
                name: "star"
                scale: 0

                SequentialAnimation on scale  {
                    PauseAnimation {
                        duration: 150 + 110 * Math.max(0, index)
                    }
                    NumberAnimation {
                        to: 1
                        duration: 300
                        easing.type: Easing.OutBack
                    }
                }
            }
        }
    }
}
