import QtQuick
import "../kit"

// The page above the slot machine: a fairground with the wheel that turns once a day.
Item {
    width: 540
    height: 960

    Picture {
        anchors.fill: parent
        name: "wheel/fairground"
    }
    Rays {
        anchors.centerIn: wheel
        width: 620
    }
    Ribbon {
        x: 80
        y: 126
        width: 380
        tag: "dailyWheelTitle"
    }
    Picture {
        x: 70
        y: 560
        width: 400
        height: 240
        name: "wheel/stand"
    }
    PrizeWheel {
        id: wheel
        x: 45
        y: 236
        size: 450
        hubIcon: "coin"
    }
    Section {
        anchors.fill: parent
        path: ".luckPopUp"

        Rectangle {
            x: wheel.x + 29
            y: wheel.y + 29
            width: 392
            height: width
            radius: width / 2
            color: "#60201448"
        }
        Picture {
            x: 205
            y: 390
            size: 130
            name: "lock"
        }
        Card {
            x: 60
            y: 700
            width: 420
            height: 124

            Body {
                anchors.fill: parent
                anchors.margins: 16
                tag: "dailyWheelLocked"
            }
        }
    }
    BigButton {
        x: 140
        y: 730
        width: 260
        height: 88
        path: ".rotButton"
        tag: "dailyWheelSpin"
    }
    Section {
        x: 120
        y: 716
        width: 300
        height: 108
        path: ".waitBox"

        Card {
            anchors.fill: parent
        }
        Body {
            x: 10
            y: 10
            width: 280
            height: 34
            tag: "dailyWheelDes2"
        }
        Chip {
            x: 55
            y: 50
            width: 190
            height: 42
            path: ".timerText"
        }
    }
    WheelFactors {
        x: 108
        y: 876
    }
    FlyTo {
        x: 270
        y: 460
        count: 18
        path: ".coinPopAtt"
        toPath: "Wallets.currentcCoinText"
    }
}
