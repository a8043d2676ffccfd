import QtQuick
import "../kit"

SideIcon {
    path: ".openButton"
    icon: "offer/seal"
    tint: "green"
    timePath: ".timerText"
    badgePath: ".guaranteeNotifyIcon"
}
