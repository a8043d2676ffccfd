#pragma once

#include <string_view>

#include "game/hooks/slots.h"

namespace game::hooks {

/// A place to which the menu, a help or a task can send the player.
enum class Destination {
    Account,
    AllLeagues,
    CardAlbum,
    DailyWheel,
    Deal,
    Duel,
    Friends,
    GiftCode,
    Invite,
    LeaderBoard,
    Map,
    Marathon,
    Pets,
    PlayerLevel,
    PrivateMessages,
    Rate,
    ServerMessages,
    Shop,
    SideLeague,
    SlotMachine,
    SocialLinks,
    Support,
    Team,
    TeamGifts,
    TokenWheel,
    Accelerator,
    Video,
    Village,
    VillageNews,
    VillageShop,
};

/// Opens each destination, or tells the player why it is not open yet.
class Destinations : public Slots<Destination> {
public:
    /// The tag of the reason why a destination is not open yet, empty once it is, so that a menu can mark it locked
    /// and say why before anything opens.
    using Refusal = std::function<std::string_view()>;

    void Gate(Destination key, Refusal refusal) { refusals[key] = std::move(refusal); }
    std::string_view RefusalOf(Destination key) const {
        const auto found = refusals.find(key);
        return found == refusals.end() ? std::string_view() : found->second();
    }

private:
    std::map<Destination, Refusal> refusals;
};

}  // namespace game::hooks
