import QtQuick
import Tollbrisk
import "../../kit"

Surface {
    id: root

    width: 440
    height: 92
    radius: 12
    lip: 0
    tint: result.state === "win" ? "gold" : result.state === "lose" ? "night" : "blue"

    Link {
        id: result
        path: ".duelResultText"
    }
    Line {
        anchors.centerIn: parent

        Picture {
            size: 66
            name: result.state === "win" ? "trophy" : result.state === "lose" ? "icon/heart_broken" : "icon/handshake"
        }
        Title {
            width: Math.min(implicitWidth, 320)
            size: 30
            text: result.text
        }
    }
}
