import QtQuick
import "../../kit"

// A setting with a sliding switch, which follows the state "on" or "off" of its button.
TapArea {
    id: root

    property string icon
    property string tag
    readonly property bool lit: widget.state === "on"

    width: 420
    height: 76
    sinks: false

    Card {
        anchors.fill: parent
    }
    Line {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2

        Picture {
            size: 48
            name: root.icon
            effect: root.lit ? "" : "grey"
        }
        Body {
            width: 196
            size: 23
            align: Qt.AlignLeft
            tag: root.tag
        }
        Plate {
            width: 120
            height: 44
            radius: 22
            gradient: Shade {
                from: Theme.tones(root.lit ? "green" : "grey").dark
                to: Theme.tones(root.lit ? "green" : "grey").light
            }

            Caption {
                x: root.lit ? 8 : 50
                width: 62
                height: parent.height
                size: 15
                tag: root.lit ? "settingOn" : "settingOff"
            }
            Surface {
                x: root.lit ? 72 : 0
                y: -4
                width: 48
                height: 50
                radius: 24
                lip: 4
                tint: "gold"

                Behavior on x  {
                    NumberAnimation {
                        duration: 140
                        easing.type: Easing.OutBack
                    }
                }
            }
        }
    }
}
