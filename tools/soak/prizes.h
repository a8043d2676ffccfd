#pragma once

#include "engine/random.h"
#include "tools/soak/recorder.h"

namespace soak {

/// Prizes that reach the player from the server: the operator's edits, and gift codes. The operator hands them out
/// at random moments, and the server's record of what was given or taken is set against the save's record of what
/// was booked. None may be booked twice or without its record, and once the faults stop, none that the game could
/// fetch by itself may be missing.
class Prizes {
public:
    /// The gift codes that the operator has published, for a player to type.
    static constexpr std::array codes{"WELCOME", "spring7 ", "NOCODE"};

    Prizes(Recorder& recorder, engine::Random& random) : recorder(recorder), random(random) {}

    /// Publishes the codes and opens the operator's book of gifts.
    void Arrange();
    /// Now and then, leaves the player an edit that adds credit, as support does to make amends.
    void MaybeGive();
    /// Now and then, a team mate of the player answers the player's request for a material or a card, or sends a
    /// pack, as the rivals of a local server would.
    void MaybeGiveFromTeam();
    /// Throws unless each gift code that the server counted was booked exactly once, and each edit at most once, or,
    /// once `settled`, exactly once.
    void Check(bool settled);

    /// What the save had booked at the last check.
    struct Booked {
        int edits = 0;
        int64_t codes = 0;
        /// The gifts that team mates sent.
        int gifts = 0;
    };
    Booked Summary() const { return booked; }

private:
    std::string Server(const std::string& sql) const;

    Recorder& recorder;
    engine::Random& random;
    Booked booked;
};

}  // namespace soak
