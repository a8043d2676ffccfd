import QtQuick
import Tollbrisk

// A row that centres its children on one line. With a `path` it is there while that panel is shown.
Row {
    id: root

    property alias path: widget.path

    visible: widget.shown
    spacing: 12
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i)
            children[i].anchors.verticalCenter = root.verticalCenter;
    }

    Link {
        id: widget
    }
}
