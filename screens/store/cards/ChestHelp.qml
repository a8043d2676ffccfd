import QtQuick
import "../../kit"

Dialog {
    titlePath: ".chestHelpName"
    tint: "teal"

    Halo {
        path: ".chestHelpIcon"
        size: 170
    }
    Amount {
        path: ".countTextHelp"
        icon: "cards"
        size: 26
    }
    Body {
        tag: "chestChances"
    }
    Rows {
        path: ".chances"

        Line {
            Item {
                width: 150
                height: 36

                Stars {
                    anchors.right: parent.right
                    path: ".starTextHelp"
                    size: 34
                }
            }
            Bar {
                width: 220
                path: ".chanceTextHelp"
                tint: "teal"
            }
        }
    }
}
