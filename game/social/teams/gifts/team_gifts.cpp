#include "game/social/teams/gifts/team_gifts.h"

#include "game/hooks/destinations.h"
#include "game/slot/outside/push_messenger.h"
#include "game/slot/panels/active_panel_manager.h"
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
    return Get<PartyInfoPanel>().GetInfoParty(
        Save().partyId, [this, gift](const PartyMemberData& receiver) { Start(PartyGiftSend(gift, receiver)); });
}

engine::Task<> TeamGifts::PartyGiftSend(PurchaseGift gift, PartyMemberData receiver) {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    Get<PartyInfoPanel>().Hide();
    if (Balance(gift.giftType) < gift.giftCount) co_return MessageSet(Text("giftSentFailed"));
    try {
        co_await Get<PartyServer>().SendGift(
            {receiver.UserId, receiver.Username, gift.giftType, gift.giftCount, gift.giftProductId});
    } catch (const std::runtime_error& error) {
        Log("❌ Error sending gift: {}", error.what());
        co_return MessageSet(Text("giftSentFailed"));
    }
    Log("✅ Gift sent to {}", receiver.Username);
    Increase(Save().GiftTeamCount);
    TakeBack(gift);
    Get<GiftBox>().Close();
    PlaySound("reward");
    MessageSet(Text("teamGiftDes1"));
    AddTask(TaskItemType::Gift);
    NotifyReceiver(receiver.UserId, Text(kindTags.Name(gift.giftType)), "friendAct5");
}

void TeamGifts::NotifyReceiver(std::string userId, std::string_view what, std::string_view endingTag) {
    // The server delivers push messages by user id.
    Get<PushMessenger>().SendPushNotificationToTargetUser(
        std::move(userId),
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
    switch (gift.giftType) {
        case GiftType::Elixir: return slManager.WR(gift.giftCount);
        case GiftType::Coin: return slManager.PR(gift.giftCount);
        case GiftType::Xp: return Get<PetManager>().XpReduce(gift.giftCount);
        case GiftType::Charge: return Get<ChargeManager>().AddTomans(-gift.giftCount);
        default: return;
    }
}

}  // namespace game
