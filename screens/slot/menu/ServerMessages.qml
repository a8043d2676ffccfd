import QtQuick
import "../../kit"

Dialog {
    titleTag: "menuNotices"
    tint: "teal"

    Halo {
        width: 150
        height: 110
        glow: 170
        name: "icon/megaphone"
        size: 96
    }
    Rows {
        path: ".messageList"
        emptyTag: "serverMessagesNone"
        spacing: 10

        Card {
            width: 420
            height: message.height + 36

            Stack {
                id: message
                x: 16
                y: 14
                width: 388
                spacing: 10

                Body {
                    path: ".messageText"
                }
                BigButton {
                    height: 54
                    path: ".button"
                    tint: "blue"
                }
            }
        }
    }
}
