import QtQuick
import "../../kit"

// The red line under a field that did not pass its check.
Body {
    size: 18
    color: "#d0281e"
}
