import QtQuick
import Tollbrisk
import "../../kit"
import ".."

Sheet {
    titleTag: "wayTitle"
    tint: "orange"
    backdrop: "way/backdrop"
    helpPath: ".helpButton"

    Stack {
        id: header
        y: -6
        spacing: 8

        Line {
            spacing: 30

            Chip {
                width: 170
                path: ".seasonText"
                icon: "calendar"
            }
            Chip {
                width: 170
                path: ".endTimeText"
            }
        }
        Line {
            spacing: 4

            Bar {
                width: 400
                height: 38
                path: ".slider"
                icon: "way/chocolate"
                tint: "gold"
            }
            Milestone {
                id: counter
                path: ".counterText"
                tint: "green"
            }
        }
        Stack {
            path: ".endBox"

            Ribbon {
                width: 420
                tag: "wayComplete"
                tint: "green"
            }
        }
        LotteryTerms {
            width: 500
            path: ".ticketBox"
        }
        Line {
            spacing: 22

            Surface {
                width: 236
                height: 66
                tint: "blue"

                Title {
                    anchors.centerIn: parent
                    tag: "free"
                    size: 24
                }
            }
            Item {
                width: 236
                height: 66

                Surface {
                    anchors.fill: parent
                    visible: !pass.visible
                    tint: "gold"

                    Line {
                        anchors.centerIn: parent
                        spacing: 4

                        Picture {
                            name: "way/pass"
                            size: 54
                        }
                        Title {
                            width: 156
                            tag: "wayPass"
                            size: 22
                        }
                    }
                }
                BigButton {
                    id: pass
                    anchors.fill: parent
                    path: ".goldenVipButton"
                    tag: "wayPassGet"
                    icon: "way/pass"
                    size: 20
                }
            }
        }
    }
    Inset {
        id: hollow
        x: 14
        y: header.y + header.height + 8
        width: 512
        height: footer.y - y - 10
        dark: true
    }
    Rows {
        anchors.fill: hollow
        anchors.margins: 3
        path: ".wayItemList"
        spacing: 0
        current: counter.level - 1
        emptyTag: "afterTryDes2"

        TrackRow {
        }
    }
    BigButton {
        anchors.horizontalCenter: hollow.horizontalCenter
        anchors.bottom: hollow.bottom
        anchors.bottomMargin: 10
        path: ".rewardButton"
        tag: "collect"
        icon: "gift"
        width: 156
        height: 56
    }
    Line {
        id: footer
        anchors.horizontalCenter: parent.horizontalCenter
        y: 772

        IconButton {
            path: ".boardButton"
            icon: "trophy"
            size: 72
        }
        Item {
            width: 300
            height: 74

            BigButton {
                id: missions
                anchors.fill: parent
                path: ".missionButton"
                tag: "wayMissions"
                icon: "way/chocolate"
                tint: "purple"
                size: 23
            }
            SequentialAnimation on scale  {
                running: missions.widget.state === "calling"
                loops: Animation.Infinite

                NumberAnimation {
                    to: 1.05
                    duration: 450
                    easing.type: Easing.InOutSine
                }
                NumberAnimation {
                    to: 1
                    duration: 450
                    easing.type: Easing.InOutSine
                }
            }
        }
        IconButton {
            path: ".prizesButton"
            icon: "leagues/money"
            tint: "teal"
            size: 72
        }
    }
}
