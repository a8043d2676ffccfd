import QtQuick
import Tollbrisk

// Repeats its child for each row of a list, in `columns` (0 for one line). Paths in the child are relative to its row.
// It is as big as its rows; give it a smaller size and it scrolls.
Item {
    id: root

    property alias path: widget.path
    // Set it only for rows that have no list behind them.
    property int count: widget.count
    property int columns: 1
    property real spacing: 8
    property string emptyTag
    // Keeps the last row in view, as a chat does.
    property bool followsEnd: false
    // A row to bring into view.
    property int current: -1
    default property Component delegate

    function reveal() {
        const cell = repeater.itemAt(followsEnd ? repeater.count - 1 : current);
        if (!cell)
            return;
        const within = (wanted, room) => Math.max(0, Math.min(wanted, room));
        scroller.contentX = within(cell.x + (cell.width - width) / 2, scroller.contentWidth - width);
        const top = within(followsEnd ? grid.height : cell.y + (cell.height - height) / 2, grid.height - height);
        follow.stop();
        if (!followsEnd)
            return scroller.contentY = top;
        // A chat glides down to its newest row.
        follow.to = top;
        follow.start();
    }

    visible: widget.shown
    implicitWidth: count === 0 && emptyTag ? 300 : grid.width
    implicitHeight: count === 0 && emptyTag ? 90 : grid.height
    onCurrentChanged: reveal()

    Link {
        id: widget
    }
    NumberAnimation {
        id: follow

        target: scroller
        property: "contentY"
        duration: 400
        easing.type: Easing.OutCubic
    }
    Scroller {
        id: scroller

        anchors.fill: parent
        contentWidth: Math.max(width, grid.width)
        contentHeight: grid.height
        onContentWidthChanged: contentX = App.rightToLeft ? contentWidth - width : 0

        Grid {
            id: grid

            x: (scroller.contentWidth - width) / 2
            columns: root.columns > 0 ? root.columns : Math.max(1, root.count)
            spacing: root.spacing
            onPositioningComplete: Qt.callLater(root.reveal)

            Repeater {
                id: repeater

                model: root.path ? widget.rows : root.count

                Loader {
                    property int rowIndex: index

                    Scope.path: root.path ? widget.fullPath + "." + rowIndex : ""
                    sourceComponent: root.delegate
                    // A row that is being removed has the index -1, which must not reach its paths.
                    Component.onCompleted: rowIndex = index
                }
            }
        }
    }
    // Within the list's own place, so that it never runs over what stands beside the list.
    Body {
        anchors.centerIn: parent
        width: Math.max(root.width - 20, 0)
        visible: root.count === 0 && root.emptyTag !== ""
        tag: root.emptyTag
        light: true
    }
}
