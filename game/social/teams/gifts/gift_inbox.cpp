/*
 * Lists the gifts that wait for the player, along with their own that came back, and lets them
 * take or refuse each one. GetDonateList fills the list and Redraw rebuilds the rows from it, so a
 * change to the list has to be followed by a Redraw. Taking goes through GiftCourier, which pays
 * the goods and then calls Taken; this class never pays by itself. Refusing is a letter whose
 * answer RejectDonate waits for.
 */
#include "game/social/teams/gifts/gift_inbox.h"

#include "game/slot/menu/menu_notification_manager.h"
#include "game/slot/outside/social_rewards.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/social/teams/gifts/gift_contents.h"
#include "game/social/teams/gifts/gift_courier.h"
#include "game/social/teams/party_server.h"
#include "game/store/cards/card_manager.h"
#include "game/store/wallets/charge_manager.h"

namespace game {
namespace {

constexpr int waitingState = 1;

// These are the kinds that PackOf makes from an amount. Cards and materials are left out, so their
// rows show no cancel button.
bool MayBeRefused(RewardKind kind) {
    using enum RewardKind;
    return kind == Elixir || kind == Coin || kind == Xp || kind == Charge;
}

}  // namespace

GiftInbox::GiftInbox(slotManager& hub)
    : Manager(hub, "GiftInbox"),
      // The gift's row is gone at the next load; what a refusal answers is only shown.
      refusals(Get<PartyServer>().Read("donate_reject", [this](const auto&, const auto& answer) {
          if (!answer.Ok()) Log("RejectDonate Error : {}", answer.refusal->what());
      })) {}

engine::Task<> GiftInbox::LoadAndShow() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    co_await GetDonateList();
    panel.Show();
}

engine::Task<> GiftInbox::GetDonateList() {
    try {
        const auto received = co_await Get<PartyServer>().DonateGetByState(waitingState);
        // Both reads finish before the old list is cleared, so an exception from either one leaves
        // the list and its rows untouched.
        const auto returned = co_await Get<PartyServer>().DonateGetRejectedBySender();
        Log("Donate Gift Count : {} , Donate Gift Back Count : {}", received.size(), returned.size());
        gifts.clear();
        for (const DonateGiftData& gift : received) Add(gift, false);
        for (const DonateGiftData& gift : returned) Add(gift, true);
        Redraw();
        // The badge counts the gifts that wait, and a load that finds none leaves it as it was: it falls only as a
        // gift is taken.
        if (!received.empty()) Get<MenuNotificationManager>().SetGiftsNotify(Narrow<int>(received.size()));
    } catch (const std::runtime_error& error) {
        Log("Donate Get List Error : {}", error.what());
    }
}

void GiftInbox::Add(const DonateGiftData& gift, bool returned) {
    const std::optional<Reward> contents = ContentsOf(gift);
    // An unfit gift is logged and gets no row, and the rest of the list still loads.
    if (!contents) return Log("⚠️ Unknown DonateType: {} ({})", gift.DonateType, gift.OtherData);
    // A returned gift names the mate it was meant for; a received one names its sender.
    const std::string name = IsolateName(returned ? gift.GetterName : SenderName(gift));
    gifts.push_back(
        {gift.Id, *contents, gift.SenderId, name + " " + Text(returned ? "backGiftDes1" : "teamChat19"), returned});
}

std::string GiftInbox::SenderName(const DonateGiftData& gift) const {
    try {
        return FromJson<SenderData>(gift.SenderData).villageName;
    } catch (const JsonError&) {
        // Sender data that cannot be parsed costs the gift its name, not its place in the list.
        return Text("boardNameless");
    }
}

void GiftInbox::Remove(int64_t giftId) {
    std::erase_if(gifts, [giftId](const Gift& gift) { return gift.id == giftId; });
    Redraw();
}

void GiftInbox::Redraw() {
    donateGiftItemList.Clear();
    for (const Gift& gift : gifts) {
        DonateGiftItem& row = donateGiftItemList.Add();
        row.descriptionText.Set(gift.description);
        row.rewardIcon.Set(PictureFor(gift.contents));
        row.rewardAmountText.Set(AmountText(gift.contents));
        // The handlers hold copies of the gift, since the vector's elements are erased or replaced
        // by Remove and by the next load.
        row.takeButton.onClick = [this, gift] { GetDonateConsume(gift); };
        // A gift that came back can be taken but not refused again.
        row.cancelButton.SetShown(!gift.returned && MayBeRefused(gift.contents.kind));
        row.cancelButton.onClick = [this, gift] { Start(RejectDonate(gift)); };
    }
}

std::string GiftInbox::PictureFor(const Reward& contents) const {
    const Card* card = contents.kind == RewardKind::Card ? Get<CardManager>().CardAt(contents.variant) : nullptr;
    // A card without an entry in CardManager falls back to the general picture for its reward.
    return card ? card->picture : PictureOf(contents);
}

std::string GiftInbox::AmountText(const Reward& contents) const {
    return contents.kind == RewardKind::Charge ? Get<ChargeManager>().TomansText(contents.amount)
                                               : AmountStr(contents.amount);
}

void GiftInbox::GetDonateConsume(const Gift& gift) {
    // No check of means is passed, for the goods come in. They travel inside the errand, so a late
    // answer pays them even if the list has changed by then.
    Get<GiftCourier>().Dispatch({.kind = gift.returned ? GiftErrand::Kind::TakeBack : GiftErrand::Kind::Take,
                                 .id = gift.id,
                                 .goods = gift.contents,
                                 .mateId = gift.senderId});
}

void GiftInbox::Taken(const GiftErrand& errand, bool agreed) {
    Log("Get Donate Consume Result : {}", agreed);
    // After a no the row stays, and the gift can be asked for again.
    if (!agreed) return;
    Get<SocialRewards>().SetDonateData(errand.mateId);
    // The badge was set from the received gifts alone, so taking back a returned one does not
    // lower it.
    if (errand.kind == GiftErrand::Kind::Take) Get<MenuNotificationManager>().GiftsNotifyReduce();
    Remove(errand.id);
    PlaySound("reward");
    // A late answer must not take the screen from a player who is busy elsewhere.
    if (!panel.Shown()) return MessageSet(Text("giftArrived"));
    giftFadeImage.Set(PictureFor(errand.goods));
    giftAmountText.Set(AmountText(errand.goods));
    giftFadeBox.Show();
}

// The gift is taken by value, because the coroutine outlives the click and its own Remove rebuilds
// the row that started it.
engine::Task<> GiftInbox::RejectDonate(Gift gift) {
    auto& server = Get<PartyServer>();
    const Outbox::Answer answer = co_await server.Answer(server.DonateReject(gift.id));
    // An answer alone is not enough: the body must also say true. It is parsed only after Ok, as a
    // refusal has no such body to read.
    const bool refused = answer.Ok() && FromJson<bool>(answer.body);
    MessageSet(Text(refused ? "backGiftDes2" : "sendRequestDes4"));
    if (refused) Remove(gift.id);
}

}  // namespace game
