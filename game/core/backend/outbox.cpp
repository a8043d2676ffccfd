#include "game/core/backend/outbox.h"

#include <sodium/randombytes.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include <fmt/ranges.h>

#include "engine/runtime.h"
#include "engine/scope_exit.h"
#include "game/core/backend/backend_client.h"
#include "game/core/device_info.h"
#include "game/core/game.h"
#include "game/core/save/encrypted_save_load_manager.h"
#include "game/core/save/main_save_data.h"
#include "game/core/scrambled_files.h"

namespace game {
namespace {

constexpr auto FirstPause = 2s;
constexpr auto LongestPause = 15s;
/// How often the ledger is read while the game runs: another device that gave the account up may still send.
constexpr auto LedgerPause = 60s;
/// As many entries as the server gives at once.
constexpr size_t LedgerPage = 200;
/// What a header may carry of a letter's envelope; a larger note stays on the device.
constexpr size_t LongestEnvelope = 4 << 10;
constexpr size_t IdBytes = 16;
/// Outlasts a save that was given up, until the letters that still go from it are answered or taken back.
constexpr std::string_view RecordsFile = "kept_records.dat";
}  // namespace

std::string NewRequestId() {
    std::array<unsigned char, IdBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Outbox::Subscription::Subscription(Subscription&& other) noexcept
    : outbox(std::exchange(other.outbox, nullptr)), kind(std::move(other.kind)), number(other.number) {}

Outbox::Subscription& Outbox::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Subscription old(std::move(*this));
        outbox = std::exchange(other.outbox, nullptr);
        kind = std::move(other.kind);
        number = other.number;
    }
    return *this;
}

Outbox::Subscription::~Subscription() {
    if (!outbox) return;
    const auto reader = outbox->readers.find(kind);
    if (reader != outbox->readers.end() && reader->second.number == number) outbox->readers.erase(reader);
}

Outbox::Outbox(Game& game) : game(game), log(game.runtime), tasks(game.runtime.clock) {}

Outbox::~Outbox() = default;

Outbox::Subscription Outbox::Read(std::string kind, Reader reader, Charge charge, Ready ready) {
    const LetterKind& declared = DeclaredLetterKind(kind);
    if (declared.costs && !charge) {
        throw std::logic_error(fmt::format("the letter kind '{}' costs, and is read without a charge", kind));
    }
    readers[kind] = {++subscriptions, std::move(reader), declared.reading, std::move(charge), std::move(ready)};
    return {this, std::move(kind), subscriptions};
}

std::string Outbox::Post(std::string kind, std::string lane, std::string path, Json body, Json note, Posting posting,
                         Keeping keeping, Effect effect) {
    const LetterKind& declared = DeclaredLetterKind(kind);
    if ((declared.posting && posting != *declared.posting) || (keeping == Keeping::Memory && !declared.inMemory)) {
        throw std::logic_error(fmt::format("the letter kind '{}' is posted otherwise than it is declared", kind));
    }
    if (declared.costs) {
        const auto reader = readers.find(kind);
        if (effect || reader == readers.end()) {
            throw std::logic_error(fmt::format("the letter kind '{}' costs, and is posted {}", kind,
                                               effect ? "with an effect of its own" : "with no reader to take it"));
        }
        effect = reader->second.charge;
    }
    Letter letter{.Id = NewRequestId(),
                  .Kind = std::move(kind),
                  .Lane = std::move(lane),
                  .Path = std::move(path),
                  .Body = body.Dump(),
                  .Note = std::move(note),
                  .UserId = game.Client().UserId()};
    log("Outbox post {} {} : {}", letter.Kind, letter.Id, letter.Path);
    // What the post moves is written with its letter. It may post letters of its own, which come before this one.
    if (effect) {
        if (auditor) auditor(letter, {}, Audit::Posting);
        effect(letter);
        if (auditor) auditor(letter, {}, Audit::Posted);
    }
    std::vector<Letter> letters = Waiting();
    Progress& fresh = ProgressOf(letter.Id);
    const auto on = sending.find(letter.Lane);
    if (posting == Posting::ReplaceWaiting) {
        const std::string leaving = on == sending.end() ? std::string() : on->second.first;
        std::erase_if(letters, [&](const Letter& old) {
            // One that the ledger answered was carried out, and is read as it was.
            if (old.Lane != letter.Lane || old.Id == leaving || old.Answered) return false;
            Progress replaced = ProgressOf(old.Id);
            progress.erase(old.Id);
            replaced.first.Set(std::nullopt);
            fresh.replaced.push_back(replaced.settled);
            for (auto& earlier : replaced.replaced) fresh.replaced.push_back(earlier);
            return true;
        });
    }
    if (keeping == Keeping::Memory) unsaved.push_back(letter);
    letters.push_back(letter);
    Keep(letters);
    // Behind a letter that gets no answer, or without a network, this one cannot leave now.
    if ((on != sending.end() && on->second.second) || !game.Device().IsOnline()) fresh.first.Set(std::nullopt);
    if (open) RunIdleLane(letter.Lane);
    return letter.Id;
}

