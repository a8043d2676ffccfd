#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace game {

/// What a kind's reader does with the answer.
enum class LetterReading {
    IntoSave,
    /// Takes into the save what the server has granted the account, such as a prize or a gift. What the server
    /// granted must reach the save that plays the account on: a save that did not post the letter, or lost it with
    /// its file, takes it in from the account's ledger, and a save that is given up still sends it.
    Pays,
    /// Its cost left the save when it was posted, and its reader gives the cost back on a refusal. The server
    /// carries it out for the account, so its cost must leave the save that plays the account on: a save that takes
    /// it in from the ledger without having posted it takes its cost (the kind's `Charge`) in the step in which its
    /// reader takes the answer, and reads it as here; a save that is given up still sends it.
    Costs,
    /// Changes nothing in the save: the letter is a pure record, as a score is. It still goes once the save is given
    /// up, since it is the account's own request and the server carries it out once; a save that did not post it
    /// passes it over.
    RecordOnly
};

/// What a save does with an entry of the account's ledger that it did not post: another device's letter, or its own,
/// posted in a file that was lost since. A refusal carried nothing out, and is passed over whatever the kind.
enum class LetterIntake {
    /// Not said; no kind is declared so.
    Unsaid,
    /// Read through the kind's reader, as the save that posted it read it: what it took into that save it takes into
    /// this one (a kind that costs takes its cost first). Its reader finds what it needs in the note.
    Read,
    /// Passed over: what it did is the server's, or went from the save that read it, or a newer post stands for it.
    PassOver
};

enum class LetterPosting {
    Append,
    /// The letter stands for the lane's letters that have not left yet, as a newest total stands for older ones.
    ReplaceWaiting
};

/// One kind of letter of the outbox, as the game declares it before anything is posted: the outbox reads a kind's
/// policy here, never from whoever happens to read it, so a letter posted before its reader subscribes, or taken in
/// from the ledger where its reader has not yet come, is treated as it will be read.
struct LetterKind {
    /// The kind; for a family, what comes before the ':' of each kind of it.
    std::string_view name;
    LetterReading reading;
    /// What a save that did not post it does with its entry; every kind says, with its reason beside it.
    LetterIntake intake = LetterIntake::Unsaid;
    /// How every post of the kind goes, or none where each post says.
    std::optional<LetterPosting> posting = LetterPosting::Append;
    /// Its kinds are `name` and `name:<anything>`: scores whose refusals are counted have names of their own.
    bool family = false;
    /// Something left the save at its post, so a save that takes the letter in without having posted it must take
    /// that too: its reader subscribes with a charge.
    bool costs = false;
    /// A refusal gives what left the save back.
    bool refunds = false;
    /// A post may keep it in memory only, for it may carry what must never be stored on the device.
    bool inMemory = false;
    /// What the kind is.
    std::string_view what;
};

/// Every kind that the game posts.
std::span<const LetterKind> LetterKinds();

/// Whether a save that is given up still sends letters of this kind: what the server carries out for them the account
/// keeps, and the save that plays it on takes in from the ledger. The others wait with the save given up, as a score
/// that replaces the board's would, sent late, put an older score back.
bool GoesOnAfterGiveUp(const LetterKind& kind);

/// The declaration of a kind, or none for one that the game does not post.
const LetterKind* FindLetterKind(std::string_view kind);
/// The declaration of a kind. Throws std::logic_error, naming it, for one that the game does not post.
const LetterKind& DeclaredLetterKind(std::string_view kind);

}  // namespace game
