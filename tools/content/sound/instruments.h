#pragma once

#include <string_view>
#include <vector>

namespace content {

/// One sine of a tone. Decays are the seconds in which a level falls to about a third; 0 holds the level.
struct Partial {
    double ratio;
    double gain;
    double decay;
};

/// A band of noise that follows the note's pitch, and so sweeps when the note slides.
struct Noise {
    double gain = 0;
    double decay = 0;
    double ratio = 1;
    /// From a whistle near 0.1 to a hiss near 2.
    double width = 1;
};

/// The recipe of a voice. Times are in seconds, pitches in semitones.
struct Instrument {
    std::string_view name;
    double attack = 0.002;
    /// How long the voice takes to die away after the note's end.
    double release = 0.1;
    double vibrato = 0;
    /// The voice starts this far from its pitch and falls onto it, as a struck skin does.
    double bend = 0;
    std::vector<Partial> partials;
    Noise noise;
};

/// Null for an unknown name.
const Instrument* FindInstrument(std::string_view name);

}  // namespace content
