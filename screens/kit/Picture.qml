import QtQuick
import Tollbrisk

// A picture by `name` ("coin", "chest/red"), or the one that the rules put at `path`.
Image {
    id: root

    property string name
    property alias path: widget.path
    property real size: 64
    // "grey", "blur" or none.
    property string effect
    // A frame or a ring, empty in its middle, through which what lies below it shows.
    property bool seeThrough: false
    readonly property string shownName: Theme.art(widget.picture || name)

    visible: widget.shown
    width: size
    height: size
    source: shownName && width > 0 && height > 0 ? App.picture(shownName, effect) : ""
    // Small pictures are drawn finer than the page, because they turn and grow. In one binding with the size, so that
    // no picture is drawn at a size that was never meant.
    sourceSize: {
        const density = Math.max(App.pixelScale, width > 300 ? 1 : 2);
        return Qt.size(Math.ceil(Math.max(1, width) * density), Math.ceil(Math.max(1, height) * density));
    }
    fillMode: Image.PreserveAspectFit

    Link {
        id: widget
    }
}
