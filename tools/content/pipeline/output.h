#pragma once

#include <vector>

#include "tools/content/pipeline/files.h"

namespace content {

/// Makes package/, storage/ and seed/ of the share folder hold exactly these files and a link to the art.
/// Only what differs is written.
void WriteShare(const fs::path& share, const Files& files, const fs::path& artFolder);

/// Touches the stamp, and lists beside it in STAMP.d everything below the folders, for the build to watch.
void WriteStamp(const fs::path& stamp, const std::vector<fs::path>& folders);

}  // namespace content
