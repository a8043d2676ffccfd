import QtQuick

// A band across the page that fades in and out with its panel: "+500", "Level up!".
Section {
    id: root

    property alias icon: picture.name
    property alias iconPath: picture.path
    property alias tag: label.tag
    property alias text: label.text
    property alias textPath: label.path
    property string tint: "purple"

    y: 400
    width: 540
    height: 100
    visible: widget.shown || opacity > 0
    opacity: widget.shown ? 1 : 0

    Repeater {
        model: [{
                "inset": 0,
                "height": root.height,
                "color": Theme.tones(root.tint).dark
            }, {
                "inset": 0,
                "height": 4,
                "color": Theme.gold
            }, {
                "inset": root.height - 4,
                "height": 4,
                "color": Theme.gold
            }]

        Rectangle {
            y: modelData.inset
            width: root.width
            height: modelData.height
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: Qt.alpha(modelData.color, 0)
                }
                GradientStop {
                    position: 0.2
                    color: modelData.color
                }
                GradientStop {
                    position: 0.8
                    color: modelData.color
                }
                GradientStop {
                    position: 1
                    color: Qt.alpha(modelData.color, 0)
                }
            }
        }
    }
    Line {
        id: line

        anchors.centerIn: parent

        Picture {
            id: picture
            visible: shownName !== ""
            size: root.height * 0.84
        }
        Title {
            id: label
            width: Math.min(implicitWidth, root.width - 160)
            size: root.height * 0.36
        }
        PopIn {
            target: line
        }
    }
    Behavior on opacity  {
        NumberAnimation {
            duration: 220
        }
    }
}
