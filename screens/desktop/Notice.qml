import QtQuick
import Tollbrisk
import "../kit"

Item {
    id: root

    // As on a phone, a long notice shows only how it begins, and ends it between words.
    function gist(text) {
        const longest = 72;
        const line = text.replace(/\s+/g, " ").trim();
        if (line.length <= longest)
            return line;
        const cut = line.lastIndexOf(" ", longest);
        // A stop or a comma where it is cut gives way to the ellipsis, so that no run of dots is written.
        return line.slice(0, cut > longest / 2 ? cut : longest).trim().replace(/[.,;:،؛…]+$/, "") + "…";
    }

    // Over a dialog it keeps to a band that the dialog leaves free, as the game's own notice does.
    TapArea {
        x: 68
        y: App.dialogShown ? NoticeBand.top(height, 0) : 14
        width: 404
        height: toast.height
        path: ".openButton"

        Toast {
            id: toast

            x: 0
            y: 0
            width: parent.width
            text: title.text + "\n" + root.gist(body.text)
        }
        Link {
            id: title

            path: ".titleText"
        }
        Link {
            id: body

            path: ".bodyText"
        }
    }
}
