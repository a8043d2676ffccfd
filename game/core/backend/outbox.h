#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/completion.h"
#include "game/core/backend/backend_error.h"
#include "game/core/backend/letter_kinds.h"
#include "game/core/logger.h"
#include "game/core/record.h"
#include "game/core/save/saved_record.h"

namespace game {

class Game;

/// A new id for a request, drawn so that it never comes again: one that did would be taken for a repeat of an earlier
/// request, and get its answer.
std::string NewRequestId();

/// The one road of every request that grants, counts or records something. A request is written into the save with
/// an id of its own before it leaves, is sent again under that id until an answer comes, and is then handed to the
/// reader of its kind, which takes the answer into the save in the same step in which the request leaves it. The
/// server carries out a request once and answers every copy the first way, so a request that is lost, repeated, or
/// cut off by the end of the game is settled exactly once, also by a game that starts again from its file.
class Outbox {
public:
    /// A request that waits for its answer, as the save keeps it.
    struct Letter {
        RECORD(Letter,
            Column(std::string, Id, "id"),
            /// Names the reader of the answer.
            Column(std::string, Kind, "kind"),
            /// Letters of one lane are sent in the order in which they were posted, each once the one before is settled.
            Column(std::string, Lane, "lane"),
            Column(std::string, Path, "path"),
            Column(std::string, Body, "body"),
            /// What the reader needs besides the answer.
            Column(Json, Note, "note"),
            /// The account that posted it; only that account's session may send it.
            Column(std::string, UserId, "user"),
            /// Not posted by this save: taken in from the account's ledger, or taken back from a save of the account
            /// that was given up. What it cost left only the save that posted it.
            Column(bool, Handed, "handed", false),
            /// Its answer came from the account's ledger, and is read here without sending the letter again.
            Column(bool, Answered, "answered", false),
            Column(int, AnswerStatus, "status", 0),
            Column(std::string, AnswerBody, "answer"),
            /// The ledger's number of the answer that it brought, by which what it brought is read in the account's
            /// order; 0 for one answered otherwise.
            Column(int64_t, Entry, "entry", 0))
    };

    /// A request that the server settled for the account, as its ledger keeps it.
    struct LedgerEntry {
        RECORD(LedgerEntry,
            Column(int64_t, Entry, "entry"),
            Column(std::string, Id, "id"),
            Column(std::string, Kind, "kind"),
            /// The letter's lane and note.
            Column(Json, Letter, "letter"),
            Column(std::string, Path, "path"),
            Column(std::string, Body, "body"),
            Column(int, Status, "status"),
            Column(std::string, Answer, "answer"))
    };

    /// The server's answer: a body, or the refusal, after which nothing was carried out.
    struct Answer {
        std::string body;
        std::optional<BackendError> refusal;

        bool Ok() const { return !refusal; }
    };

    /// Takes an answer into the save. It runs once for each letter, whenever the answer comes.
    using Reader = std::function<void(const Letter&, const Answer&)>;
    /// Takes from the save what a letter of a kind that costs takes: at its post, in the save that posts it, and in a
    /// save that takes another's letter in from the ledger, as its answer is read. One function for both, so that a
    /// cost is said once.
    using Charge = std::function<void(const Letter&)>;
    /// What a post of a kind that does not cost moves in the save, as a grant that the letter declares hands its goods
    /// over: it runs in the write of the letter.
    using Effect = std::function<void(const Letter&)>;
    /// Where the reading of an answer stands, as an auditor hears it.
    enum class Audit {
        /// Before anything is taken in: a cost that another save's letter brings, and then its reader.
        Reading,
        Read,
        /// Its kind's intake passes another save's letter over, or the save was given up: nothing was taken in.
        PassedOver,
        /// Around what a post moves in the save, its cost or its effect, before the letter is written with it. The
        /// answer is empty.
        Posting,
        Posted
    };
    /// Hears each answer around its reading, in the step that reads it, so that what it moved in the save can be set
    /// against what the account's ledger holds of it; and each post that moves something, around what it moves.
    using Auditor = std::function<void(const Letter&, const Answer&, Audit)>;
    /// Whether the reader may take in a letter that the ledger answered now; what the ledger brought after it waits.
    using Ready = std::function<bool()>;

    /// A reader's place, held by whoever reads. The reader is gone with it.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();

    private:
        friend class Outbox;
        Subscription(Outbox* outbox, std::string kind, int number)
            : outbox(outbox), kind(std::move(kind)), number(number) {}

        Outbox* outbox = nullptr;
        std::string kind;
        int number = 0;
    };

    explicit Outbox(Game& game);
    Outbox(const Outbox&) = delete;
    ~Outbox();

    /// What a kind's reader does with the answer, as the kind's declaration says (letter_kinds.cpp).
    using Reading = LetterReading;
    using Posting = LetterPosting;

    /// The reader of one kind of letter: the newest subscription holds. Letters of a kind that nobody reads wait. A
    /// kind that is not declared, or one declared as costing that is read without its `charge`, throws
    /// std::logic_error.
    [[nodiscard]] Subscription Read(std::string kind, Reader reader, Charge charge = {}, Ready ready = {});

    enum class Keeping {
        Save,
        /// For a request that carries what must never be stored on the device: it is resent for as long as the game
        /// runs, and a kill forgets it. Its kind must bear being asked again by a new request.
        Memory
    };

