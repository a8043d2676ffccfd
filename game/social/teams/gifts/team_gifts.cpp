/*
 * Sends a pack the player has bought to a team mate chosen from the party's list. PartyGiftSend
 * checks the balance and hands an errand to GiftCourier, which calls TakeBack to remove the goods
 * as the letter is posted and Sent once the outcome is known. Balance and TakeBack cover the same
 * four kinds, so a new kind needs a case in both, and in PackOf.
 */
#include "game/social/teams/gifts/team_gifts.h"

#include "game/hooks/destinations.h"
#include "game/slot/outside/push_messenger.h"
#include "game/social/teams/gifts/gift_contents.h"
#include "game/social/teams/gifts/gift_courier.h"
#include "game/social/teams/membership/party_info_panel.h"
#include "game/store/purchase/gift_box.h"
#include "game/store/wallets/charge_manager.h"
#include "game/village/pets/pet_manager.h"

namespace game {
namespace {

constexpr auto kindTags = NamesOf<GiftType>("rewardType1", "shopTitleCoin", "rewardType4", "chargeTitle9");

}  // namespace

// The list of friends is always empty, so there is nobody on it to hand the gift to.
engine::Task<> TeamGifts::SetupFriendForGift(PurchaseGift /*gift*/) {
    GoTo(hooks::Destination::Friends);
    co_return;
}

engine::Task<> TeamGifts::GetInfoMyPartyForGift(PurchaseGift gift) {
    // The callback keeps its own copy of the gift, since the member is picked after this call has
    // returned.
    return Get<PartyInfoPanel>().GetInfoParty(
        Save().partyId, [this, gift](const PartyMemberData& receiver) { PartyGiftSend(gift, receiver); });
}

void TeamGifts::PartyGiftSend(PurchaseGift gift, PartyMemberData receiver) {
    Get<PartyInfoPanel>().Hide();
    const std::optional<Reward> goods = PackOf(gift.giftType, gift.giftCount);
    // With 300 coins held and a gift of 500, nothing is dispatched and the gift box stays open.
    if (!goods || Balance(gift.giftType) < gift.giftCount) return MessageSet(Text("giftSentFailed"));
    Get<GiftBox>().Close();
    Get<GiftCourier>().Dispatch({.kind = GiftErrand::Kind::SendPurchase,
                                 .goods = *goods,
                                 .mateId = receiver.UserId,
                                 .mateName = receiver.Username,
                                 .type = gift.giftType,
                                 .otherData = gift.giftProductId});
}

// The courier has already given the goods back when this is called with a no, so only the message
// is left to do here.
void TeamGifts::Sent(const GiftErrand& errand, bool agreed) {
    if (!agreed) return MessageSet(Text("giftSentFailed"));
    Log("✅ Gift sent to {}", errand.mateName);
    Increase(Save().GiftTeamCount);
    PlaySound("reward");
    MessageSet(Text("teamGiftDes1"));
    AddTask(TaskItemType::Gift);
    NotifyReceiver(errand, Text(kindTags.Name(errand.type)), "friendAct5");
}

void TeamGifts::NotifyReceiver(const GiftErrand& errand, std::string_view what, std::string_view endingTag) {
    // The server delivers push messages by user id. A save that takes the gift in from the ledger finds the push that
    // the save which read it sent, in the gift's lane.
    Get<PushMessenger>().SendPushAfter(
        GiftLane, errand.key, errand.mateId,
        fmt::format("{}  {} {} {}", IsolateName(Save().VillageName), Text("friendAct4"), what, Text(endingTag)));
}

int64_t TeamGifts::Balance(GiftType type) const {
    switch (type) {
        case GiftType::Elixir: return slManager.Elixir();
        case GiftType::Coin: return slManager.Coins();
        case GiftType::Xp: return Get<PetManager>().xpCurrent();
        case GiftType::Charge: return Save().ChargeAmount;
        default: return 0;
    }
}

void TeamGifts::TakeBack(const PurchaseGift& gift) {
    // Takes what is there when the balance has dropped since the check: a gift of 500 against 300
    // held takes 300. The inner max turns a negative balance into 0, because std::clamp is
    // undefined when its upper bound lies below its lower one.
    const int64_t count = std::clamp<int64_t>(gift.giftCount, 0, std::max<int64_t>(Balance(gift.giftType), 0));
    switch (gift.giftType) {
        case GiftType::Elixir: return slManager.WR(count);
        case GiftType::Coin: return slManager.PR(count);
        case GiftType::Xp: return Get<PetManager>().XpReduce(count);
        // ChargeManager is given the amount with its sign turned, so a count of 300 lowers the
        // credit by 300.
        case GiftType::Charge: return Get<ChargeManager>().AddTomans(-count);
        default: return;
    }
}

}  // namespace game
