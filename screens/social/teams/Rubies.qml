import QtQuick
import "../../kit"

RewardPopup {
    icon: "ruby"
    textPath: ".rubeGetCountTextFade"

    Line {
        Caption {
            size: 20
            tag: "teamMineWorth"
        }
        Figure {
            size: 22
            path: ".gemFadeText"
        }
    }
    BigButton {
        path: "@.close"
        tag: "collect"
    }
}
