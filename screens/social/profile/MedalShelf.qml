import QtQuick
import "../../kit"

Inset {
    property alias path: rows.path

    width: 420
    height: rows.height + 16

    Rows {
        id: rows
        anchors.centerIn: parent
        columns: 6
        spacing: 2

        Medal {
        }
    }
}
