import QtQuick
import "../kit"

Stop {
    titleTag: "loaderErrorTitle"
    textTag: "loaderErrorText"
    icon: "icon/plug"

    BigButton {
        width: 260
        path: ".retryButton"
        tag: "retry"
    }
    BigButton {
        height: 50
        path: ".optionsButton"
        tag: "loaderOptions"
        tint: "blue"
    }
}
