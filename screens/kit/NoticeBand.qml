pragma Singleton
import QtQuick
import Tollbrisk

// Where a notice lies while a dialog is open. A dialog keeps its title and close at the top of its frame, and its most
// wanted lines at the foot: the player's own row on a board, a claim, a buy. So a notice takes a band of the page that
// the frame leaves free, below it or above it, and over a frame that fills the page it lies across the middle, over
// what scrolls.
QtObject {
    // The top of a notice of that height. `place` counts the notices that may be up at once, 0 for the first, so that
    // each has a band of its own.
    function top(height, place) {
        const page = 960;
        const margin = 12;
        const frame = App.dialogFrame;
        const below = page - frame.y - frame.height;
        const above = frame.y;
        const shift = place * (height + margin);
        if (below >= (place + 1) * (height + margin) + margin)
            return frame.y + frame.height + margin + shift;
        if (above >= (place + 1) * (height + margin) + margin)
            return above - (place + 1) * (height + margin);
        return frame.y + frame.height / 2 - height / 2 + shift;
    }
}
