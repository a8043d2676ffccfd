/*
 * Reads the command line, assembles the content and runs the chosen subcommand. Assembly gathers
 * problems in one list, and if there are any, the program prints them and stops before it checks
 * references, packs or exports. Results go out through the exit code, and messages go to the error
 * stream.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/content/features/features.h"
#include "tools/content/pipeline/output.h"
#include "tools/content/pipeline/references.h"
#include "tools/content/sound/sounds.h"

namespace {

using namespace content;

/// What the command line asks for.
struct Options {
    std::string root = ".";
    std::string share;
    std::string stamp;
    std::string cache;
    std::string csv = "LocalizedMergedOutput.csv";
};

/// Prints the problems, and tells whether there were any.
bool Report(const Problems& problems, const char* severity) {
    for (const auto& line : problems.Lines()) fmt::print(stderr, "{}: {}\n", severity, line);
    return !problems.Lines().empty();
}

/// Tells whether the code names anything that the content lacks.
bool ReportReferences(const Options& options, const Content& content, const char* severity) {
    Problems problems;
    CheckReferences(options.root, content, problems);
    return Report(problems, severity);
}

void Pack(const Options& options, Content& content) {
    const fs::path share = options.share;
    // Sounds join the content before Render is called for the share. Without --cache they are kept
    // in .sound-cache inside the share folder.
    AddSounds(content, options.cache.empty() ? share / ".sound-cache" : fs::path(options.cache));
    WriteShare(share, content.Render(), content.SourceFolder() / "art");

    // A screen may be tried out before its texts are written, so these do not stop the build.
    ReportReferences(options, content, "warning");

    // The stamp comes last, so an exception in an earlier step leaves it unwritten and the build
    // does not take the pack for finished.
    if (options.stamp.empty()) return;
    std::vector<fs::path> watched = {content.SourceFolder()};
    // The folders of code that refer to the content are watched too, along with the content
    // itself.
    for (const char* folder : kReferringFolders) watched.push_back(fs::path(options.root) / folder);
    WriteStamp(options.stamp, watched);
}

}  // namespace

// The try covers the whole body, so a standard exception from any step ends as one error line and
// a failing exit code.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Checks Tollbrisk's content and packs it for the game and the server.");
    app.add_option("--root", options.root, "The top of the project")->check(CLI::ExistingDirectory);
    // Exactly one subcommand must be given, so only one of the branches at the end runs.
    app.require_subcommand(1);

    auto* pack = app.add_subcommand("pack", "Write the game's package, the storage bucket and the seeds");
    pack->add_option("--out", options.share, "The share folder to write into")->required();
    pack->add_option("--stamp", options.stamp, "Touch this file, and list the sources in STAMP.d");
    pack->add_option("--cache", options.cache, "The folder that keeps synthesised sounds between runs");
    auto* check = app.add_subcommand("check", "Check the content, and the names by which code and screens refer to it");
    auto* exportCsv = app.add_subcommand("export-csv", "Write all texts side by side, for translators");
    exportCsv->add_option("file", options.csv, "The file to write")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    Problems problems;
    Content content = Assemble(fs::path(options.root) / "content", Features(), problems);
    if (Report(problems, "error")) return EXIT_FAILURE;
    // The same references that only warn in a pack make a check fail.
    if (*check && ReportReferences(options, content, "error")) return EXIT_FAILURE;
    if (*pack) Pack(options, content);
    if (*exportCsv) WriteIfChanged(options.csv, content.texts.Csv());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
