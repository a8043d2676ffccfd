import QtQuick
import "../kit"

// A picture from the storage bucket, with a spinner while it is on its way. Give it a size and the group's `path`.
Item {
    id: root

    property string path

    Picture {
        anchors.fill: parent
        path: root.path + ".offerImage"
    }
    Section {
        anchors.fill: parent
        path: root.path + ".loading"

        Spinner {
            anchors.centerIn: parent
        }
    }
}
