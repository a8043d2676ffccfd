pragma Singleton
import QtQuick

// The colours and fonts of the whole game.
QtObject {
    readonly property color ink: "#3a1a2e"
    readonly property color brown: "#6b3a1e"
    readonly property color rust: "#a8440a"
    readonly property color forest: "#1c6a18"
    readonly property color gold: "#ffd028"
    readonly property color cream: "#fff6dc"
    readonly property color shadow: "#40200828"
    readonly property color dim: "#c0150828"
    readonly property color veil: "#f0150828"
    readonly property string titleFont: "Lemonada"
    readonly property string bodyFont: "Noto Sans"
    readonly property string arabicFont: "Noto Sans Arabic"
    readonly property var festive: ["red", "gold", "green", "blue", "purple", "orange", "teal", "pink"]
    readonly property var tints: ({
            "green": ["#a4ec3c", "#46b81e", "#23801c"],
            "blue": ["#5fd0ff", "#2088ee", "#1552b4"],
            "red": ["#ff7466", "#e82838", "#9c1230"],
            "gold": ["#ffe75c", "#ffac12", "#c46a08"],
            "orange": ["#ffb648", "#f97a16", "#b4480c"],
            "purple": ["#cf78ff", "#8f35e4", "#561ba4"],
            "pink": ["#ff96cc", "#f0449a", "#a81c68"],
            "teal": ["#58e8d0", "#14b0a8", "#0c7080"],
            "wood": ["#e09c50", "#b0662c", "#743a1a"],
            "night": ["#5c4a9c", "#382670", "#201448"],
            "grey": ["#cfcdd8", "#9c99ac", "#68647c"],
            "paper": ["#fffdf4", "#ffefc8", "#dcb070"]
        })

    // The light, main and dark tone of a tint: one of the names above, or any colour.
    function tones(tint) {
        const known = tints[tint] ?? [Qt.lighter(tint, 1.35), tint, Qt.darker(tint, 1.6)];
        return {
            "light": known[0],
            "main": known[1],
            "dark": known[2]
        };
    }

    // "coin" is short for "icon/coin".
    function art(name) {
        return name === "" || /[\/:]/.test(name) ? name : "icon/" + name;
    }
}
