// The fault matrix: every request that the scenarios send and that may change something on the server is spoiled in
// each way in turn, and the game must come out as it would have without the fault, in its save and on the server.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>

#include "engine/files.h"
#include "game/core/backend/letter_kinds.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"
#include "tools/faults/matrix.h"

namespace {

/// Requests of the catalogue that no scenario needs to send, and why.
struct Exemption {
    const char* path;
    const char* reason;
};
// Consulted only for a writing path that no scenario got through to the gateway, so an entry whose
// path is sent has no effect. An exempt path is printed with its reason and does not count as
// uncovered.
constexpr std::array exemptions{
    Exemption{"/function/friendships_send_request", "no screen calls the friendship functions, so no player sends it"},
    Exemption{"/function/friendships_cancel_request",
              "no screen calls the friendship functions, so no player sends it"},
    Exemption{"/function/friendships_remove_friend", "no screen calls the friendship functions, so no player sends it"},
    Exemption{"/function/friendships_block_user", "no screen calls the friendship functions, so no player sends it"},
    Exemption{"/function/friendships_unblock_user", "no screen calls the friendship functions, so no player sends it"},
};

/// Kinds of letter that no scenario needs to post, and why.
struct KindExemption {
    std::string_view kind;
    const char* reason;
};
constexpr std::array kindExemptions{
    KindExemption{"friendship", "no screen calls the friendship functions, so no player sends it"},
    KindExemption{"userMessage", "no screen sends a private message to another player"},
};

// Writes a request as six fields parted by tabs, which `SendingOf` reads back by position, so the
// two change together. Step 3 of player p to /function/f, settled and arrived, with no kind,
// becomes 3, p, /function/f, 1, 1 and -. The dash keeps the last field from being empty.
std::string Line(const faults::Sending& sending) {
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}", sending.step, sending.player, sending.path, sending.settled ? 1 : 0,
                       sending.arrived ? 1 : 0, sending.kind.empty() ? "-" : sending.kind);
}

faults::Sending SendingOf(const std::string& line) {
    const std::vector<std::string> parts = game::Split(line, "\t");
    // The count is checked before any field is indexed. A tab inside a player or path would give a
    // seventh field and be refused here too.
    if (parts.size() != 6) throw std::runtime_error("not a recorded request: " + line);
    return {static_cast<size_t>(game::Parse<int64_t>(parts[0])),
            parts[1],
            parts[2],
            parts[3] == "1",
            parts[4] == "1",
            parts[5] == "-" ? "" : parts[5]};
}

// An unknown name throws, which `main` turns into an ERROR line. No names at all stand for the
// nine of `allFaults`, which leaves out `KillAnswered` and `KillAfter`, since those are no faults.
std::vector<faults::Fault> FaultsNamed(const std::vector<std::string>& names) {
    std::vector<faults::Fault> chosen;
    for (const std::string& name : names) {
        const auto fault = faults::FaultNamed(name);
        if (!fault) throw CLI::ValidationError("--faults", "no fault " + name);
        chosen.push_back(*fault);
    }
    return names.empty() ? std::vector(faults::allFaults.begin(), faults::allFaults.end()) : chosen;
}

int Record(const std::string& file) {
    for (const faults::Sending& sending : faults::Record(file)) fmt::print("{}\n", Line(sending));
    return 0;
}

// Returns 0 even when a fault changes the end state: the verdict travels in the printed lines, and
// another status is left for trials that could not run, for which `RunAll` adds an ERROR line.
int TryOne(const std::string& file, const std::string& recorded, const std::vector<std::string>& faultNames,
           const std::filesystem::path& finds, bool withoutIds) {
    const faults::Sending sending = SendingOf(recorded);
    const faults::Trial trial = faults::Try(file, sending, FaultsNamed(faultNames), withoutIds);
    if (!trial.unsteady.empty()) {
        fmt::print("unsteady\t{}\t{}\t{}\n", sending.path, game::Join(trial.unsteady, " "), trial.unsteadiness);
    }
    for (const faults::Verdict& verdict : trial.verdicts) {
        std::string replay;
        if (!verdict.holds && !verdict.replay.empty()) {
            const std::string name = game::Replace(sending.path.substr(1), "/", "_");
            replay = (finds / fmt::format("{}.{}.scenario", name, faults::NameOf(verdict.fault))).string();
            // The replay opens with lines that start with #. Each "; " in the difference starts
            // another, so "a; b" fills two of them.
            engine::WriteFile(replay,
                              fmt::format("# {} under {}, from {}. Without the fault it ends otherwise:\n# {}\n{}",
                                          sending.path, faults::NameOf(verdict.fault), file,
                                          game::Replace(verdict.difference, "; ", "\n# "), verdict.replay));
        }
        // One line of fields parted by tabs, whatever the rows that differ hold.
        const std::string difference = game::Replace(game::Replace(verdict.difference, "\t", " "), "\n", " ");
        // `RunMatrix` picks these six fields by position: verdict, path, fault, scenario,
        // difference, replay. A change of order has to be made there too.
        fmt::print("{}\t{}\t{}\t{}\t{}\t{}\n", verdict.holds ? "holds" : "FAILS", sending.path,
                   faults::NameOf(verdict.fault), file, difference, replay);
    }
    return 0;
}

