import QtQuick
import Tollbrisk
import "../kit"
import "../leagues"

// A side league's front page: its prizes, its time and the way in.
Sheet {
    titlePath: ".theme.title"
    tint: look.tint
    backdrop: look.backdrop
    helpPath: ".helpButtonPromote"

    LeagueLook {
        id: look
    }
    Emblem {
        x: 165
        y: 6
        size: 210
        name: look.emblem
    }
    Chip {
        x: 195
        y: 200
        width: 150
        icon: ""
        path: ".bucketIdText"
    }
    Podium {
        x: 30
        y: 262
        width: 480
        path: ".podium"
    }
    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 538
        height: 42

        Caption {
            path: ".startTimeTileBox"
            tag: "leaguePanelRewTitle4"
            size: 19
        }
        Caption {
            path: ".endTimeBox"
            tag: "leaguePanelRewTitle5"
            size: 19
        }
        Chip {
            width: 250
            height: 38
            path: ".timerText"
        }
    }
    Body {
        x: 24
        y: 584
        width: 492
        height: 54
        size: 16
        light: true
        color: "#ffe08a"
        path: ".limitedText"
    }
    Link {
        id: coming
        path: ".startTimeTileBox"
    }
    Body {
        x: 50
        y: 644
        width: 440
        height: 150
        light: true
        path: ".theme.help"
        visible: coming.shown
    }
    Stack {
        y: 644
        spacing: 6
        path: ".freeButtonBox"

        BigButton {
            width: 300
            height: 84
            path: ".freeButton"
            tag: "sidePlayFree"
        }
        Caption {
            width: 480
            path: ".timeWaitText"
        }
    }
    Stack {
        y: 644
        spacing: 6
        path: ".tokenButtonBox"

        BigButton {
            width: 300
            height: 84
            path: ".tokenButton"
            icon: "token"
            tint: "gold"
            text: App.text("sidePlayFor").replace("{0}", price.text)
        }
        Line {
            Caption {
                tag: "sideNextFree"
            }
            Chip {
                path: ".nextTimeFreeText"
            }
        }
    }
    Link {
        id: price
        path: ".tokenEnterText"
    }
    BigButton {
        x: 150
        y: 782
        width: 240
        height: 58
        path: ".leaderBoardButtonPromote"
        tag: "leaderboard"
        icon: "trophy"
        tint: "blue"
    }
    Section {
        x: 384
        y: 650
        path: ".helpTouch"

        Picture {
            name: "hand"
            size: 80

            SequentialAnimation on y  {
                loops: Animation.Infinite
                NumberAnimation {
                    to: 16
                    duration: 450
                }
                NumberAnimation {
                    to: 0
                    duration: 450
                }
            }
        }
    }
}
