import QtQuick
import Tollbrisk

// A BoardView of the rules: the ranking in a hollow, and the player's own line under it.
Section {
    id: root

    width: 420
    height: 560

    Item {
        anchors.fill: parent
        Scope.path: root.widget.fullPath

        Link {
            id: scoreMark
            path: ".scoreIcon"
        }
        Inset {
            id: hollow
            width: parent.width
            height: parent.height - (own.visible ? own.height + 10 : 0)
            dark: true
        }
        Rows {
            anchors.fill: hollow
            anchors.margins: 8
            path: ".leadList"
            spacing: 6

            LeadRow {
                width: root.width - 28
                scoreIcon: scoreMark.picture
            }
        }
        Item {
            anchors.fill: parent
            Scope.path: ".meLead"

            LeadRow {
                id: own
                anchors.bottom: parent.bottom
                width: root.width
                scoreIcon: scoreMark.picture
            }
        }
        Spinner {
            id: spinner
            anchors.centerIn: hollow
            visible: root.widget.state === "loading"
        }
        // A wait that goes on says so, so that a slow network does not look like a broken board.
        Body {
            anchors.top: spinner.bottom
            anchors.topMargin: 18
            anchors.horizontalCenter: hollow.horizontalCenter
            width: root.width - 60
            tag: "boardStillLoading"
            light: true
            visible: spinner.visible && waited.done

            Timer {
                id: waited

                property bool done: false

                interval: 3000
                running: spinner.visible
                onRunningChanged: {
                    if (running)
                        done = false;
                }
                onTriggered: done = true
            }
        }
        Stack {
            readonly property bool failed: root.widget.state === "failed"

            anchors.centerIn: hollow
            width: root.width - 60
            visible: failed || root.widget.state === "empty"

            Picture {
                name: parent.failed ? "icon/antenna" : "medal_gold"
                size: Math.min(110, hollow.height / 4)
            }
            Body {
                tag: parent.failed ? "boardFailed" : "boardEmpty"
                light: true
            }
            BigButton {
                path: ".retryButton"
                tag: "retry"
            }
        }
    }
}
