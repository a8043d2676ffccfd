#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/content/features/features.h"
#include "tools/content/pipeline/output.h"

namespace {

using namespace content;

/// What the command line asks for.
struct Options {
    std::string root = ".";
    std::string share;
    std::string stamp;
    std::string csv = "LocalizedMergedOutput.csv";
};

/// Prints the problems, and tells whether there were any.
bool Report(const Problems& problems, const char* severity) {
    for (const auto& line : problems.Lines()) fmt::print(stderr, "{}: {}\n", severity, line);
    return !problems.Lines().empty();
}

void Pack(const Options& options, const Content& content) {
    WriteShare(options.share, content.Render(), content.SourceFolder() / "art");
    if (!options.stamp.empty()) WriteStamp(options.stamp, {content.SourceFolder()});
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Checks Tollbrisk's content and packs it for the game and the server.");
    app.add_option("--root", options.root, "The top of the project")->check(CLI::ExistingDirectory);
    app.require_subcommand(1);

    auto* pack = app.add_subcommand("pack", "Write the game's package, the storage bucket and the seeds");
    pack->add_option("--out", options.share, "The share folder to write into")->required();
    pack->add_option("--stamp", options.stamp, "Touch this file, and list the sources in STAMP.d");
    app.add_subcommand("check", "Check the content, and the names by which code and screens refer to it");
    auto* exportCsv = app.add_subcommand("export-csv", "Write all texts side by side, for translators");
    exportCsv->add_option("file", options.csv, "The file to write")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    Problems problems;
    Content content = Assemble(fs::path(options.root) / "content", Features(), problems);
    if (Report(problems, "error")) return EXIT_FAILURE;
    if (*pack) Pack(options, content);
    if (*exportCsv) WriteIfChanged(options.csv, content.texts.Csv());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
