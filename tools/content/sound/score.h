#pragma once

#include <string>
#include <vector>

#include "tools/content/sound/instruments.h"

namespace content {

/// One sounding note. Times are in seconds, pitches in semitones above A4.
struct Note {
    const Instrument* instrument;
    double start;
    double length;
    double pitch;
    /// Where the pitch has slid to by the note's end.
    double endPitch;
    double gain;
    /// The share of the note that is sent to the echo.
    double echo;
};

/// A sound or a piece of music, as notes.
struct Score {
    std::vector<Note> notes;
    /// The length of a loop; 0 for a sound that plays once.
    double loopSeconds = 0;
    double echoSeconds = 0;
    /// The loudest sample, as a share of full scale.
    double level = 0;
};

/// Reads the notation of docs/content.md. Throws with the file and line of a mistake.
Score ParseScore(const std::string& file, const std::string& text);

}  // namespace content
