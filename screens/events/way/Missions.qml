import QtQuick
import Tollbrisk
import "../../kit"

Sheet {
    titleTag: "wayMissions"
    tint: "orange"
    backdrop: "way/backdrop"

    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Caption {
            tag: "wayToday"
        }
        Chip {
            width: 104
            path: ".scoreDayText"
            icon: "way/chocolate"
        }
        Caption {
            tag: "wayNextDay"
        }
        Chip {
            path: ".timerTextMission"
        }
    }
    Inset {
        id: hollow
        x: 12
        y: 48
        width: 516
        height: 796
        dark: true
    }
    Rows {
        anchors.fill: hollow
        anchors.margins: 8
        path: ".missionItemList"
        emptyTag: "afterTryDes2"

        MissionRow {
        }
    }
}
