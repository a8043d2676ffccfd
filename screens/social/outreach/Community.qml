import QtQuick
import ".."
import "../../kit"

Dialog {
    titleTag: "menuSocial"
    tint: "teal"

    Emblem {
        name: "social/friends"
    }
    Body {
        tag: "socialText"
    }
    Rows {
        path: ".socialItemList"

        Section {
            path: "."
            width: 400
            height: visible ? 68 : 0

            BigButton {
                width: 400
                path: ".button"
                tint: ["pink", "blue", "purple"][rowIndex]
                icon: ["icon/camera", "icon/megaphone", "icon/globe"][rowIndex]
            }
        }
    }
    Grid {
        columns: 2
        spacing: 8

        BigButton {
            width: 196
            height: 58
            path: ".shareButton"
            tag: "socialShare"
            icon: "heart"
        }
        BigButton {
            width: 196
            height: 58
            path: ".mailButton"
            tag: "socialMail"
            icon: "social/letter"
            tint: "orange"
        }
        BigButton {
            width: 196
            height: 58
            path: ".sponsorButton"
            tag: "sponsorTitle"
            icon: "crown"
            tint: "orange"
        }
        BigButton {
            width: 196
            height: 58
            path: ".updateButton"
            tag: "socialUpdate"
            icon: "booster"
        }
    }
}
