import QtQuick
import ".."

EventPromotion {
    titlePath: ".numberText"
    tint: "orange"
    emblem: "marathon/shoe"
    textTag: "marathonPromotion"
    timePath: ".timerText"

    Prizes {
        each: 204
    }
}
