/*
 * Gives a teammate the card or material asked for in the chat. Donate describes the gift as an
 * errand and hands it to GiftCourier with a check of the player's stock. Sent deals with the
 * outcome: it reloads the chat and, if the gift was agreed to, thanks the giver and notifies the
 * receiver.
 */
#include "game/social/teams/chat/team_donations.h"

#include "game/slot/materials.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/gifts/gift_courier.h"
#include "game/social/teams/gifts/team_gifts.h"
#include "game/store/cards/card_manager.h"

namespace game {
namespace {

struct Wording {
    std::string_view lackingTag;
    std::string_view sentTag;
    std::string_view noticeTag;
};

constexpr Wording WordingOf(GiftType type) {
    return type == GiftType::Card ? Wording{"cardReqDes4", "cardReqDes2", "cardReqDes3"}
                                  : Wording{"mineItemDes3", "mineItemDes1", "mineItemDes2"};
}

}  // namespace

void TeamDonations::Donate(const PartyChatData& request, GiftType type, int number) {
    // For a card the number goes into the reward as its third value; for a material it selects the
    // reward's kind. Either way the amount is 1.
    const bool card = type == GiftType::Card;
    const bool sent = Get<GiftCourier>().Dispatch(
        {.kind = GiftErrand::Kind::Donate,
         .id = request.Id,
         .goods = card ? Reward{RewardKind::Card, 1, number} : Reward{MaterialKind(number), 1},
         .mateId = request.UserId,
         .mateName = request.Username,
         .type = type,
         .otherData = std::to_string(number)},
        [&] {
            // IsMaterial is tested first, so the stock is not looked up for a number that is no
            // material.
            return card ? Get<CardManager>().HasSpare(number) : IsMaterial(number) && MaterialStock(Save(), number) > 0;
        });
    if (!sent) MessageSet(Text(WordingOf(type).lackingTag));
}

void TeamDonations::Sent(const GiftErrand& errand, bool agreed) {
    // Reloaded even after a refusal, so that the request's row shows its present state.
    Start(Get<TeamChat>().GetPartyChatMessages());
    // Returning here keeps a refused gift from playing the reward sound or sending the receiver a
    // notice.
    if (!agreed) return MessageSet(Text("accountPanel3"));
    PlaySound("reward");
    MessageSet(Text(WordingOf(errand.type).sentTag));
    Get<TeamGifts>().NotifyReceiver(errand, "1", WordingOf(errand.type).noticeTag);
}

}  // namespace game
