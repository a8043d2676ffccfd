import QtQuick
import "../kit"

Item {
    width: 420
    height: 46

    BigButton {
        anchors.centerIn: parent
        width: 250
        height: 46
        size: 17
        path: ".openButton"
        tag: "deleteAccountTitle"
        icon: "icon/bin"
        tint: "night"
    }
}
