/*
 * Sorts each source file into the content by the first piece of its path, then lets the generators
 * add to it and the checks judge it. Each file, generator and feature check runs inside Attempt,
 * so one that throws becomes an entry in the problem list and the others still run. Generators
 * have to follow the files and the checks come last, because they judge the finished content. The
 * content is returned even when problems were found, so a caller must look at the list before
 * using it.
 */
#include "tools/content/pipeline/assemble.h"

#include <functional>
#include <stdexcept>

namespace content {
namespace {

// What the step added before it threw stays in the content.
void Attempt(const std::string& where, Problems& problems, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        problems.Add(where, error.what());
    }
}

/// A file of content/, by the pieces of its path there.
struct Source {
    /// Throws unless the file lies as deep as the pattern and has its extension, if it gives one.
    void Expect(const std::string& pattern) const {
        // "storage/FOLDER/TAG" has no extension, and every name ends with an empty text, so there
        // only the depth of three counts.
        const auto extension = fs::path(pattern).extension().string();
        if (Split(pattern, '/').size() != path.size() || !path.back().ends_with(extension)) {
            throw std::runtime_error("expected content/" + pattern);
        }
    }

    std::string where;
    std::vector<std::string> path;
    // Refers to the map entry that Assemble is looping over, so a Source must not outlive that
    // turn of the loop.
    const std::string& bytes;
};

void AddBundleSource(Content& content, const Source& source) {
    source.Expect("bundles/FOLDER/TAG/FILE");
    Bundle& bundle = content.StorageBundle(source.path[1], source.path[2]);
    const std::string& name = source.path[3];
    // A folder may hold "a.manifest.json" beside "manifest.json"; their slots are merged into one
    // manifest.
    if (name == "manifest.json" || name.ends_with(".manifest.json")) {
        bundle.SetSlots(source.bytes);
    } else if (name == "shipped") {
        // A marker file: its being there is what counts, and its bytes are ignored.
        bundle.shipped = true;
    } else {
        bundle.AddFile(name, source.bytes);
    }
}

void AddSeedSource(Content& content, const Source& source) {
    source.Expect("seed/SET/NN_NAME.sql");
    const std::string& set = source.path[1];
    if (set != "content" && set != "rivals") throw std::runtime_error("seeds lie in seed/content or seed/rivals");
    content.AddSeed(set == "content" ? Seeds::Content : Seeds::Rivals, source.path[2], source.bytes);
}

/// The art is linked and the sounds are synthesised elsewhere; any other folder belongs to a generator.
void AddSource(Content& content, const std::string& path, const Source& source, Problems& problems) {
    const std::string& folder = source.path[0];
    if (folder == "texts") {
        source.Expect("texts/FEATURE.tsv");
        content.texts.AddTable(source.where, source.bytes, problems);
    } else if (folder == "config") {
        source.Expect("config/FEATURE.json");
        for (auto& row : ParseConfig(source.where, source.bytes, problems)) content.configRows.push_back(row);
    } else if (folder == "storage") {
        source.Expect("storage/FOLDER/TAG");
        content.AddStorageFile(source.path[1], source.path[2], source.bytes);
    } else if (folder == "bundles") {
        AddBundleSource(content, source);
    } else if (folder == "seed") {
        // A loose file such as "notes.md" matches no branch and is passed over without a problem.
        AddSeedSource(content, source);
    } else if (folder == "files" || path == "settings.json") {
        content.AddPackageFile(path, source.bytes);
    }
}

}  // namespace

Content Assemble(const fs::path& sourceFolder, std::span<const Feature> features, Problems& problems) {
    Content content(sourceFolder);
    content.TextAssets();  // The game asks for this bundle even when no feature fills a slot of it.
    for (const auto& file : ReadFolder(sourceFolder)) {
        const Source source{"content/" + file.first, Split(file.first, '/'), file.second};
        Attempt(source.where, problems, [&] { AddSource(content, file.first, source, problems); });
    }
    for (const Feature& feature : features) {
        // Runs in the order of the span, so a generator sees what earlier ones added but not what
        // later ones will.
        if (feature.generate) Attempt(feature.name, problems, [&] { feature.generate(content); });
    }
    content.Check(problems);
    for (const Feature& feature : features) {
        if (feature.check) Attempt(feature.name, problems, [&] { feature.check(content, problems); });
    }
    return content;
}

}  // namespace content