/// Plays a case of its own, a scenario that spoils what the matrix cannot reach one request at a time.
int PlayCase(const std::string& file) {
    drive::World world({});
    for (const drive::Step& step : drive::ReadScript(file)) {
        // Caught for each step, so that the line can name the step that failed. The case ends
        // there, and the status stays 0 because the FAILS line already counts as the failure.
        try {
            drive::Perform(world, step);
        } catch (const std::exception& error) {
            fmt::print("FAILS\tcase\t{}\t{}: {}: {}\n", file, step.where, step.line, error.what());
            return 0;
        }
    }
    fmt::print("holds\tcase\t{}\n", file);
    return 0;
}

/// Runs the commands side by side and gives what each printed, in their order.
std::vector<std::string> RunAll(const std::vector<std::string>& commands, int jobs) {
    // Sized before the workers start, so that each writes to its own element and the vector never
    // moves. No lock is needed, and the results keep the order of the commands however they
    // finish.
    std::vector<std::string> outputs(commands.size());
    std::atomic<size_t> next = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < jobs; ++worker) {
        workers.emplace_back([&] {
            // The atomic increment gives each index to one worker alone. With two commands and
            // four workers, indices 0 and 1 are run, and whoever draws 2 or more stops.
            for (size_t index = next++; index < commands.size(); index = next++) {
                FILE* pipe = popen(commands[index].c_str(), "r");
                if (!pipe) continue;
                std::array<char, 4096> buffer{};
                for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
                    outputs[index].append(buffer.data(), read);
                }
                // The line feed in front puts ERROR at the start of a line even if the child died
                // in the middle of one. The empty line that this can make is skipped by the
                // readers.
                if (pclose(pipe) != 0) outputs[index] += "\nERROR\t" + commands[index] + '\n';
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    return outputs;
}

// Quotes a word for the shell that `popen` starts. Single quotes keep tabs and spaces, which
// recorded requests hold, and a quote inside closes, adds an escaped one and opens again: it's
// becomes 'it'\''s'.
std::string Shell(const std::string& word) {
    return "'" + game::Replace(word, "'", "'\\''") + "'";
}

struct Options {
    std::vector<std::string> files;
    // Coverage is judged only while this and `files` are empty, since a part of the matrix would
    // miss paths by choice.
    std::string only;
    std::vector<std::string> faults;
    int perPath = 1;
    int jobs = 4;
    bool withoutIds = false;
    /// Passes only when something fails: the matrix tried on a game that settles nothing once.
    bool mustFail = false;
    std::filesystem::path finds = "build/faults";
};

// Works in three rounds over child processes of this same program: `record` for each scenario,
// then `try` for the chosen requests and `case` for each case, then a count of the printed lines.
// A child that dies costs only its own result and leaves an ERROR line, while the others go on.
int RunMatrix(const Options& options, const std::string& self) {
    // A folder stands for the scenarios and cases in it, as the whole matrix stands for those in tests/.
    std::vector<std::string> files, cases;
    const auto take = [&](const std::filesystem::path& path) {
        if (path.extension() == ".scenario") files.push_back(path.string());
        if (path.extension() == ".case") cases.push_back(path.string());
    };
    for (const std::string& given : options.files.empty() ? std::vector<std::string>{"tests"} : options.files) {
        if (!std::filesystem::exists(given))
            throw CLI::ValidationError("scenarios", "no such file or folder: " + given);
        // A file named outright counts as a scenario whatever its extension, unless that is .case,
        // while `take` passes over other files in a folder.
        if (!std::filesystem::is_directory(given)) {
            (std::filesystem::path(given).extension() == ".case" ? cases : files).push_back(given);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(given)) take(entry.path());
    }
    for (std::vector<std::string>* list : {&files, &cases}) {
        // `unique` drops only neighbours, so the list is sorted first. A file given twice under
        // the same path is then played once, and the order no longer depends on how a folder is
        // listed.
        std::ranges::sort(*list);
        list->erase(std::ranges::unique(*list).begin(), list->end());
    }
    if (files.empty() && cases.empty()) throw CLI::ValidationError("scenarios", "no scenario to play");

    std::vector<std::string> commands;
    for (const std::string& file : files) commands.push_back(fmt::format("{} record {}", Shell(self), Shell(file)));
    const std::vector<std::string> recorded = RunAll(commands, options.jobs);

    // For each writing path, the scenarios that send it earliest, since a trial replays the scenario up to there.
    driver::LocalBackend backend;
    std::map<std::string, std::vector<std::pair<faults::Sending, std::string>>> senders;
    // True for a path only if every recorded sending of it carried an id. One without is enough to
    // mark its failures as sent without an id.
    std::map<std::string, bool> settledAlways;
    std::set<std::string> kindsSent;
    std::set<std::string> unplayable;
    for (size_t index = 0; index < files.size(); ++index) {
        // Starts empty for each scenario: only the first arrived sending of a path in it becomes a
        // candidate, so a scenario is listed at most once under a path.
        std::set<std::string> first;
        for (const std::string& line : game::SplitLines(recorded[index])) {
            if (line.starts_with("ERROR")) unplayable.insert(files[index]);
            if (line.empty() || line.starts_with("ERROR")) continue;
            const faults::Sending sending = SendingOf(line);
            // Noted before the filters below, so a letter's kind counts as posted even where its
            // request did not arrive.
            if (const game::LetterKind* declared = game::FindLetterKind(sending.kind))
                kindsSent.insert(std::string(declared->name));
            if (!faults::Writes(backend, sending.path)) continue;
            auto [known, isNew] = settledAlways.try_emplace(sending.path, sending.settled);
            known->second = known->second && sending.settled;
            // A request that the game gave up on the way, or that the scenario spoiled itself, is tried where it
            // arrives.
            if (sending.arrived && first.insert(sending.path).second)
                senders[sending.path].emplace_back(sending, files[index]);
        }
    }

    commands.clear();
    for (auto& [path, found] : senders) {
        if (!game::Contains(path, options.only)) continue;
        // A stable sort keeps scenarios that send at the same step in the order of `files`, so the
        // same choice is made each run.
        std::ranges::stable_sort(found, {}, [](const auto& pair) { return pair.first.step; });
        for (int pick = 0; pick < options.perPath && pick < std::ssize(found); ++pick) {
            const auto& [sending, file] = found[static_cast<size_t>(pick)];
            // `--faults` takes a list of words, so it stands last, where it cannot swallow the
            // scenario or the request.
            commands.push_back(
                fmt::format("{} try {} {} --finds {}{}{}", Shell(self), Shell(file), Shell(Line(sending)),
                            Shell(options.finds.string()), options.withoutIds ? " --without-ids" : "",
                            options.faults.empty() ? "" : " --faults " + game::Join(options.faults, " ")));
        }
    }
    const size_t trials = commands.size();
    for (const std::string& file : cases) commands.push_back(fmt::format("{} case {}", Shell(self), Shell(file)));
    create_directories(options.finds);
    const std::vector<std::string> tried = RunAll(commands, options.jobs);

    int failures = 0;
    for (const std::string& output : tried) {
        for (const std::string& line : game::SplitLines(output)) {
            if (line.empty()) continue;
            const std::vector<std::string> parts = game::Split(line, "\t");
            if (parts[0] == "FAILS" || parts[0] == "ERROR") ++failures;
            // Only a failed case has both `case` second and a fourth field; a case that holds
            // prints three and is matched further down.
            if (parts.size() > 3 && parts[1] == "case") {
                fmt::print("{} case {}{}\n", parts[0], parts[2], parts[0] == "FAILS" ? ": " + parts[3] : "");
            } else if (parts[0] == "FAILS" && parts.size() > 5) {
                fmt::print("FAILS {} under {}{}: {}\n    scenario {}\n    replay: {}\n", parts[1], parts[2],
                           settledAlways[parts[1]] ? "" : " (sent without an id)", parts[4], parts[3], parts[5]);
            } else if (parts[0] == "holds" && parts[1] == "case") {
                fmt::print("holds case {}\n", parts[2]);
            } else if (parts[0] == "holds") {
                fmt::print("holds {} under {} ({})\n", parts[1], parts[2], parts[3]);
            } else {
                fmt::print("{}\n", game::Replace(line, "\t", " "));
            }
        }
    }
    for (const std::string& file : unplayable) {
        ++failures;
        fmt::print("FAILS {}: cannot be played without faults, so its requests are not in the matrix\n", file);
    }

    int uncovered = 0;
    if (options.only.empty() && options.files.empty()) {
        for (const std::string& path : faults::WritingPaths(backend)) {
            if (senders.contains(path)) continue;
            const auto exempt = std::ranges::find(exemptions, path, &Exemption::path);
            if (exempt != exemptions.end()) {
                fmt::print("exempt {}: {}\n", path, exempt->reason);
            } else if (path.starts_with("/function/")) {
                // Among the paths, only functions count against the result. A table path is listed
                // below in small letters and leaves the status alone.
                ++uncovered;
                fmt::print("UNCOVERED {}: no scenario sends it; write one, or exempt it with a reason\n", path);
            } else {
                fmt::print("uncovered {}\n", path);
            }
        }
    }
    // Every kind of letter that the game declares is tried where a scenario posts it.
    if (options.only.empty() && options.files.empty()) {
        for (const game::LetterKind& kind : game::LetterKinds()) {
            if (kindsSent.contains(std::string(kind.name))) continue;
            const auto exempt = std::ranges::find(kindExemptions, kind.name, &KindExemption::kind);
            if (exempt != kindExemptions.end()) {
                fmt::print("exempt kind {}: {}\n", kind.name, exempt->reason);
                continue;
            }
            ++uncovered;
            fmt::print("UNCOVERED kind {}: no scenario posts it; write one, or exempt it with a reason\n", kind.name);
        }
    }
    fmt::print("{} requests tried, {} cases played, {} failures, {} functions uncovered\n", trials, cases.size(),
               failures, uncovered);
    // Looks at failures alone: uncovered functions or kinds neither pass nor fail this mode.
    if (options.mustFail) return failures > 0 ? 0 : 1;
    return failures + uncovered == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Spoils each request that may change something, in each way, and compares the end states.");
    command.require_subcommand(1);
    Options options;
    std::string file, recorded;

    CLI::App* record = command.add_subcommand("record", "List the requests that a scenario sends");
    record->add_option("scenario", file)->required();
    CLI::App* trial = command.add_subcommand("try", "Spoil one recorded request in each way");
    trial->add_option("scenario", file)->required();
    trial->add_option("request", recorded, "A line that record printed")->required();
    trial->add_option("--faults", options.faults, "repeat lose drop delay kill-sent kill-lost spoil older unwritable");
    trial->add_option("--finds", options.finds, "Where the scenarios of failures go");
    trial->add_flag("--without-ids", options.withoutIds, "Send the requests without their ids");
    CLI::App* playCase = command.add_subcommand("case", "Play a case of faults that the matrix cannot make");
    playCase->add_option("case", file)->required();
    CLI::App* run = command.add_subcommand("run", "The whole matrix, over the scenarios given or all of them");
    run->add_option("scenarios", options.files);
    run->add_option("--only", options.only, "Only the requests whose path contains this");
    run->add_option("--faults", options.faults, "repeat lose drop delay kill-sent kill-lost spoil older unwritable");
    run->add_option("--per-path", options.perPath, "How many scenarios to try each request in");
    run->add_option("--jobs", options.jobs);
    run->add_option("--finds", options.finds, "Where the scenarios of failures go");
    run->add_flag("--without-ids", options.withoutIds, "Send the requests without their ids");
    run->add_flag("--must-fail", options.mustFail, "Pass only when a trial fails");
    // Returns from `main` by itself on a bad command line or on --help, outside the handler below.
    CLI11_PARSE(command, argc, argv);

    try {
        if (*record) return Record(file);
        if (*trial) return TryOne(file, recorded, options.faults, options.finds, options.withoutIds);
        if (*playCase) return PlayCase(file);
        // Resolved here, because inside the shell that `popen` starts the link /proc/self/exe
        // would lead to the shell.
        return RunMatrix(options, std::filesystem::canonical("/proc/self/exe").string());
    } catch (const std::exception& error) {
        fmt::print("ERROR\t{}\n", error.what());
        return 1;
    }
}
