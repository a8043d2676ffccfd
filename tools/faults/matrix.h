#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/drive/verbs.h"

namespace faults {

/// A request that a scenario sends, and where: the step during which it left, and the player whose game sent it.
struct Sending {
    size_t step = 0;
    std::string player;
    std::string path;
    /// Whether it carried an id under which the server settles it once.
    bool settled = false;
    /// Whether it reached the gateway, and was not given up on the way.
    bool arrived = false;
    /// The kind of the outbox's letter that it is, or empty.
    std::string kind;
};

/// Plays a scenario without faults and lists every request that its games send, in order.
std::vector<Sending> Record(const std::filesystem::path& scenario);

/// The ways in which one request can go wrong, as the matrix names them, and then the ways in which the device's
/// storage can fail the step that sends it: the save's file spoiled, put back as the copy from before the step, or
/// unwritable throughout the step, and in each the game killed a moment after it and started again. `KillAnswered`
/// and `KillAfter` are no faults: the game dies once it has taken the answer in, or a moment after the step with its
/// files whole, and the kills and the storage faults are set beside those plays.
enum class Fault { Repeat, Lose, Drop, Delay, KillSent, KillLost, KillAnswered, Spoiled, Older, Unwritable, KillAfter };
inline constexpr std::array requestFaults{Fault::Repeat, Fault::Lose,     Fault::Drop,
                                          Fault::Delay,  Fault::KillSent, Fault::KillLost};
inline constexpr std::array storageFaults{Fault::Spoiled, Fault::Older, Fault::Unwritable};
inline constexpr std::array allFaults{Fault::Repeat,   Fault::Lose,    Fault::Drop,  Fault::Delay,     Fault::KillSent,
                                      Fault::KillLost, Fault::Spoiled, Fault::Older, Fault::Unwritable};
bool IsStorage(Fault fault);
std::string_view NameOf(Fault fault);
std::optional<Fault> FaultNamed(std::string_view name);

/// What must come out the same whatever happened to a request: the player's save and the player's rows on the
/// server, each without what differs between two runs by design (ids that are drawn, the times of things).
struct State {
    std::map<std::string, std::string> save;
    /// A line for each row, by table.
    std::map<std::string, std::vector<std::string>> rows;
    /// Requests that the save still holds unsettled.
    std::string outbox;
};

/// The state of the player's game as it stands.
State Capture(drive::World& world, const std::string& player);
/// All that a state compares, a line each.
std::string Dump(const State& state);

/// What a request's fault did to the end state, beside a run without it.
struct Verdict {
    Fault fault;
    bool holds = false;
    /// The fields and tables that differ, or why the trial could not be made.
    std::string difference;
    /// A scenario that plays the fault again.
    std::string replay;
};

/// Plays `scenario` once without faults, twice, and then once for each fault, each spoiling `sending`, and sets the
/// end states side by side. What differs between the two runs without faults is left out of the comparison, and said.
/// A kill is set beside a play killed at the same moment with the request answered: what the player would have done
/// after the kill (open the game once more, see the help of a day again) is not done in either, while all that was
/// done before it, the request's effect included, must be there. Its rows are set beside that play's and beside those
/// of the same play left running after the answer, which does what the kill ended: each row is held exactly as often
/// as in one of them.
struct Trial {
    std::vector<Verdict> verdicts;
    /// Save fields and tables that differ between two runs without faults.
    std::vector<std::string> unsteady;
    /// How they differ.
    std::string unsteadiness;
};
/// `withoutIds` sends every request without its id, which the matrix must find out.
Trial Try(const std::filesystem::path& scenario, const Sending& sending, const std::vector<Fault>& faults,
          bool withoutIds = false);

/// The requests of the catalogue that may change something: every table that the player may insert into, as
/// "/table/NAME/insert" and "/table/NAME/upsert", and every function that is not declared a pure read.
std::vector<std::string> WritingPaths(driver::LocalBackend& backend);

/// Whether a path that a game sends may change something on the server.
bool Writes(driver::LocalBackend& backend, const std::string& path);

}  // namespace faults
