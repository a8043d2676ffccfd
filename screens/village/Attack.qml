import QtQuick
import Tollbrisk
import "../kit"

// Crosshairs on the buildings, and the blow that follows.
Item {
    width: 540
    height: 960

    Section {
        anchors.fill: parent
        path: ".aiming"

        Title {
            x: 20
            y: 126
            width: 500
            tag: "attackChoose"
        }
        Link {
            id: aims
            path: ".aims"
        }
        Repeater {
            model: aims.count

            Moved {
                Scope.path: aims.fullPath + "." + index
                path: ".place"

                TapArea {
                    id: aim

                    x: -56
                    y: -56
                    width: 112
                    height: 112
                    path: ".attackButton"

                    Picture {
                        id: sight

                        property real beat

                        size: 112
                        name: "strikes/crosshair"
                        rotation: 90 * beat
                        scale: 0.9 + 0.1 * Math.cos(beat * 2 * Math.PI)

                        NumberAnimation on beat  {
                            running: sight.visible
                            from: 0
                            to: 1
                            duration: 1300
                            loops: Animation.Infinite
                        }
                    }
                }
            }
        }
        Line {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 872

            BigButton {
                path: ".revengeButton"
                tag: "attackRevenge"
                icon: "attack"
                tint: "red"
            }
            BigButton {
                path: ".friendsButton"
                tag: "attackFriends"
                icon: "heart"
                tint: "blue"
            }
        }
        Moved {
            path: ".attackHelp"

            Hand {
            }
        }
    }
    Link {
        id: plan
        path: ".attackPlan"
    }
    Moved {
        path: ".attackPlan"

        HammerBlow {
            pageX: plan.x
        }
    }
}
