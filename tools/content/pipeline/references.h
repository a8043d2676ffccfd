#pragma once

#include "tools/content/pipeline/content.h"

namespace content {

/// The folders of the project whose code names texts, pictures and sounds.
inline constexpr const char* kReferringFolders[] = {"game", "screens"};

/// Reports each text, picture and sound that the code names by a whole literal and the content lacks, and each emoji
/// that it names as a picture.
/// Names that are put together at run time cannot be checked.
void CheckReferences(const fs::path& root, const Content& content, Problems& problems);

}  // namespace content
