import QtQuick

// Pops its `target` up with a little overshoot each time that it appears.
NumberAnimation {
    running: target.visible
    property: "scale"
    from: 0.6
    to: 1
    duration: 260
    easing.type: Easing.OutBack
    alwaysRunToEnd: true
}
