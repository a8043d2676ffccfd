#pragma once

#include <span>

#include "tools/content/pipeline/content.h"
#include "tools/content/pipeline/problems.h"

namespace content {

/// One feature's share in the content. Either function may be null; an exception from one is reported as a problem.
struct Feature {
    const char* name;
    /// Adds what is too long or too regular to write by hand: bundles, files, tables and seed rows.
    void (*generate)(Content&);
    /// Checks the feature's tables and configuration rows, once all generators have run.
    void (*check)(const Content&, Problems&);
};

/// Reads the source folder, runs the features' generators, and checks the result.
Content Assemble(const fs::path& sourceFolder, std::span<const Feature> features, Problems& problems);

}  // namespace content
