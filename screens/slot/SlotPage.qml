import QtQuick
import Tollbrisk
import "../kit"
import "../shell"

// The page that players see most: the machine, its buttons, and the docks around them.
Section {
    width: 540
    height: 960

    Picture {
        width: 540
        height: 960
        name: "slot/backdrop"
    }
    Stack {
        x: 90
        y: 118
        width: 360
        spacing: 2
        // With every bar up, they shrink to stay clear of the machine.
        scale: Math.min(1, 136 / Math.max(1, height))
        transformOrigin: Item.Top

        Dock {
            path: ".eventBar"
        }
    }
    Machine {
        x: 50
        y: 250
        // It makes room once the columns of icons reach down beside it.
        scale: Math.max(leagueIcons.height, eventIcons.height) > 260 ? 0.89 : 1
    }
    IconColumn {
        id: leagueIcons
        anchors.left: parent.left
        path: ".leagueIcons"
    }
    IconColumn {
        id: eventIcons
        anchors.right: parent.right
        path: ".eventIcons"
    }
    Item {
        anchors.left: parent.left
        anchors.leftMargin: 4
        y: 780
        width: 140
        height: 170

        Dock {
            path: ".petSpot"
        }
    }
    Grid {
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.bottom: toVillage.top
        anchors.bottomMargin: 6
        columns: 2
        layoutDirection: Qt.RightToLeft

        Dock {
            path: ".cornerIcons"
        }
    }
    PageButton {
        id: toVillage

        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 858
        path: ".toVillageButton"
        icon: "icon/house"
        tag: "pageVillage"
        tint: "green"
    }
    IconButton {
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: 64
        size: 52
        path: ".dailySpinIcon"
        icon: "wheel/icon"
        tint: "purple"

        Badge {
            path: "MenuNotificationManager.dailyGiftNotify"
        }
    }
    BetButton {
        x: 190
        y: 762
    }
    SpinButton {
        x: 155
        y: 822
    }
    Hand {
        x: toVillage.x + 44
        y: 864
        turn: 180
        path: "HelpManager.swipeToVillagePop"
        tag: "helpVillageHand"
    }
    FlyIn {
        x: 270
        y: 510
        path: "Payout.itemSpawner"
        toPath: cue.state
        countAt: Qt.point(0, -40)
    }
}
