#pragma once

#include "tools/content/pipeline/content.h"

namespace content {

/// Composes the village bundles and map packs from content/villages/, and lists them in the table `bundle_data`.
void GenerateVillages(Content& content);

}  // namespace content
