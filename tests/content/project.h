/*
 * Writes given sources into a fresh temporary folder, then loads and packs them there as the real
 * content is, and removes the folder at the end.
 */
#pragma once

#include <cstdlib>

#include "tools/content/features/features.h"
#include "tools/content/pipeline/output.h"

namespace content {

/// A small project in a temporary folder.
class Project {
public:
    // mkdtemp replaces the six X in place, so the name must be a writable string.
    explicit Project(const Files& files) {
        std::string name = fs::temp_directory_path() / "tollbrisk-content-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        root = name;
        for (const auto& [path, bytes] : files) WriteIfChanged(root / path, bytes);
    }
    // A copy's destructor would remove the folder under the other.
    Project(const Project&) = delete;
    ~Project() { fs::remove_all(root); }

    Content Load(const std::vector<Feature>& features = {}) { return Assemble(root / "content", features, problems); }
    void Pack(const Content& content) const { WriteShare(root / "share", content.Render(), root / "content/art"); }

    fs::path root;
    // Gathers over repeated loads; Load does not clear it.
    Problems problems;
};

}  // namespace content
