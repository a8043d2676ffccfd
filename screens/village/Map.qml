import QtQuick
import Tollbrisk
import "../kit"

// All villages on their way through the sea. Only the pictures near the window are drawn.
Item {
    Rectangle {
        anchors.fill: parent
        color: "#2f9fe0"
    }
    Scroller {
        id: sea

        function near(item) {
            return item.y + item.height > contentY - 200 && item.y < contentY + height + 200;
        }

        function reveal() {
            contentY = Math.max(0, Math.min(whole.y - target.y - 420, whole.y - 960));
        }

        width: 540
        height: 960
        contentHeight: whole.y
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Component.onCompleted: reveal()

        Link {
            id: whole
            path: ".contentRect"
        }
        Link {
            id: target
            path: ".scrollRect"
        }
        Link {
            id: strips
            path: ".strips"
        }
        Link {
            id: icons
            path: ".mapIconList"
        }
        Link {
            id: ownAvatar
            path: ".ownAvatar"
        }
        Item {
            y: whole.y - target.y
            onYChanged: sea.reveal()
        }
        Repeater {
            model: strips.count

            Picture {
                id: strip
                Scope.path: strips.fullPath + "." + index
                y: whole.y - stripPlace.y
                width: 540
                height: 801
                fillMode: Image.Stretch
                name: stripPlace.y > 0 && sea.near(strip) ? stripImage.picture : ""

                Link {
                    id: stripPlace
                    path: ".place"
                }
                Link {
                    id: stripImage
                    path: ".image"
                }
            }
        }
        Repeater {
            model: icons.count

            MapIcon {
                id: icon
                Scope.path: icons.fullPath + "." + index
                mapHeight: whole.y
                drawn: sea.near(icon)
                avatar: ownAvatar.picture
            }
        }
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 300
        tag: "villageMap"
    }
    LoadingCover {
        path: ".mapLoadingPanel"
    }
    IconButton {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 22
        path: "@.close"
        icon: "close"
        tint: "red"
    }
}
