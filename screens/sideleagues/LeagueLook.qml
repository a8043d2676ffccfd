import QtQuick
import Tollbrisk
import "../kit"

// The colours and pictures of the side league whose layout this is in.
Item {
    readonly property string tint: theme.state || "purple"
    readonly property alias backdrop: backdropLink.picture
    readonly property alias emblem: emblemLink.picture
    readonly property alias currencyIcon: currencyLink.picture
    readonly property alias scoreIcon: scoreLink.picture

    visible: false

    Link {
        id: theme
        path: ".theme"
    }
    Link {
        id: backdropLink
        path: ".theme.backdrop"
    }
    Link {
        id: emblemLink
        path: ".theme.emblem"
    }
    Link {
        id: currencyLink
        path: ".theme.currencyIcon"
    }
    Link {
        id: scoreLink
        path: ".theme.scoreIcon"
    }
}
