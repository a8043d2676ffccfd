#pragma once

#include "tools/soak/recorder.h"

namespace soak {

/// The run's own record of what reached the player, kept from the requests as they left the device and from the
/// server's rows, and set against the save and the server after each visit. Each score counts once on its board,
/// each payment is reported once, and each claim that has its row is paid.
class Book {
public:
    explicit Book(Recorder& recorder) : recorder(recorder) {}

    // Each throws at the first delivery that is missing or doubled, once the game has nothing left to send.
    void CheckScores();
    void CheckPayments();
    void CheckClaims();

    /// How many scores the book has followed.
    int Scores() const { return scores; }

private:
    std::string Server(const std::string& sql) const;

    Recorder& recorder;
    int scores = 0;
};

}  // namespace soak
