// Plays one scenario against the real backend, and exits with 1 at the first step that fails.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/drive/verbs.h"

namespace {

bool Play(const std::string& file, drive::Options options) {
    const std::vector<drive::Step> steps = drive::ReadScript(file);
    // Needed before the world is made, since its constructor hands this on to the screens; the
    // whole script is therefore searched for a shot first.
    options.lookedAt = std::any_of(steps.begin(), steps.end(), [](const auto& step) { return step.verb == "shot"; });
    drive::World world(std::move(options));
    for (const drive::Step& step : steps) {
        try {
            Perform(world, step);
        } catch (const std::exception& error) {
            fmt::print("{}: FAILED: {}\n    {}\n", step.where, step.line, error.what());
            // The world still stands here, so the log and the controls are shown as the failed
            // step left them.
            Explain(world);
            return false;
        }
    }
    fmt::print("{}: passed\n", file);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    drive::Options options;
    CLI::App command("Plays a scenario against the real backend.");
    command.add_option("scenario", file)->required();
    command.add_flag("--screens", options.screens, "Play through the real screens");
    command.add_option("--language", options.language)->check(CLI::IsMember({"fa", "en", "ar"}));
    command.add_option("--gallery", options.gallery, "Save a picture of each screen that opens into this folder");
    // Returns from main with the parser's own exit code when the arguments are wrong or only help
    // was asked for.
    CLI11_PARSE(command, argc, argv);

    try {
        return Play(file, std::move(options)) ? 0 : 1;
    } catch (const std::exception& error) {
        // Reached by errors that belong to no step, such as those from reading the script or
        // setting up the world.
        fmt::print("{}: FAILED: {}\n", file, error.what());
        return 1;
    }
}
