import QtQuick
import "../kit"

Item {
    Toast {
        y: 130
        textPath: ".messageText"
    }
}
