import QtQuick
import Tollbrisk
import "../kit"

// The prize of an event's lottery, and who takes part.
Section {
    id: root

    width: 420
    height: 78

    Card {
        anchors.fill: parent
        tint: "pink"
        Scope.path: root.widget.fullPath

        Line {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2

            Picture {
                name: "events/lottery_drum"
                size: 64
            }
            Stack {
                width: root.width - 100
                spacing: 0

                Figure {
                    width: parent.width
                    height: 34
                    path: ".ticketPriceText"
                    size: 22
                }
                Caption {
                    width: parent.width
                    height: 28
                    path: ".ticketCountText"
                    size: 15
                }
            }
        }
    }
}
