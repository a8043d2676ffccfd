import QtQuick
import Tollbrisk
import "../kit"

BigButton {
    width: 160
    height: 52
    tint: "gold"
    path: "ModeManager.modeButton"
    text: App.text("bet") + " \u2066×" + bet.text + "\u2069"

    Link {
        id: bet
        path: "ModeManager.modeText"
    }
    FloatUp {
        x: 80
        y: -20
        path: "ModeManager.modeMessage"
        size: 40
    }
    Section {
        path: "ModeManager.modeNotif"

        Chip {
            x: -30
            y: -26
            width: 220
            height: 30
            icon: "booster"
            path: "ModeManager.modeNotifText"
        }
    }
}
