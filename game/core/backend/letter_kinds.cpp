#include "game/core/backend/letter_kinds.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {
namespace {

using enum LetterReading;
using enum LetterPosting;
using enum LetterIntake;

/// Readers find their kinds by these names, which letters in the saves of earlier versions carry too: a name is never
/// changed, and one that the game no longer posts stays as long as such a save may still hold its letters.
constexpr LetterKind Kinds[] = {
    // Boards and records of the player's own.
    // Another save's: the board holds what it did; the reader only counts refusals, which are passed over.
    {.name = "score",
     .reading = RecordOnly,
     .intake = PassOver,
     .posting = std::nullopt,
     .family = true,
     .what = "a score that adds up (appended) or keeps the best (standing for the older ones)"},
    // Another save's: the board holds it, and the save's own newer score stands for it.
    {.name = "lastScore",
     .reading = IntoSave,
     .intake = PassOver,
     .posting = ReplaceWaiting,
     .family = true,
     .what = "a score that replaces the board's, so it waits for the save that keeps the account"},
    // Another save's: a row of the funnel; the save keeps nothing of it.
    {.name = "gameEvent", .reading = IntoSave, .intake = PassOver, .what = "an event of the funnel, stored as a row"},
    // Another save's: the save's own newest totals stand for another's.
    {.name = "statistics",
     .reading = IntoSave,
     .intake = PassOver,
     .posting = ReplaceWaiting,
     .what = "the player's sortable totals, a newest row for the older ones"},
    // Another save's: the save's own newest row stands for another's, which would pass for the current one.
    {.name = "profile",
     .reading = IntoSave,
     .intake = PassOver,
     .posting = ReplaceWaiting,
     .what = "the player's public row, which the answer keeps as the current one"},
    // Another save's: the save's own newest row of the day stands for another's.
    {.name = "wayDay",
     .reading = IntoSave,
     .intake = PassOver,
     .posting = ReplaceWaiting,
     .what = "the day's row of the way's missions"},
    // Another save's: a record; the payment's declaration books what it bought.
    {.name = "purchase",
     .reading = RecordOnly,
     .intake = PassOver,
     .what = "the report of a granted purchase, one row for each payment"},
    // Another save's: a save that lacks the payment books it, and grants what it bought.
    {.name = "payment",
     .reading = Pays,
     .intake = Read,
     .what = "declares a payment that the store's channel made, with what it buys, before the channel lets go of it, "
             "or one made with credit, by the id drawn for it; and a grant, with the wheel's multiplier: a save that "
             "lacks the payment books it from there, takes its credit, and grants it as it was granted"},

    // Start-up and the account.
    // Another save's: the record of another start: its older id, taken as this start's, would make the device lock
    // think that another device had started since.
    {.name = "opening",
     .reading = IntoSave,
     .intake = PassOver,
     .what = "the record of a start, whose id the device lock compares"},
    // Another save's: the identity is the account's: the save keeps its address and picks as the save that linked it
    // did.
    {.name = "googleLink",
     .reading = IntoSave,
     .intake = Read,
     .what = "links an identity; the answer keeps its address in the save"},
    // Another save's: the edit is taken here from the note, unless this save holds it already.
    {.name = "save_edit",
     .reading = Costs,
     .intake = Read,
     .costs = true,
     .what = "acknowledges an operator's edit that the save took at the post; a refusal leaves the edit in place"},
    // Another save's: acknowledges a row that held nothing; the save takes nothing from it.
    {.name = "save_edit_clear",
     .reading = IntoSave,
     .intake = PassOver,
     .what = "acknowledges an edit row that held nothing to take"},
    // Another save's: the account asked to be deleted is blocked wherever it plays, and the block lives in the save.
    {.name = "deleteAccount",
     .reading = IntoSave,
     .intake = Read,
     .what = "asks for the account to be deleted; the answer blocks it"},

    // Prizes, codes and events.
    // Another save's: what the server paid for the prize is paid into the save that plays on.
    {.name = "claim",
     .reading = Pays,
     .intake = Read,
     .inMemory = true,
     .what = "the claim of a league's prize, kept in memory only while it carries bank details"},
    // Another save's: the gift that the server counted is paid into the save that plays on.
    {.name = "giftCode", .reading = Pays, .intake = Read, .what = "the use of a gift code, whose answer pays the gift"},
    // Another save's: the minutes that the server counted are paid into the save that plays on.
    {.name = "marathonPack",
     .reading = Pays,
     .intake = Read,
     .what = "counts a marathon pack, whose answer pays its minutes into the missions"},
    // Another save's: the code is the account's: the save learns its number.
    {.name = "referralCode", .reading = IntoSave, .intake = Read, .what = "makes the player's own referral code"},
    // Another save's: the credit that the server counted is paid into the save that plays on.
    {.name = "referralUse",
     .reading = Pays,
     .intake = Read,
     .what = "the use of another's referral code, whose answer pays credit"},

    // Messages to others.
    // Another save's: the message is the other player's; the answer is only logged.
    {.name = "userMessage", .reading = IntoSave, .intake = PassOver, .what = "a message to another player"},
    // Another save's: the notice is the other player's, and its push went from the save that read the answer.
    {.name = "attackNotice",
     .reading = IntoSave,
     .intake = PassOver,
     .what = "tells a player of an attack or a raid; the answer sends the push"},
    // Another save's: the push went; the answer is only logged.
    {.name = "push", .reading = IntoSave, .intake = PassOver, .what = "a push to another player"},
    // Another save's: the message is support's; the page reads the thread from the server.
    {.name = "support", .reading = IntoSave, .intake = PassOver, .what = "a message to support"},
    // Another save's: the friendship is the server's; the answer is only logged.
    {.name = "friendship",
     .reading = IntoSave,
     .intake = PassOver,
     .what = "a step of a friendship, in a lane for each other player"},

    // Duels.
    // Another save's: the reader takes a start that it did not post as an earlier run's: the duel that it began is the
    // latest, which the resume finds.
    {.name = "duelStart", .reading = IntoSave, .intake = Read, .what = "asks for a duel; the answer sets it up"},
    // Another save's: the server holds the points, and the bar reads the totals from there.
    {.name = "duelScore", .reading = IntoSave, .intake = PassOver, .what = "points of the running duel"},
    // Another save's: the judgement that the server kept is paid into the save that plays on, with the cards that its
    // note carries, and marks the duel judged there.
    {.name = "duelJudgement",
     .reading = Pays,
     .intake = Read,
     .what = "the judgement of an ended duel, kept once for the account; only the request that made it pays"},

    // Teams: each request is named by its function.
    // Another save's: the team was founded for the account: its cost leaves the save that plays on, which joins it.
    {.name = "party_create_new",
     .reading = Costs,
     .intake = Read,
     .costs = true,
     .refunds = true,
     .what = "founds a team for elixir"},
    // Another save's: the edit was made for the account: its cost leaves the save that plays on.
    {.name = "party_update_info",
     .reading = Costs,
     .intake = Read,
     .costs = true,
     .refunds = true,
     .what = "edits the team for elixir"},
    // Another save's: the save's own newest row stands for another's.
    {.name = "party_update_member_and_totals",
     .reading = IntoSave,
     .intake = PassOver,
     .posting = ReplaceWaiting,
     .what = "the member's row and the team's totals, a newest for the older ones"},
    // Another save's: the reader takes nothing in: a team that lets the player in is found from the server.
    {.name = "party_request_join", .reading = IntoSave, .intake = PassOver, .what = "asks to join a team"},
    // Another save's: an officer's act that the team's rows hold; its news, which the save that read it may have lost
    // with its file before it left, goes once, unless the ledger brought it too.
    {.name = "party_accept_join_request", .reading = IntoSave, .intake = Read, .what = "an officer lets a player in"},
    // Another save's: an officer's act that the team's rows hold; its news, which the save that read it may have lost
    // with its file before it left, goes once, unless the ledger brought it too.
    {.name = "party_reject_join_request",
     .reading = IntoSave,
     .intake = Read,
     .what = "an officer turns a player away"},
    // Another save's: an officer's act that the team's rows hold; its news, which the save that read it may have lost
    // with its file before it left, goes once, unless the ledger brought it too.
    {.name = "party_toggle_member_admin",
     .reading = IntoSave,
     .intake = Read,
     .what = "makes a member an officer, or no longer"},
    // Another save's: an officer's act that the team's rows hold; its news, which the save that read it may have lost
    // with its file before it left, goes once, unless the ledger brought it too.
    {.name = "party_remove_member", .reading = IntoSave, .intake = Read, .what = "an officer removes a member"},
    // Another save's: the save must learn that it left the team; its farewell goes once, unless the ledger brought it
    // too.
    {.name = "party_leave_team",
     .reading = IntoSave,
     .intake = Read,
     .what = "leaves the team; the answer clears it from the save"},
    // Another save's: the save must learn that the team is gone; its news goes once, unless the ledger brought it too.
    {.name = "party_delete_team",
     .reading = IntoSave,
     .intake = Read,
     .what = "deletes the team; the answer clears it from the save"},
    // Another save's: the post is the team's chat's; the answer only reloads it.
    {.name = "party_chat_send_message",
     .reading = IntoSave,
     .intake = PassOver,
     .what = "a post or a news line to the team's chat"},
    // Another save's: the conversion was made for the account, and its news line is its record: the materials leave
    // the save that plays on and the rubies come to it, once. A refusal gives nothing back: the conversion is the
    // mine's, and only its news line was refused.
    {.name = "mine_rubies",
     .reading = Costs,
     .intake = Read,
     .costs = true,
     .what = "the news line of a conversion in the team's mine, with the rubies that it gave for full sets"},
    // Another save's: the request counts and starts its wait in the save that plays on.
    {.name = "team_request",
     .reading = Costs,
     .intake = Read,
     .costs = true,
     .refunds = true,
     .what = "a request for a material or a card, which counts and starts its wait at the post"},
    // Another save's: the gift's row is gone on the server; the answer is only logged.
    {.name = "donate_reject", .reading = IntoSave, .intake = PassOver, .what = "refuses a gift that a mate sent"},
    // Another save's: what went to the mate leaves the save that plays on.
    {.name = "team_gift",
     .reading = Costs,
     .intake = Read,
     .costs = true,
     .refunds = true,
     .what = "a step of a gift to a mate, which left the save at the post"},
    // Another save's: the gift taken is paid into the save that plays on.
    {.name = "team_gift_take",
     .reading = Pays,
     .intake = Read,
     .what = "takes a gift, or one sent back, into the save"},
};

consteval bool NamesAreUnique() {
    for (size_t one = 0; one < std::size(Kinds); ++one) {
        for (size_t other = one + 1; other < std::size(Kinds); ++other) {
            if (Kinds[one].name == Kinds[other].name) return false;
        }
    }
    return true;
}
static_assert(NamesAreUnique(), "each kind is declared once");

/// Every kind says what a save that did not post it does with it. What the server paid or charged for the account
/// reaches the save that plays it on, and a record takes nothing into any save.
consteval bool IntakesAreSaid() {
    for (const LetterKind& kind : Kinds) {
        if (kind.intake == Unsaid) return false;
        if ((kind.reading == Pays || kind.reading == Costs) && kind.intake != Read) return false;
        if (kind.reading == RecordOnly && kind.intake != PassOver) return false;
    }
    return true;
}
static_assert(IntakesAreSaid(), "each kind says what a save that did not post it does with it");

}  // namespace

std::span<const LetterKind> LetterKinds() {
    return Kinds;
}

bool GoesOnAfterGiveUp(const LetterKind& kind) {
    return kind.reading != LetterReading::IntoSave;
}

const LetterKind* FindLetterKind(std::string_view kind) {
    const size_t colon = kind.find(':');
    const std::string_view name = kind.substr(0, colon);
    const auto* found = std::ranges::find(Kinds, name, &LetterKind::name);
    if (found == std::end(Kinds) || (colon != std::string_view::npos && !found->family)) return nullptr;
    return found;
}

const LetterKind& DeclaredLetterKind(std::string_view kind) {
    if (const LetterKind* declared = FindLetterKind(kind)) return *declared;
    throw std::logic_error("the letter kind '" + std::string(kind) + "' is not declared in letter_kinds.cpp");
}

}  // namespace game
