import QtQuick
import "../kit"

// What an event is about and when it starts or ends. Its children, the prizes, stand in the middle.
Dialog {
    id: root

    property alias emblem: emblem.name
    property alias textTag: words.tag
    property alias timePath: clock.path
    default property alias prizes: middle.data

    content: [
        Halo {
            id: emblem
            height: 150
            size: 150
        },
        Body {
            id: words
            size: 18
        },
        Stack {
            id: middle
        },
        Line {
            Section {
                id: coming
                path: ".timeStartText"
            }
            Body {
                tag: coming.widget.shown ? "eventStartsIn" : "eventEndsIn"
                wrap: false
            }
            Chip {
                id: clock
                width: 210
            }
        },
        BigButton {
            path: ".goButton"
            tag: coming.widget.shown ? "ok" : "eventLetsGo"
        }
    ]
}