engine::Task<std::optional<Outbox::Answer>> Outbox::FirstAnswer(std::string id) {
    const auto first = ProgressOf(id).first;
    co_return co_await first;
}

engine::Task<Outbox::Answer> Outbox::Settled(std::string id) {
    const auto settled = ProgressOf(id).settled;
    co_return co_await settled;
}

void Outbox::Open() {
    if (givenUp) Close();
    writing = true;
    if (open) return;
    open = true;
    TakeBackRecords();
    const std::vector<Letter> waiting = Waiting();
    if (!waiting.empty()) log("Outbox open : {} letters wait", waiting.size());
    StartLanes();
    tasks.Start(RunIntake());
}

void Outbox::Close() {
    open = false;
    writing = false;
    // What the file of records holds stays there: the save that is read next is not the one given up.
    givenUp.reset();
    lanes.clear();
    running.clear();
    sending.clear();
    catchingUp.reset();
    tasks.CancelAll();
}

void Outbox::GiveUp() {
    Close();
    givenUp = game.Client().UserId();
    Keep(Waiting());
    log("Outbox given up : what the account keeps still goes");
    open = true;
    StartLanes();
}

void Outbox::TakeBackRecords() {
    const std::string user = game.Client().UserId();
    std::vector<Letter> others = KeptRecords();
    std::vector<Letter> letters = Waiting();
    const auto mine = std::ranges::partition(others, [&](const Letter& record) { return record.UserId != user; });
    if (mine.empty()) return;
    size_t takenBack = 0;
    for (Letter& record : mine) {
        // An answer from the ledger needs no sending: this save takes its entry in after its cursor, or took it in
        // already. Read again here, it would pay twice. Only a file of an earlier version keeps one.
        if (record.Answered) continue;
        // A copy that an earlier take-back put into this save already, before a kill kept it in the file too.
        if (std::ranges::any_of(letters, [&](const Letter& letter) { return letter.Id == record.Id; })) continue;
        // What it cost left only the save that was given up.
        record.Handed = true;
        letters.push_back(std::move(record));
        ++takenBack;
    }
    log("Outbox : {} letters of a save given up are taken back", takenBack);
    others.erase(mine.begin(), mine.end());
    // Into the save's file first, and only then out of theirs.
    Keep(letters);
    KeepRecords(others);
}

std::vector<Outbox::Letter> Outbox::KeptRecords() const {
    try {
        const std::optional<std::string> text = game.Files().Read(RecordsFile);
        return text ? FromJson<std::vector<Letter>>(*text) : std::vector<Letter>();
    } catch (const std::exception& error) {
        log("Outbox : the kept records cannot be read : {}", error.what());
        return {};
    }
}

void Outbox::KeepRecords(const std::vector<Letter>& records) const {
    try {
        if (records.empty()) return game.Files().Delete(RecordsFile);
        game.Files().Write(RecordsFile, ToJson(records));
    } catch (const std::exception& error) {
        log("Outbox : the records could not be kept : {}", error.what());
    }
}

std::vector<Outbox::Letter> Outbox::Waiting() const {
    std::vector<Letter> letters;
    try {
        letters = SavedLetters.Of(game.Save());
    } catch (const JsonError& error) {
        // Never happens to a save that this game wrote; a damaged one must still start.
        log("Outbox unreadable : {}", error.what());
    }
    letters.insert(letters.end(), unsaved.begin(), unsaved.end());
    return letters;
}

void Outbox::StartLanes() {
    for (const Letter& letter : Waiting()) {
        RunIdleLane(letter.Lane);
    }
}

void Outbox::RunIdleLane(const std::string& lane) {
    // A lane's task runs at once up to its first wait, and may read a letter whose reader posts into the same lane
    // before the task's handle is kept: the lane runs from the task's first step, or a second task would read the
    // letter again.
    if (running.contains(lane) || lanes[lane].Running()) return;
    lanes[lane] = tasks.Start(RunLane(lane));
}

