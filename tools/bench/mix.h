#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "server/database/connection.h"

namespace bench {

/// What one veteran's game sends over a stretch of auto-spin with every feature on, request by request, as its
/// device sent it: the load that simulated players play back. Recorded from the headless game, so that it follows
/// the game when the game changes.
struct Mix {
    struct Request {
        /// Seconds from the start of the stretch.
        double at = 0;
        std::string method;
        std::string path;
        std::string body;
        /// Whether it carried a request id, to be settled once.
        bool once = false;
        /// The letter of the game's outbox that it was, which the server keeps in the account's ledger; or empty.
        std::string letter;
        /// What the recorded game was answered.
        int status = 0;
    };
    struct Said {
        double at = 0;
        std::string text;
    };
    /// A value that the server answered and the game sent back later, such as the id of a duel that it started. A
    /// later body holds "@learned:N@" for the N-th, and a simulated player puts there what it was answered itself, or
    /// does not send that request when it was answered nothing there.
    struct Learned {
        /// The request whose answer gives it, counting the prelude's first.
        size_t source = 0;
        /// Where it stands in that answer.
        std::string pointer;
    };

    /// The recorded player's id, which a simulated player replaces with its own wherever it stands.
    std::string player;
    double seconds = 0;
    /// What the game said on its realtime socket before the stretch: signing in and joining its channels. The token
    /// of the sign-in is "@token@", for each player's own.
    std::vector<std::string> opening;
    /// What the game sent before the stretch, which makes the state that the stretch goes on from. A simulated player
    /// sends it once, without the pauses, and without the files that a veteran's device keeps.
    std::vector<Request> prelude;
    std::vector<Said> said;
    std::vector<Request> requests;
    std::vector<Learned> learned;
};

/// Plays a veteran headless, and keeps what its game sent until `warmUp` as the prelude, and from then on, for
/// `seconds`, as the stretch.
Mix RecordMix(double warmUp, double seconds);
/// Past the start and the first prizes, into the steady play of a veteran, for ten minutes.
constexpr double kMixWarmUp = 120, kMixSeconds = 600;

/// The kinds of request (method and path) that `current` sends and `recorded` does not: a mix that lacks any is stale.
std::vector<std::string> KindsLacking(const Mix& recorded, const Mix& current);

/// Where the mix that players_held plays back is kept, in the sources.
std::filesystem::path RecordedMixFile();

/// Finds the values that the bodies send back from earlier answers, the answers being those of the prelude and then
/// of the stretch, and marks them in the bodies. Only ids are looked for, by name: a field "p_duel_id" or "duel_id"
/// of a body that holds what the last answer with a "duel_id" held.
void LearnAnswers(Mix& mix, const std::vector<std::string>& answers);

/// Moves the boards that the bodies name to the seasons now running: a board's id is its league's name and the number
/// of the season, which the calendar has moved on since the mix was recorded. `boards` holds each league's present
/// board id, such as "topLeague-316". A league that runs no season now, as between two seasons, would refuse every
/// score: its board becomes the first of `boards`, so that the players still post as many scores.
void MoveToBoards(Mix& mix, const std::vector<std::string>& boards);

/// The boards of the seasons that run now, in the order of their ids, as MoveToBoards takes them.
std::vector<std::string> BoardsRunning(server::Connection& database);

Mix ReadMix(const std::filesystem::path& file);
/// One request a line, so that a new recording's difference can be read.
void WriteMix(const Mix& mix, const std::filesystem::path& file);

}  // namespace bench