    /// Writes the request into the save and the save into its file, and then sends it. Gives the letter's id. A kind
    /// that costs takes its cost through its reader's charge, and any other may move something by its `effect`, in
    /// the same write. A kind that is not declared, a posting or keeping that its declaration does not allow, a kind
    /// that costs with no reader to take it or with an effect of its own, throws std::logic_error.
    std::string Post(std::string kind, std::string lane, std::string path, Json body, Json note = Json(),
                     Posting posting = Posting::Append, Keeping keeping = Keeping::Save, Effect effect = {});

    /// The answer to the letter's first attempt, or none if that attempt got none: the letter is then sent again.
    engine::Task<std::optional<Answer>> FirstAnswer(std::string id);
    /// The answer, once its reader has taken it.
    engine::Task<Answer> Settled(std::string id);

    /// Begins to send, what an earlier run left first: once the account is signed in and its save is picked.
    void Open();
    /// Stops sending and writing the save's file, as when the scene ends.
    void Close();
    /// Gives the save up for good, as when the account plays on another device: nothing more is written into its file,
    /// and no answer is taken into it. The letters whose effect the account keeps go on (records, and what pays or
    /// costs: the save that plays the account on takes them in from the ledger), kept in a file of their own that
    /// outlasts the save until they are answered; the next Open for their account takes back what is left of them.
    void GiveUp();

    /// One auditor at a time: the newest holds, and an empty one ends the audit.
    void SetAuditor(Auditor auditor) { this->auditor = std::move(auditor); }

    /// The letters that wait: those in the save in the order in which they were posted, then those kept in memory.
    std::vector<Letter> Waiting() const;
    /// Whether a reader takes this kind's answers now, so that its letters may leave.
    bool HasReader(const std::string& kind) const { return readers.contains(kind); }

    /// Takes in every entry of the account's ledger after the save's cursor: the answers of the letters that wait
    /// here, and what the server carried out for the account that this save did not post, or posted and then lost with
    /// a file that was spoiled. False when the ledger could not be read.
    engine::Task<bool> CatchUp();

private:
    struct Progress {
        engine::Completion<std::optional<Answer>> first;
        engine::Completion<Answer> settled;
        /// Letters that this one replaced: they are settled with it.
        std::vector<engine::Completion<Answer>> replaced;
    };

    engine::Task<> RunLane(std::string lane);
    engine::Task<> RunIntake();
    engine::Task<> RunCatchUp(engine::Completion<bool> done);
    /// Moves the cursor over the entries, and keeps each as a letter with its answer, in the write of the save that
    /// moves the cursor.
    void TakeIn(const std::vector<LedgerEntry>& entries);
    /// What the server keeps of the letter beside its id.
    std::string Envelope(const Letter& letter) const;
    bool CanDeliver(const Letter& letter) const;
    /// Whether a reader takes the letter's kind in this save, now or once it is ready.
    bool Reads(const Letter& letter) const;
    /// Whether a letter that the ledger answered before this one still waits at the head of its lane, with a reader
    /// that takes it, now or once it is ready.
    bool EarlierWaits(const Letter& letter) const;
    std::optional<Letter> FirstOf(const std::string& lane) const;
    bool CanSend(const Letter& letter) const;
    bool IsRecord(const Letter& letter) const;
    /// Whether it still goes once the save is given up.
    bool GoesOn(const Letter& letter) const;
    /// Whether a save that did not post the letter reads it when the ledger brings it, as its kind is declared.
    bool ReadsAnothers(const Letter& letter) const;
    bool InMemory(const Letter& letter) const;
    /// Takes the answer in through the kind's reader and lets the letter go, moving the cursor over its entry if it
    /// is the next one.
    void Deliver(const Letter& letter, const Answer& answer, std::optional<int64_t> entry = std::nullopt);
    /// Lets the letter go without reading it, settling whoever waits for it.
    void Let(const Letter& letter, const Answer& answer);
    /// Puts the kept records of this account back into the save.
    void TakeBackRecords();
    /// The records that a save given up left, of any account.
    std::vector<Letter> KeptRecords() const;
    void KeepRecords(const std::vector<Letter>& records) const;
    /// Keeps these letters as the ones that wait, and writes the save.
    void Keep(std::vector<Letter> letters);
    Progress& ProgressOf(const std::string& id);
    void StartLanes();
    /// Starts the lane's task unless it runs.
    void RunIdleLane(const std::string& lane);

    Game& game;
    Logger log;
    bool open = false;
    /// Whether the save's file is this game's to write: not once another device has taken the account over.
    bool writing = true;
    int subscriptions = 0;
    /// The account whose save was given up, while only its records go.
    std::optional<std::string> givenUp;
    struct Subscriber {
        int number;
        Reader reader;
        /// As the kind is declared.
        Reading reading;
        Charge charge;
        Ready ready;
    };
    std::map<std::string, Subscriber> readers;
    Auditor auditor;
    std::map<std::string, Progress> progress;
    std::vector<Letter> unsaved;
    std::map<std::string, engine::TaskHandle> lanes;
    /// The lanes whose task runs, from its first step on, each with the number of its task.
    std::map<std::string, int> running;
    int laneRuns = 0;
    /// The letter of each lane that is on its way, and whether its last attempt got no answer.
    std::map<std::string, std::pair<std::string, bool>> sending;
    /// The reading of the ledger under way, which every caller shares.
    std::optional<engine::Completion<bool>> catchingUp;
    engine::TaskGroup tasks;
};

/// The letters that wait in the save's Outbox field, in the order in which they were posted; with none, the field is
/// empty.
inline constexpr SavedRecord<std::vector<Outbox::Letter>> SavedLetters{&MainSaveData::Outbox, DefaultText::Empty};

}  // namespace game
