import QtQuick
import Tollbrisk

// Small white lettering with an outline, and the base of the other text styles.
Lettering {
    id: root

    property string tag
    property alias path: source.path
    readonly property alias widget: source

    visible: source.shown
    text: source.text || App.text(tag)
    size: 17
    outline: Math.max(2, size * 0.115)
    outlineColor: Theme.ink
    latinFont: Theme.titleFont
    arabicFont: Theme.arabicFont
    rightToLeft: App.rightToLeft

    Link {
        id: source
    }
}
