import QtQuick
import QtQuick.Shapes
import Tollbrisk

// A prize wheel with a segment for each row of the list at `path`, turned by the motion at `turnPath`.
// Segments follow each other clockwise, and number i of n is under the pointer at a turn of -360 * i / n.
Item {
    id: root

    property alias path: list.path
    property alias turnPath: motion.path
    // The names of a row's picture and label.
    property string iconField: "icon"
    property string textField: "text"
    // Fixed segments, each { icon, text }, for a wheel without a list.
    property var segments: []
    property var tints: Theme.festive
    property string hubIcon: "star"
    property string rim: "kit/wheel_rim"
    property real size: 420
    readonly property int slices: segments.length || list.count
    readonly property real step: 360 / Math.max(1, slices)
    readonly property real reach: size * 0.435

    function field(index, name) {
        return path && name && index >= 0 ? list.fullPath + "." + index + "." + name : "";
    }

    function segment(index) {
        return segments[index] || {};
    }

    // A half turn for what segment `index` would show upside down, turned by `turn` within it, so that the amounts
    // and prizes of the lower half read as well as those of the upper half, however the wheel stands.
    function upright(index, turn) {
        const angle = ((motion.turn + index * step + turn) % 360 + 360) % 360;
        return angle > 90 && angle < 270 ? 180 : 0;
    }

    function tintOf(index) {
        const meetsFirst = index > 0 && index === slices - 1 && index % tints.length === 0;
        return tints[(meetsFirst ? 1 : Math.max(0, index)) % tints.length];
    }

    width: size
    height: size

    Link {
        id: list
    }
    Link {
        id: motion
    }
    Rectangle {
        y: 8
        width: root.size
        height: width
        radius: width / 2
        color: Theme.shadow
    }
    Item {
        anchors.centerIn: parent
        rotation: motion.turn

        Repeater {
            model: root.slices

            Item {
                rotation: index * root.step

                Shape {
                    ShapePath {
                        strokeWidth: -1
                        fillGradient: RadialGradient {
                            centerRadius: root.reach

                            GradientStop {
                                position: 0.15
                                color: Theme.tones(root.tintOf(index)).dark
                            }
                            GradientStop {
                                position: 0.5
                                color: Theme.tones(root.tintOf(index)).main
                            }
                            GradientStop {
                                position: 1
                                color: Theme.tones(root.tintOf(index)).light
                            }
                        }

                        PathAngleArc {
                            moveToStart: false
                            radiusX: root.reach + 4
                            radiusY: radiusX
                            startAngle: -90 - root.step / 2
                            sweepAngle: root.step
                        }
                        PathLine {
                        }
                    }
                }
                Picture {
                    id: prize

                    x: -width / 2
                    y: -root.reach * 0.93
                    size: root.reach * Math.min(0.33, 3.6 / root.slices)
                    rotation: root.upright(index, 0)
                    path: root.field(index, root.iconField)
                    name: root.segment(index).icon || ""
                }
                Caption {
                    // Between narrow segments the amount runs along the radius.
                    readonly property bool radial: root.slices > 8

                    x: -width / 2
                    y: prize.y + (prize.shownName ? prize.height : 0) + (radial ? width / 2 - height / 2 : 0)
                    rotation: (radial ? 90 : 0) + root.upright(index, radial ? 90 : 0)
                    width: root.reach * (radial ? 0.38 : 3.3 / Math.max(5, root.slices))
                    size: root.size * (prize.shownName ? 0.045 : 0.06)
                    path: root.field(index, root.textField)
                    text: root.segment(index).text || widget.text
                }
            }
        }
        Repeater {
            model: root.slices

            Rectangle {
                x: -2
                width: 4
                height: root.reach + 2
                color: Theme.cream
                antialiasing: true
                transformOrigin: Item.Top
                rotation: 180 + (index + 0.5) * root.step
            }
        }
    }
    Picture {
        anchors.fill: parent
        name: root.rim
        seeThrough: true
    }
    Picture {
        anchors.centerIn: parent
        name: root.hubIcon
        size: root.size * 0.12
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -root.size * 0.06
        name: "kit/pointer"
        size: root.size * 0.17
        // Each passing spoke flicks the pointer aside.
        rotation: -18 * Math.max(0, 1 - 5 * (((motion.turn / root.step + 0.5) % 1 + 1) % 1))
    }
}
