import QtQuick
import Tollbrisk

// A column that centres its children. With a `path` it is there while that panel is shown.
Column {
    id: root

    property alias path: widget.path

    visible: widget.shown
    width: parent ? parent.width : 0
    spacing: 14
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i)
            children[i].anchors.horizontalCenter = root.horizontalCenter;
    }

    Link {
        id: widget
    }
}
