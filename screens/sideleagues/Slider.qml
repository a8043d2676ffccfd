import QtQuick
import Tollbrisk
import "../kit"

// A SliderReward, for the top of a GameScreen's scene.
Item {
    x: 40
    y: 8
    width: 460
    height: 52

    LeagueLook {
        id: look
    }
    Bar {
        x: 30
        y: 10
        width: 340
        path: ".slider"
        tint: "gold"
    }
    Picture {
        name: "star"
        size: 54

        Caption {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 2
            path: ".sliderLevelText"
        }
    }
    Surface {
        x: 356
        width: 104
        height: 52
        lip: 4
        tint: "night"

        Amount {
            anchors.centerIn: parent
            maxWidth: 94
            size: 20
            icon: look.currencyIcon
            path: ".sliderRewardValueText"
        }
    }
    FloatUp {
        x: 200
        y: 90
        path: ".levelUpSlider"
    }
}