engine::Task<> Outbox::RunLane(std::string lane) {
    const int run = ++laneRuns;
    running[lane] = run;
    // A task that a Close cancelled ends after a later one may have begun.
    const engine::ScopeExit done([this, lane, run] {
        if (const auto mine = running.find(lane); mine != running.end() && mine->second == run) running.erase(mine);
    });
    auto pause = engine::Duration(FirstPause);
    while (open) {
        const std::optional<Letter> letter = FirstOf(lane);
        if (!letter) co_return;
        if (letter->Answered) {
            // What the ledger brings is read in the account's order, whichever lane runs first: a cost or an edit
            // that came after a grant finds the balance as the grant left it.
            co_await engine::Until(
                [this, &letter] { return givenUp || (CanDeliver(*letter) && !EarlierWaits(*letter)); });
            if (FirstOf(lane) != letter) continue;
            Answer answer;
            if (letter->AnswerStatus / 100 == 2) {
                answer.body = letter->AnswerBody;
            } else {
                answer.refusal = RefusalOf(letter->AnswerStatus, letter->AnswerBody);
            }
            pause = FirstPause;
            sending.erase(lane);
            if (givenUp) {
                // Its answer came from the ledger, which keeps it for the save that plays the account on: a save that
                // is given up takes nothing in, and there is nothing to send.
                log("Outbox {} {} : the ledger's, left to the save that plays on", letter->Kind, letter->Id);
                Let(*letter, answer);
                continue;
            }
            Deliver(*letter, answer);
            continue;
        }
        if (!game.Device().IsOnline()) ProgressOf(letter->Id).first.Set(std::nullopt);
        co_await engine::Until([this, &letter] { return CanSend(*letter); });
        // A newer letter may have stood in for this one meanwhile.
        if (FirstOf(lane) != letter) continue;
        sending[lane].first = letter->Id;

        Answer answer;
        std::optional<int64_t> entry;
        try {
            auto settled =
                co_await game.Client().SendSettled(letter->Id, letter->Path, letter->Body, Envelope(*letter));
            answer.body = std::move(settled.body);
            entry = settled.ledgerEntry;
        } catch (const BackendError& error) {
            answer.refusal = error;
            entry = error.ledgerEntry;
        }
        // No answer came, so the request may or may not have been carried out: only sending it again can tell. A
        // refusal for now is no answer either: the player's share of requests is used up, or the session ran out and
        // could not be renewed yet.
        const auto notYet = [](const BackendError& error) {
            return error.kind == BackendError::Kind::Network || error.TooSoon() || IsExpiredToken(error);
        };
        if (answer.refusal && notYet(*answer.refusal)) {
            log("Outbox {} {} : no answer, sent again in {} s", letter->Kind, letter->Id,
                std::chrono::duration_cast<std::chrono::seconds>(pause).count());
            ProgressOf(letter->Id).first.Set(std::nullopt);
            sending[lane].second = true;
            co_await engine::RealTime(pause);
            pause = std::min<engine::Duration>(pause * 2, LongestPause);
            continue;
        }
        pause = FirstPause;
        sending.erase(lane);
        // A save that is given up takes no entry in, so its cursor stays where it was.
        if (entry && !givenUp && *entry > game.Save().LedgerCursor + 1) {
            // The server settled entries for the account before this one that the save has not taken in: they are
            // taken in first, in their order, and this letter's answer with them.
            if (!co_await CatchUp()) co_await engine::RealTime(pause);
            continue;
        }
        const std::vector<Letter> waiting = Waiting();
        const auto now = std::ranges::find(waiting, letter->Id, &Letter::Id);
        // The ledger answered it meanwhile: it is read as the ledger gave it, at the next turn.
        if (now != waiting.end() && now->Answered) continue;
        if (entry && *entry <= game.Save().LedgerCursor) {
            // The save took the entry in from the ledger before this letter joined it, as one taken back from a save
            // that was given up.
            log("Outbox {} {} : taken in from the ledger already", letter->Kind, letter->Id);
            Let(*letter, answer);
            continue;
        }
        Deliver(*letter, answer, entry);
    }
}

engine::Task<> Outbox::RunIntake() {
    while (open && !givenUp) {
        co_await engine::Until([this] { return !game.Client().UserId().empty() && game.Device().IsOnline(); });
        co_await CatchUp();
        co_await engine::RealTime(LedgerPause);
    }
}

engine::Task<bool> Outbox::CatchUp() {
    if (!catchingUp || catchingUp->Done()) tasks.Start(RunCatchUp(catchingUp.emplace()));
    const engine::Completion<bool> done = *catchingUp;
    co_return co_await done;
}

