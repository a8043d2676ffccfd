import QtQuick
import "../kit"

// Says on the village page why there is nothing to build. Its children stand under the words.
Section {
    property alias tag: words.tag
    default property alias content: column.data

    anchors.centerIn: parent
    width: 440
    height: column.height + 56

    Card {
        anchors.fill: parent
        radius: 28
    }
    Stack {
        id: column
        x: 24
        y: 24
        width: 392

        Picture {
            name: "map"
            size: 96
        }
        Body {
            id: words
        }
    }
}
