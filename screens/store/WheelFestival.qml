import QtQuick
import "../kit"

Dialog {
    titleTag: "wheelFestivalTitle"

    Title {
        width: 420
        size: 24
        path: ".titleText"
    }
    Item {
        width: 360
        height: 376

        PrizeWheel {
            y: 16
            size: 360
            hubIcon: "gift"
        }
    }
    Line {
        Body {
            tag: "wheelFestivalFrom"
        }
        Figure {
            path: ".minValueText"
            size: 30
        }
        Body {
            tag: "wheelFestivalTo"
        }
        Figure {
            path: ".maxValueText"
            size: 30
        }
    }
    Body {
        tag: "wheelFestivalText"
        size: 18
    }
    Chip {
        width: 400
        icon: "offer/seal"
        path: ".wheelPromoteMessage"
    }
    Chip {
        path: ".timerText"
    }
    BigButton {
        width: 260
        path: ".shopButton"
        icon: "shop"
        tag: "couponPanelUse"
    }
}