engine::Task<> Outbox::RunCatchUp(engine::Completion<bool> done) {
    const std::string user = game.Client().UserId();
    bool read = !user.empty();
    try {
        while (read && open && !givenUp && game.Client().UserId() == user) {
            const auto entries = co_await game.Client().Rpc<std::vector<LedgerEntry>>(
                "get_ledger", {{"p_user_id", user}, {"p_after", game.Save().LedgerCursor}});
            // The save was given up, or another account signed in, while the ledger was read.
            if (!open || givenUp || game.Client().UserId() != user) break;
            TakeIn(entries);
            if (entries.size() < LedgerPage) break;
        }
    } catch (const std::exception& error) {
        log("Outbox : the ledger could not be read : {}", error.what());
        read = false;
    }
    done.Set(read);
}

void Outbox::TakeIn(const std::vector<LedgerEntry>& entries) {
    MainSaveData& save = game.Save();
    // Nothing new: the file is not written again.
    if (std::ranges::none_of(entries, [&](const LedgerEntry& entry) { return entry.Entry > save.LedgerCursor; }))
        return;
    std::vector<Letter> letters = Waiting();
    size_t answered = 0;
    size_t foreign = 0;
    for (const LedgerEntry& entry : entries) {
        if (entry.Entry <= save.LedgerCursor) continue;
        save.LedgerCursor = entry.Entry;
        const auto answer = [&](Letter& letter) {
            letter.Answered = true;
            letter.AnswerStatus = entry.Status;
            letter.AnswerBody = entry.Answer;
            letter.Entry = entry.Entry;
        };
        if (const auto own = std::ranges::find(letters, entry.Id, &Letter::Id); own != letters.end()) {
            answer(*own);
            ++answered;
            continue;
        }
        // A refusal carried nothing out, and this save paid nothing for it.
        if (entry.Status / 100 != 2) continue;
        const std::string lane = entry.Letter["lane"].As<std::string>();
        Letter letter{.Id = entry.Id,
                      .Kind = entry.Kind,
                      .Lane = lane.empty() ? entry.Kind : lane,
                      .Path = entry.Path,
                      .Body = entry.Body,
                      .Note = entry.Letter["note"],
                      .UserId = game.Client().UserId(),
                      .Handed = true};
        answer(letter);
        // Before the letters of its lane that the server has not settled yet, as it was settled before them.
        const auto later = std::ranges::find_if(
            letters, [&](const Letter& waiting) { return waiting.Lane == letter.Lane && !waiting.Answered; });
        letters.insert(later, std::move(letter));
        ++foreign;
    }
    if (answered + foreign > 0) log("Outbox : the ledger answered {} letters and brought {}", answered, foreign);
    Keep(std::move(letters));
    StartLanes();
}

std::string Outbox::Envelope(const Letter& letter) const {
    Json envelope{{"kind", letter.Kind}, {"lane", letter.Lane}, {"note", letter.Note}};
    if (InMemory(letter)) envelope.Set("private", true);
    std::string text = envelope.DumpAscii();
    if (text.size() <= LongestEnvelope) return text;
    log("Outbox {} {} : the note is too large for the ledger, which keeps the letter without it", letter.Kind,
        letter.Id);
    envelope.Set("note", Json());
    return envelope.DumpAscii();
}

bool Outbox::CanDeliver(const Letter& letter) const {
    if (!Reads(letter)) return false;
    const Ready& ready = readers.at(letter.Kind).ready;
    return !letter.Answered || !ready || ready();
}

bool Outbox::Reads(const Letter& letter) const {
    return readers.contains(letter.Kind) && !givenUp;
}

bool Outbox::EarlierWaits(const Letter& letter) const {
    if (letter.Entry == 0) return false;
    // Only the head of each lane: one behind a letter that the server has yet to settle would wait for ever.
    std::set<std::string> heads;
    return std::ranges::any_of(Waiting(), [&](const Letter& waiting) {
        return heads.insert(waiting.Lane).second && waiting.Answered && waiting.Entry != 0 &&
               waiting.Entry < letter.Entry && Reads(waiting);
    });
}

std::optional<Outbox::Letter> Outbox::FirstOf(const std::string& lane) const {
    for (Letter& letter : Waiting()) {
        if (letter.Lane == lane) return std::move(letter);
    }
    return std::nullopt;
}

bool Outbox::CanSend(const Letter& letter) const {
    const std::string user = game.Client().UserId();
    const bool own = letter.UserId.empty() || letter.UserId == user;
    return readers.contains(letter.Kind) && !user.empty() && own && game.Device().IsOnline() &&
           (!givenUp || GoesOn(letter));
}

bool Outbox::GoesOn(const Letter& letter) const {
    const LetterKind* declared = FindLetterKind(letter.Kind);
    return declared && GoesOnAfterGiveUp(*declared);
}

