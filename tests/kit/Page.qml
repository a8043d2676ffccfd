import QtQuick
import "../../screens/kit"

// A whole page, whose title and close lie at the top, and a line or two of words under the title, as a board has.
Sheet {
    titleTag: "rules"

    Body {
        objectName: "lead"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 360
        height: 104
        text: "Each star of a new card scores 10, a set 1.000 and the full album 10.000."
    }
}
