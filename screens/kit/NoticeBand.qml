pragma Singleton
import QtQuick
import Tollbrisk

// Where a notice lies while a dialog is open. A dialog keeps its title and close at the top of its frame, and its most
// wanted lines at the foot: the player's own row on a board, a claim, a buy. So a notice takes a band of the page that
// the frame leaves free, below it or above it, and over a frame that fills the page it lies across the middle, over
// what scrolls.
QtObject {
    // The top of a notice of that height. `place` counts the notices that may be up at once, 0 for the first, so that
    // each has a band of its own while there is room for it; past that it shares the last of a free band.
    function top(height, place) {
        const page = 960;
        const margin = 12;
        const slot = height + margin;
        const frame = App.dialogFrame;
        const bottom = frame.y + frame.height;
        const below = Math.max(0, Math.floor((page - bottom - margin) / slot));
        const above = Math.max(0, Math.floor((frame.y - margin) / slot));
        if (place < below)
            return bottom + margin + place * slot;
        if (place - below < above)
            return frame.y - (place - below + 1) * slot;
        if (below > 0)
            return bottom + margin + (below - 1) * slot;
        if (above > 0)
            return frame.y - above * slot;
        return frame.y + frame.height / 2 - height / 2 + place * slot;
    }
}
