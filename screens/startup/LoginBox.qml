import QtQuick
import "../kit"

Dialog {
    titleTag: "loaderOptions"
    tint: "blue"
    overlay: LoadingCover {
        path: ".loadingPanel"
    }

    BigButton {
        width: 360
        path: ".guestButton"
        tag: "loaderGuest"
    }
    BigButton {
        width: 360
        path: ".startButton"
        tag: "loaderGoogle"
        tint: "blue"
    }
    BigButton {
        width: 360
        path: ".phoneButton"
        tag: "loaderPhone"
        tint: "teal"
    }
    BigButton {
        width: 360
        path: ".websiteButton"
        tag: "loaderWebsite"
        tint: "purple"
    }
    BigButton {
        width: 360
        path: ".resetButton"
        tag: "loaderReset"
        tint: "orange"
    }
    Body {
        tag: "loaderResetText"
        size: 17
    }
}
