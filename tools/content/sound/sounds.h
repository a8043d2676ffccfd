#pragma once

#include "tools/content/pipeline/content.h"

namespace content {

/// Reports the mistakes in the scores of content/sounds/.
void CheckScores(const Content& content, Problems& problems);

/// Adds sounds/NAME.wav to the package for each NAME.score. A sound is synthesised anew only when its score or the
/// synthesiser differs from what made the copy in the cache folder.
void AddSounds(Content& content, const fs::path& cache);

}  // namespace content
