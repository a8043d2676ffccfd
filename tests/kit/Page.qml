import QtQuick
import "../../screens/kit"

// A whole page, whose title and close lie at the top.
Sheet {
    titleTag: "rules"
}
