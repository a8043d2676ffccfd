#pragma once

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
struct Destinations : Slots<Destination> {};

}  // namespace game::hooks
