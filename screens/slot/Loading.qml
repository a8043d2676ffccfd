import QtQuick
import Tollbrisk
import "../kit"

// The cover over the whole game while it waits for the server. It tells the notices where its card lies, as a dialog
// tells them where its frame lies, so that none of them drops onto it.
LoadingCover {
    id: root

    readonly property bool onTop: App.covering >= 0 && visible && !App.covered(widget.fullPath)
    function tellFrame() {
        if (onTop)
            App.dialogFrame = box;
    }

    path: "@"
    onOnTopChanged: tellFrame()
    onBoxChanged: tellFrame()
    Connections {
        target: App
        function onCoveringChanged() {
            root.tellFrame();
        }
    }
}
