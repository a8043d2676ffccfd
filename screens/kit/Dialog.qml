import QtQuick
import Tollbrisk

// A framed sheet over a dimmed page. Its children stand in a centred column, which scrolls when it is too tall.
Section {
    id: root

    property alias titleTag: ribbon.tag
    property alias titlePath: ribbon.path
    property alias title: ribbon.text
    property string tint: "purple"
    property alias ribbonTint: ribbon.tint
    property bool closable: true
    property string closePath: path ? path + ".close" : ""
    property real frameWidth: 490
    property alias spacing: column.spacing
    readonly property alias contentWidth: column.width
    // What lies freely over the whole page: effects, a hand, a loading cover.
    property alias overlay: above.data
    // What lies over the dimmed page but under the sheet, such as paper that falls for a celebration and should not
    // cross the dialog's words and buttons.
    property alias backdrop: behind.data
    default property alias content: column.data

    path: "@"
    width: 540
    height: 960

    Dim {
    }
    Item {
        id: behind

        anchors.fill: parent
    }
    Item {
        id: frame

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 14
        width: root.frameWidth
        height: Math.min(column.height + 104, root.height - 90)

        Surface {
            anchors.fill: parent
            tint: root.tint
            radius: 38
            border: 4
            lip: 8
        }
        Plate {
            anchors.fill: parent
            anchors.margins: 17
            anchors.bottomMargin: 24
            radius: 24
            edge: Theme.tones(root.tint).dark
            gradient: Shade {
                from: "#fffaea"
                to: "#fbe2b0"
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                radius: 21
                color: "transparent"
                border.width: 3
                border.color: "#50e0a040"
            }
        }
        Scroller {
            anchors.fill: parent
            anchors.margins: 20
            anchors.topMargin: 48
            anchors.bottomMargin: 28
            contentHeight: column.height + 28

            Stack {
                id: column
                x: 15
                y: 10
                width: root.frameWidth - 70
            }
        }
        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: -28
            width: root.frameWidth - 96
            visible: text !== ""
        }
        IconButton {
            anchors.right: parent.right
            anchors.rightMargin: -12
            y: -16
            visible: root.closable && widget.shown
            path: root.closable ? root.closePath : ""
            icon: "close"
            tint: "red"
        }
        PopIn {
            target: frame
        }
    }
    Item {
        id: above

        anchors.fill: parent
    }
    // The dialog on top tells the notices where its frame lies, with its ribbon.
    readonly property bool onTop: App.covering >= 0 && visible && widget.shown && !App.covered(widget.fullPath)
    function tellFrame() {
        if (onTop)
            App.dialogFrame = Qt.rect(frame.x, frame.y - 30, frame.width, frame.height + 30);
    }
    onOnTopChanged: tellFrame()
    Connections {
        target: frame
        function onHeightChanged() {
            root.tellFrame();
        }
    }
    Connections {
        target: App
        function onCoveringChanged() {
            root.tellFrame();
        }
    }
}
