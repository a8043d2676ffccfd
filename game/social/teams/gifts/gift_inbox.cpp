#include "game/social/teams/gifts/gift_inbox.h"

#include "game/slot/menu/menu_notification_manager.h"
#include "game/slot/outside/social_rewards.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/rewards.h"
#include "game/social/teams/gifts/gift_contents.h"
#include "game/social/teams/party_server.h"
#include "game/store/cards/card_manager.h"
#include "game/store/wallets/charge_manager.h"

namespace game {
namespace {

constexpr int waitingState = 1;

bool MayBeRefused(RewardKind kind) {
    using enum RewardKind;
    return kind == Elixir || kind == Coin || kind == Xp || kind == Charge;
}

}  // namespace

engine::Task<> GiftInbox::LoadAndShow() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    co_await Load();
    panel.Show();
}

engine::Task<> GiftInbox::Load() {
    try {
        const auto received = co_await Get<PartyServer>().DonateGetByState(waitingState);
        const auto returned = co_await Get<PartyServer>().DonateGetRejectedBySender();
        Log("Donate Gift Count : {} , Donate Gift Back Count : {}", received.size(), returned.size());
        gifts.clear();
        for (const DonateGiftData& gift : received) Add(gift, false);
        for (const DonateGiftData& gift : returned) Add(gift, true);
        Redraw();
    } catch (const std::runtime_error& error) {
        Log("Donate Get List Error : {}", error.what());
    }
}

void GiftInbox::Add(const DonateGiftData& gift, bool returned) {
    const std::optional<Reward> contents = ContentsOf(gift);
    if (!contents) return Log("⚠️ Unknown DonateType: {} ({})", gift.DonateType, gift.OtherData);
    const std::string name = IsolateName(returned ? gift.GetterName : SenderName(gift));
    gifts.push_back(
        {gift.Id, *contents, gift.SenderId, name + " " + Text(returned ? "backGiftDes1" : "teamChat19"), returned});
}

std::string GiftInbox::SenderName(const DonateGiftData& gift) const {
    try {
        return FromJson<SenderData>(gift.SenderData).villageName;
    } catch (const JsonError&) {
        return Text("boardNameless");
    }
}

void GiftInbox::Remove(const Gift& gift) {
    std::erase_if(gifts, [&gift](const Gift& other) { return other.id == gift.id; });
    Redraw();
}

void GiftInbox::Redraw() {
    donateGiftItemList.Clear();
    for (const Gift& gift : gifts) {
        DonateGiftItem& row = donateGiftItemList.Add();
        row.descriptionText.Set(gift.description);
        row.rewardIcon.Set(PictureFor(gift.contents));
        row.rewardAmountText.Set(AmountText(gift.contents));
        row.takeButton.onClick = [this, gift] { Start(GetDonateConsume(gift)); };
        row.cancelButton.SetShown(!gift.returned && MayBeRefused(gift.contents.kind));
        row.cancelButton.onClick = [this, gift] { Start(RejectDonate(gift)); };
    }
    Get<MenuNotificationManager>().SetGiftsNotify(Narrow<int>(std::ranges::count(gifts, false, &Gift::returned)));
}

std::string GiftInbox::PictureFor(const Reward& contents) const {
    const Card* card = contents.kind == RewardKind::Card ? Get<CardManager>().CardAt(contents.variant) : nullptr;
    return card ? card->picture : PictureOf(contents);
}

std::string GiftInbox::AmountText(const Reward& contents) const {
    return contents.kind == RewardKind::Charge ? Get<ChargeManager>().TomansText(contents.amount)
                                               : AmountStr(contents.amount);
}

engine::Task<> GiftInbox::GetDonateConsume(Gift gift) {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    auto& server = Get<PartyServer>();
    auto call = gift.returned ? server.DonateConsumeRejected(gift.id) : server.DonateConsume(gift.id);
    if (!co_await Settled(std::move(call), gift.id)) co_return;

    if (gift.contents.kind == RewardKind::Charge) {
        Get<ChargeManager>().AddTomans(gift.contents.amount);
    } else {
        Get<Rewards>().Grant(gift.contents);
    }
    Get<SocialRewards>().SetDonateData(gift.senderId);
    // The server will not say yes a second time.
    slManager.FuncSaveForce();
    Remove(gift);
    giftFadeImage.Set(PictureFor(gift.contents));
    giftAmountText.Set(AmountText(gift.contents));
    PlaySound("reward");
    giftFadeBox.Show();
}

engine::Task<> GiftInbox::RejectDonate(Gift gift) {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    const bool refused = co_await Settled(Get<PartyServer>().DonateReject(gift.id), gift.id);
    MessageSet(Text(refused ? "backGiftDes2" : "sendRequestDes4"));
    if (refused) Remove(gift);
}

engine::Task<bool> GiftInbox::Settled(engine::Task<bool> call, int64_t giftId) {
    try {
        const bool settled = co_await std::move(call);
        Log("Gift {} settled : {}", giftId, settled);
        co_return settled;
    } catch (const std::runtime_error& error) {
        Log("Gift {} Error : {}", giftId, error.what());
        co_return false;
    }
}

}  // namespace game
