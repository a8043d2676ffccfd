import QtQuick
import "../kit"

// After the first payment: take the pack, or pay once more and multiply it.
Sheet {
    titleTag: "purchaseWheelTitle"
    backdrop: "offer/carnival"

    Rays {
        anchors.centerIn: wheel
        width: 600
    }
    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -6
        height: 60

        Title {
            tag: "purchaseWheelUpTo"
            size: 26
        }
        Figure {
            path: ".maxValueText"
            size: 40
        }
    }
    PrizeWheel {
        id: wheel
        x: 72
        y: 78
        size: 396
        hubIcon: "gift"
    }
    Banner {
        y: 226
        path: ".resultBox"
        textPath: ".resultText"
    }
    Caption {
        x: 20
        y: 482
        width: 500
        height: 30
        size: 20
        path: ".titleText"
    }
    Chip {
        x: 70
        y: 420
        width: 400
        height: 36
        icon: "offer/seal"
        path: ".wheelMessage"
    }
    OfferGoods {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 520
    }
    Inset {
        x: 24
        y: 640
        width: 492
        height: 66
        dark: true

        Body {
            anchors.fill: parent
            anchors.margins: 6
            size: 17
            light: true
            tag: "purchaseWheelText"
        }
    }
    BigButton {
        x: 110
        y: 714
        width: 320
        height: 74
        icon: "wheel/icon"
        path: ".startButton"
    }
    BigButton {
        x: 150
        y: 796
        width: 240
        height: 54
        tint: "blue"
        path: ".takeOnceButton"
        tag: "purchaseWheelOnce"
    }
    LoadingCover {
        y: -100
        path: ".loading"
    }
}
