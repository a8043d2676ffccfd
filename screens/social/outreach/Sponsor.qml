import QtQuick
import ".."
import "../../kit"

Dialog {
    titleTag: "sponsorTitle"
    tint: "gold"

    Emblem {
        name: "crown"
        height: 100
    }
    TapArea {
        path: ".profileButton"
        width: 120
        height: 120

        Avatar {
            size: 120
        }
    }
    Body {
        path: ".nameText"
        size: 24
    }
    Line {
        BigButton {
            width: 200
            path: ".instaButton"
            tag: "sponsorInsta"
            tint: "pink"
        }
        BigButton {
            width: 200
            path: ".telButton"
            tag: "sponsorTel"
            tint: "blue"
        }
    }
    Line {
        BigButton {
            width: 200
            path: ".instaPanelButton"
            tag: "sponsorSetId"
            tint: "pink"
        }
        BigButton {
            width: 200
            path: ".telPanelButton"
            tag: "sponsorSetId"
            tint: "blue"
        }
    }
}
