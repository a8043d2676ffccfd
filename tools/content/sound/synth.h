#pragma once

#include <string>
#include <vector>

#include "tools/content/sound/score.h"

namespace content {

inline constexpr int kSampleRate = 44100;

/// Plays the score into mono samples whose peak is the score's level. What rings on past the end of a loop is heard
/// at its start, so the loop has no seam; any other sound ends in silence.
std::vector<float> Synthesise(const Score& score);

/// The samples as a 16-bit WAV file.
std::string EncodeWav(const std::vector<float>& samples);

}  // namespace content
