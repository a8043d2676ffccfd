#include "game/core/backend/letter_kinds.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {
namespace {

using enum LetterReading;
using enum LetterPosting;

/// Readers find their kinds by these names, which letters in the saves of earlier versions carry too: a name is never
/// changed, and one that the game no longer posts stays as long as such a save may still hold its letters.
constexpr LetterKind Kinds[] = {
    // Boards and records of the player's own.
    {.name = "score",
     .reading = RecordOnly,
     .posting = std::nullopt,
     .family = true,
     .what = "a score that adds up (appended) or keeps the best (standing for the older ones)"},
    {.name = "lastScore",
     .reading = IntoSave,
     .posting = ReplaceWaiting,
     .family = true,
     .what = "a score that replaces the board's, so it waits for the save that keeps the account"},
    {.name = "gameEvent", .reading = IntoSave, .what = "an event of the funnel, stored as a row"},
    {.name = "statistics",
     .reading = IntoSave,
     .posting = ReplaceWaiting,
     .what = "the player's sortable totals, a newest row for the older ones"},
    {.name = "profile",
     .reading = IntoSave,
     .posting = ReplaceWaiting,
     .what = "the player's public row, which the answer keeps as the current one"},
    {.name = "wayDay", .reading = IntoSave, .posting = ReplaceWaiting, .what = "the day's row of the way's missions"},
    {.name = "purchase", .reading = RecordOnly, .what = "the report of a granted purchase, one row for each payment"},
    {.name = "payment",
     .reading = Pays,
     .what = "declares a payment that the store's channel made, with what it buys, before the channel lets go of it; "
             "a save that lacks the payment books it from there"},

    // Start-up and the account.
    {.name = "opening", .reading = IntoSave, .what = "the record of a start, whose id the device lock compares"},
    {.name = "googleLink", .reading = IntoSave, .what = "links an identity; the answer keeps its address in the save"},
    {.name = "save_edit",
     .reading = Costs,
     .costs = true,
     .what = "acknowledges an operator's edit that the save took at the post; a refusal leaves the edit in place"},
    {.name = "save_edit_clear", .reading = IntoSave, .what = "acknowledges an edit row that held nothing to take"},
    {.name = "deleteAccount", .reading = IntoSave, .what = "asks for the account to be deleted; the answer blocks it"},

    // Prizes, codes and events.
    {.name = "claim",
     .reading = Pays,
     .inMemory = true,
     .what = "the claim of a league's prize, kept in memory only while it carries bank details"},
    {.name = "giftCode", .reading = Pays, .what = "the use of a gift code, whose answer pays the gift"},
    {.name = "marathonPack",
     .reading = Pays,
     .what = "counts a marathon pack, whose answer pays its minutes into the missions"},
    {.name = "referralCode", .reading = IntoSave, .what = "makes the player's own referral code"},
    {.name = "referralUse", .reading = Pays, .what = "the use of another's referral code, whose answer pays credit"},

    // Messages to others.
    {.name = "userMessage", .reading = IntoSave, .what = "a message to another player"},
    {.name = "attackNotice",
     .reading = IntoSave,
     .what = "tells a player of an attack or a raid; the answer sends the push"},
    {.name = "push", .reading = IntoSave, .what = "a push to another player"},
    {.name = "support", .reading = IntoSave, .what = "a message to support"},
    {.name = "friendship", .reading = IntoSave, .what = "a step of a friendship, in a lane for each other player"},

    // Duels.
    {.name = "duelStart", .reading = IntoSave, .what = "asks for a duel; the answer sets it up"},
    {.name = "duelScore", .reading = IntoSave, .what = "points of the running duel"},

    // Teams: each request is named by its function.
    {.name = "party_create_new", .reading = Costs, .costs = true, .refunds = true, .what = "founds a team for elixir"},
    {.name = "party_update_info",
     .reading = Costs,
     .costs = true,
     .refunds = true,
     .what = "edits the team for elixir"},
    {.name = "party_update_member_and_totals",
     .reading = IntoSave,
     .posting = ReplaceWaiting,
     .what = "the member's row and the team's totals, a newest for the older ones"},
    {.name = "party_request_join", .reading = IntoSave, .what = "asks to join a team"},
    {.name = "party_accept_join_request", .reading = IntoSave, .what = "an officer lets a player in"},
    {.name = "party_reject_join_request", .reading = IntoSave, .what = "an officer turns a player away"},
    {.name = "party_toggle_member_admin", .reading = IntoSave, .what = "makes a member an officer, or no longer"},
    {.name = "party_remove_member", .reading = IntoSave, .what = "an officer removes a member"},
    {.name = "party_leave_team", .reading = IntoSave, .what = "leaves the team; the answer clears it from the save"},
    {.name = "party_delete_team", .reading = IntoSave, .what = "deletes the team; the answer clears it from the save"},
    {.name = "party_chat_send_message", .reading = IntoSave, .what = "a post or a news line to the team's chat"},
    {.name = "team_request",
     .reading = Costs,
     .costs = true,
     .refunds = true,
     .what = "a request for a material or a card, which counts and starts its wait at the post"},
    {.name = "donate_reject", .reading = IntoSave, .what = "refuses a gift that a mate sent"},
    {.name = "team_gift",
     .reading = Costs,
     .costs = true,
     .refunds = true,
     .what = "a step of a gift to a mate, which left the save at the post"},
    {.name = "team_gift_take", .reading = Pays, .what = "takes a gift, or one sent back, into the save"},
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