bool Outbox::IsRecord(const Letter& letter) const {
    // A kind that the game no longer posts, left by an older version, is none.
    const LetterKind* declared = FindLetterKind(letter.Kind);
    return declared && declared->reading == Reading::RecordOnly;
}

bool Outbox::ReadsAnothers(const Letter& letter) const {
    // A kind that the game no longer posts, left by an older version, is passed over.
    const LetterKind* declared = FindLetterKind(letter.Kind);
    return declared && declared->intake == LetterIntake::Read;
}

bool Outbox::InMemory(const Letter& letter) const {
    return std::ranges::any_of(unsaved, [&](const Letter& kept) { return kept.Id == letter.Id; });
}

void Outbox::Deliver(const Letter& letter, const Answer& answer, std::optional<int64_t> entry) {
    log("Outbox {} {} answered : {}", letter.Kind, letter.Id, answer.Ok() ? answer.body : answer.refusal->what());
    const auto reader = readers.find(letter.Kind);
    // Its reader went while it was on its way: it waits for the next, and the server answers it the same way then.
    if (reader == readers.end()) return;
    // Moved in the write that stores what the reader took in.
    if (entry && *entry == game.Save().LedgerCursor + 1) game.Save().LedgerCursor = *entry;
    // Another save's letter is read or passed over as its kind is declared; and a save that is given up takes nothing
    // in, as the save that plays the account on takes it from the ledger.
    const bool passed = (letter.Handed && letter.Answered && !ReadsAnothers(letter)) || (givenUp && !IsRecord(letter));
    if (auditor) auditor(letter, answer, Audit::Reading);
    try {
        if (passed) {
            log("Outbox {} {} : another save's, passed over", letter.Kind, letter.Id);
        } else {
            // Another save posted it and paid its cost there: this one pays now, as that one did at the post, and the
            // reader gives the cost back on a refusal as there.
            if (letter.Handed && reader->second.reading == Reading::Costs && reader->second.charge) {
                reader->second.charge(letter);
            }
            reader->second.reader(letter, answer);
        }
    } catch (const std::exception& error) {
        // The answer cannot be taken in however often it comes: the letter must not block its lane.
        log("Outbox {} {} : the answer was not taken in : {}", letter.Kind, letter.Id, error.what());
    }
    if (auditor) auditor(letter, answer, passed ? Audit::PassedOver : Audit::Read);
    Let(letter, answer);
}

void Outbox::Let(const Letter& letter, const Answer& answer) {
    std::vector<Letter> letters = Waiting();
    std::erase_if(letters, [&](const Letter& waiting) { return waiting.Id == letter.Id; });
    Keep(letters);
    const Progress done = ProgressOf(letter.Id);
    done.first.Set(answer);
    done.settled.Set(answer);
    for (const auto& replaced : done.replaced) replaced.Set(answer);
}

void Outbox::Keep(std::vector<Letter> letters) {
    std::erase_if(unsaved, [&](const Letter& kept) {
        return std::ranges::none_of(letters, [&](const Letter& letter) { return letter.Id == kept.Id; });
    });
    for (Letter& kept : unsaved) kept = *std::ranges::find(letters, kept.Id, &Letter::Id);
    std::erase_if(letters, [this](const Letter& letter) { return InMemory(letter); });
    MainSaveData& save = game.Save();
    SavedLetters.Put(save, letters);
    if (writing && !game.SaveFile().SaveData(save)) log("Outbox : the save could not be written");
    if (!givenUp) return;
    // The save's file is gone or another's: the letters that still go wait in a file of their own, beside other
    // accounts' ones.
    std::vector<Letter> kept = KeptRecords();
    std::erase_if(kept, [this](const Letter& record) { return record.UserId == *givenUp; });
    for (Letter& letter : letters) {
        // What the ledger answered is there for the save that plays on, and goes nowhere from here.
        if (!GoesOn(letter) || letter.Answered) continue;
        // Only the account that gave the save up may take it back.
        if (letter.UserId.empty()) letter.UserId = *givenUp;
        kept.push_back(std::move(letter));
    }
    KeepRecords(kept);
}

Outbox::Progress& Outbox::ProgressOf(const std::string& id) {
    // What was settled is kept a while, for a caller who asks after the answer came.
    constexpr size_t KeptProgress = 256;
    if (progress.size() >= KeptProgress && !progress.contains(id)) {
        std::erase_if(progress, [](const auto& entry) { return entry.second.settled.Done(); });
    }
    return progress[id];
}

}  // namespace game
