import QtQuick
import "../kit"

Splash {
    Plate {
        x: 30
        y: 778
        width: 480
        height: 70
        radius: 22
        edge: "#60ffffff"
        gradient: Shade {
            from: "#b0321668"
            to: "#b01c0b40"
        }

        Picture {
            id: bulb
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            size: 42
            name: "icon/bulb"
        }
        Body {
            anchors.left: bulb.right
            anchors.right: parent.right
            anchors.margins: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 62
            path: ".helpText"
            size: 18
            light: true
        }
    }
    Bar {
        x: 50
        y: 862
        width: 440
        height: 36
        path: ".loaderSlider"
        text: Math.round(value * 100) + "%"
        icon: "elixir"
        tint: "gold"
    }
    Caption {
        x: 30
        y: 899
        width: 480
        height: 32
        path: ".loadingText"
        size: 17
    }
    Line {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 4
        opacity: 0.7

        Caption {
            tag: "loaderVersion"
            size: 11
        }
        Caption {
            path: ".versionText"
            size: 11
        }
    }
    Caption {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        opacity: 0.7
        path: ".saveIdeText"
        latinFont: Theme.bodyFont
        size: 11
    }
}
