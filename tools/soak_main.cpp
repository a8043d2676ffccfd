// Lets one seeded player loose on the game. A failure leaves a scenario that replays it.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/files.h"
#include "tools/soak/soak.h"

namespace {

// What a run that passed leaves behind to be compared with a second run of the same plan. The
// states are kept as dumped text, so comparing two runs is plain string equality.
struct Outcome {
    std::string state;
    /// The whole state after each visit.
    std::vector<std::string> visits;
    /// What was played, for finding where two runs part.
    std::string scenario;
    // The scenario takes no part: two runs are equal when their states match, even if the lines
    // played were to differ.
    bool operator==(const Outcome& other) const { return state == other.state && visits == other.visits; }
};

/// The first visit after which two runs differ, counted from 1, or 0.
size_t FirstDifference(const Outcome& one, const Outcome& other) {
    // Stops at the shorter run's end, so neither vector is read past its last visit.
    for (size_t visit = 0; visit < std::min(one.visits.size(), other.visits.size()); ++visit) {
        if (one.visits[visit] != other.visits[visit]) return visit + 1;
    }
    // When one run is a prefix of the other, the first unmatched visit is the answer: 3 and 5
    // visits that agree on the first 3 give 4. A result of 0 speaks for the visits only; the final
    // states may still differ.
    return one.visits.size() == other.visits.size() ? 0 : std::min(one.visits.size(), other.visits.size()) + 1;
}

/// The final state, or none after a failure has been reported.
std::optional<Outcome> Play(const soak::Plan& plan, const std::filesystem::path& finds) {
    // Declared outside the try, because the handler still reads the scenario, the misses and the
    // world of the run that threw.
    soak::Soak run(plan);
    try {
        run.Run();
    } catch (const std::exception& error) {
        const auto replay = finds / fmt::format("seed_{}.scenario", plan.seed);
        engine::WriteFile(replay, run.recorder.Scenario());
        // Misses are noted only with `keepGoing`; those gathered before the throw are printed
        // ahead of the error that ended the run.
        for (const std::string& miss : run.Misses()) fmt::print("seed {}: FAILED: {}\n", plan.seed, miss);
        fmt::print("seed {}: FAILED: {}\n    replay: ./dev drive {}\n", plan.seed, error.what(), replay.string());
        drive::Explain(run.recorder.world);
        return std::nullopt;
    }
    // With `keepGoing` a run can reach its end despite misses. It still counts as failed and
    // leaves its scenario.
    if (!run.Misses().empty()) {
        const auto replay = finds / fmt::format("seed_{}.scenario", plan.seed);
        engine::WriteFile(replay, run.recorder.Scenario());
        for (const std::string& miss : run.Misses()) fmt::print("seed {}: FAILED: {}\n", plan.seed, miss);
        fmt::print("    replay: ./dev drive {}\n", replay.string());
        return std::nullopt;
    }
    // Position is the village and value the day: "1 1 3" means villages 1 and 2 on day 1, and
    // village 3 on day 3.
    if (plan.thrifty) fmt::print("seed {}: villages reached on days {}\n", plan.seed, fmt::join(run.Arrivals(), " "));
    fmt::print(
        "seed {}: used {} controls, paid {} times, took {} edits of the operator and {} gift codes, sent {} scores, "
        "was sent {} team gifts, took {} and gave {}, and asked the team {} times\n",
        plan.seed, run.Player().Uses().size(), run.Player().Payments(), run.Given().Summary().edits,
        run.Given().Summary().codes, run.Delivered().Scores(), run.Given().Summary().gifts,
        run.Delivered().GiftsTaken(), run.Delivered().GiftsSent(), run.Delivered().Requests());
    fmt::print("seed {}: the ledger holds {} entries of {} bytes, and {} of {} bytes after the prune a month on\n",
               plan.seed, run.LedgerAtEnd().rows, run.LedgerAtEnd().bytes, run.LedgerPruned().rows,
               run.LedgerPruned().bytes);
    return Outcome{run.FinalState(), run.Visits(), run.recorder.Scenario()};
}

}  // namespace

int main(int argc, char** argv) {
    soak::Plan plan;
    bool twice = false;
    std::filesystem::path finds = "build/soak";
    CLI::App command("Lets one seeded player loose on the game.");
    command.add_option("seed", plan.seed)->required();
    command.add_option("--days", plan.days);
    command.add_flag("--faults", plan.faults, "Spoil requests, kill the game, jump the clock, stop the backend");
    // The leading "!" makes the flag store false, turning off a setting that is on by default.
    // Without --faults it changes nothing, since storage faults are drawn only among the other
    // faults.
    command.add_flag("!--without-storage-faults", plan.storageFaults,
                     "With --faults, leave the save's own file alone: no spoiling, no older copy, no failed writes");
    command.add_flag("--thrifty", plan.thrifty, "A new player who only spins and builds; prints the pace");
    command.add_flag("--screens", plan.screens, "Play through the real screens");
    command.add_flag("--keep-going", plan.keepGoing, "Note each delivery that is missed, and play on");
    command.add_flag("--twice", twice, "Play the seed again, and demand the same final state");
    command.add_option("--finds", finds, "Where the scenario of a failure goes");
    CLI11_PARSE(command, argc, argv);

    const auto state = Play(plan, finds);
    if (!state) return 1;
    // Without --twice, `again` is a copy of `state`, so the block is skipped. A second run that
    // failed is empty and therefore unequal to the first, which leads into the block too.
    if (const auto again = twice ? Play(plan, finds) : state; again != state) {
        // Stays 0 when the second run failed or when only the final states differ; no visit file
        // is written then.
        const size_t visit = again ? FirstDifference(*state, *again) : 0;
        for (const auto& [run, outcome] : {std::pair{"first", state}, std::pair{"second", again}}) {
            if (!outcome) continue;
            engine::WriteFile(finds / fmt::format("seed_{}.{}.json", plan.seed, run), outcome->state);
            engine::WriteFile(finds / fmt::format("seed_{}.{}.scenario", plan.seed, run), outcome->scenario);
            // The visit counts from 1 and may lie one past the shorter run's end, in which case
            // only the longer run writes its file.
            if (visit > 0 && visit <= outcome->visits.size()) {
                engine::WriteFile(finds / fmt::format("seed_{}.{}.visit_{}.txt", plan.seed, run, visit),
                                  outcome->visits[visit - 1]);
            }
        }
        fmt::print("seed {}: FAILED: two runs part {}; see {}\n", plan.seed,
                   visit > 0 ? fmt::format("after visit {}", visit) : std::string("at the end"), finds.string());
        return 1;
    }
    fmt::print("seed {}: passed\n", plan.seed);
    return 0;
}
