import QtQuick
import "../../kit"
import ".."

Dialog {
    titleTag: "ringUpgradeTitle"
    tint: look.tint
    spacing: 10
    overlay: LeagueLook {
        id: look
    }

    Body {
        tag: "ringUpgradeText"
        size: 18
    }
    HelpLines {
        path: ".sixLines"
    }
    Rows {
        path: ".upgradeRows"
        spacing: 6

        Inset {
            width: 420
            height: 58
            dark: true

            Line {
                anchors.centerIn: parent

                Picture {
                    size: 46
                    path: ".icon"
                }
                Caption {
                    width: 130
                    size: 21
                    path: ".now"
                }
                Picture {
                    visible: next.visible
                    size: 30
                    name: "arrow"
                    mirror: LayoutMirroring.enabled
                }
                Figure {
                    id: next

                    width: 130
                    size: 21
                    path: ".next"
                }
            }
        }
    }
}
