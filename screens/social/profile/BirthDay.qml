import QtQuick
import Tollbrisk
import "../../kit"

Dialog {
    titleTag: "birthDateTitle"
    tint: "pink"
    frameWidth: 460

    Picture {
        size: 100
        name: "icon/cake"
    }
    // The date is kept in the Persian calendar, which a player of another language is told, with the year of their
    // own calendar in which most of it falls.
    Body {
        width: 380
        tag: "birthDateCalendar"
    }
    Row {
        spacing: 12

        Repeater {
            model: [[".day", "birthDateDay"], [".month", "birthDateMonth"], [".year", "birthDateYear"]]

            Stack {
                Scope.path: "BirthDayManager" + modelData[0]
                width: 116
                spacing: 6

                Body {
                    tag: modelData[1]
                }
                BigButton {
                    width: 100
                    height: 52
                    size: 26
                    path: ".next"
                    text: "+"
                    tint: "blue"
                }
                Inset {
                    width: 116
                    height: 60

                    Figure {
                        anchors.fill: parent
                        path: ".text"
                    }
                }
                BigButton {
                    width: 100
                    height: 52
                    size: 26
                    path: ".previous"
                    text: "−"
                    tint: "blue"
                }
                Body {
                    width: 116
                    visible: modelData[0] === ".year" && App.language !== "fa" && Number(shown.text) > 1000
                    text: "≈ " + (Number(shown.text) + 621)
                    opacity: 0.75

                    Link {
                        id: shown
                        path: ".text"
                    }
                }
            }
        }
    }
    BigButton {
        path: ".saveButton"
        tag: "confirm"
    }
}
