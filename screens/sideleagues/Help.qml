import QtQuick
import Tollbrisk
import "../kit"

Dialog {
    titlePath: ".theme.title"
    tint: look.tint
    spacing: 10
    overlay: LeagueLook {
        id: look
    }

    Emblem {
        size: 130
        name: look.emblem
    }
    Body {
        path: ".theme.help"
        size: 18
    }
    HelpLines {
        path: ".helpLines"
    }
    Body {
        path: ".leagueBuyConditionText"
        size: 15
    }
}
