import QtQuick
import "../../screens/kit"

// A dialog of an offer's size, whose title lies a little way down the page.
Dialog {
    titleTag: "offer"

    Item {
        width: 420
        height: 780
    }
}
