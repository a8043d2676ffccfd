import QtQuick
import Tollbrisk
import "../../kit"
import ".."
import "../../leagues"

Dialog {
    id: root

    titleTag: "wayTitle"
    tint: "orange"
    spacing: 10

    Line {
        Picture {
            name: "way/emblem"
            size: 110
        }
        Body {
            width: 290
            tag: "wayPromote"
            size: 18
        }
    }
    Podium {
        path: ".podium"
    }
    LotteryTerms {
        path: ".ticketBox"
    }
    Body {
        path: ".limitedText"
        size: 17
        color: Theme.tones("red").dark
    }
    Line {
        Body {
            wrap: false
            tag: root.widget.state === "coming" ? "leaguePanelRewTitle4" : "leaguePanelRewTitle5"
        }
        Chip {
            width: 170
            path: ".timerText"
        }
    }
}
