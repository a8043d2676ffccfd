import QtQuick

// A title on a ribbon with folded tails.
Item {
    id: root

    property alias tag: title.tag
    property alias path: title.path
    property alias text: title.text
    property string tint: "red"

    width: 380
    height: 72

    Repeater {
        model: [1, -1]

        Picture {
            x: modelData > 0 ? 0 : root.width
            y: root.height * 0.3
            width: root.height
            height: root.height * 0.8
            name: "kit/ribbon_tail"
            transform: Scale {
                xScale: modelData
            }
        }
    }
    Surface {
        x: root.height / 2
        width: root.width - root.height
        height: root.height - 6
        tint: root.tint
        radius: 14
        lip: 5

        Title {
            id: title

            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            size: root.height * 0.4
        }
    }
}
