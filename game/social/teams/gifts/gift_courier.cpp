#include "game/social/teams/gifts/gift_courier.h"

#include "game/core/backend/outbox.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/rewards.h"
#include "game/social/teams/chat/team_donations.h"
#include "game/social/teams/gifts/gift_inbox.h"
#include "game/social/teams/gifts/team_gifts.h"
#include "game/social/teams/mine/team_upgrade_manager.h"
#include "game/social/teams/party_server.h"
#include "game/store/cards/card_manager.h"
#include "game/store/wallets/charge_manager.h"

namespace game {
namespace {

/// Where an older version kept the errands that had no answer yet.
constexpr auto pendingKey = "pGiftErrands-";

}  // namespace

GiftCourier::GiftCourier(slotManager& hub)
    : Manager(hub, "GiftCourier"),
      answers(Get<PartyServer>().Read(
          GiftLetter, [this](const auto& letter, const auto& answer) { Read(letter, answer); },
          [this](const auto& letter) { Charge(letter); })),
      takes(Get<PartyServer>().Read(GiftTakeLetter,
                                    [this](const auto& letter, const auto& answer) { Read(letter, answer); })) {}

bool GiftCourier::Dispatch(GiftErrand errand, const std::function<bool()>& affords) {
    if (!affords()) return false;
    // A key of its own for each errand, by which the server also knows its repeats.
    errand.key = NewRequestId();
    Start(Watch(Post(errand, errand.kind == GiftErrand::Kind::Donate ? Step::Reply : Step::Deliver)));
    return true;
}

void GiftCourier::Resume() {
    const std::string key = pendingKey + Save().uId;
    if (!Prefs().HasKey(key)) return;
    for (const GiftErrand& errand : FromJson<std::vector<GiftErrand>>(Prefs().GetString(key, "[]"))) {
        // A repeat of a step that was carried out gets the same answer, for the server knows the errand's key. Its
        // goods left the save before it was kept aside.
        Post(errand, errand.kind == GiftErrand::Kind::Donate ? Step::Reply : Step::Deliver, true);
    }
    Prefs().DeleteKey(key);
    Prefs().Save();
}

std::string GiftCourier::Post(const GiftErrand& errand, Step step, bool paid) {
    auto& server = Get<PartyServer>();
    Json note{{"errand", errand}, {"reply", step == Step::Reply}};
    if (paid) note["paid"] = true;
    if (step == Step::Reply) return server.Reply(errand, note);
    switch (errand.kind) {
        case GiftErrand::Kind::Take: return server.Take("donate_consume", errand, note);
        case GiftErrand::Kind::TakeBack: return server.Take("donate_consume_rejected", errand, note);
        default: return server.SendGift(errand, note);
    }
}

engine::Task<> GiftCourier::Watch(std::string id) {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    if (!co_await slManager.game.Outbox().FirstAnswer(id)) MessageSet(Text("giftOnItsWay"));
}

void GiftCourier::Read(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    const auto errand = letter.Note["errand"].As<GiftErrand>();
    if (!answer.Ok()) {
        Log("❌ Error sending gift: {}", answer.refusal->what());
        return Settle(errand, false);
    }
    if (!letter.Note["reply"].As<bool>()) return Settle(errand, Agreed(errand, answer));
    const auto response = FromJson<RpcResponse>(answer.body);
    if (!response.Succeeded()) {
        Log("❌ RPC Error {}: {}", response.error_code, response.message);
        return Settle(errand, false);
    }
    // A reader that runs again after a restart, before its letter was removed, finds the gift waiting already.
    const auto waiting = slManager.game.Outbox().Waiting();
    const bool sent = std::ranges::any_of(waiting, [&](const Outbox::Letter& other) {
        return other.Kind == GiftLetter && other.Id != letter.Id && other.Note["errand"].As<GiftErrand>() == errand;
    });
    if (!sent) Post(errand, Step::Deliver);
}

void GiftCourier::Charge(const Outbox::Letter& letter) {
    const auto errand = letter.Note["errand"].As<GiftErrand>();
    const bool reply = letter.Note["reply"].As<bool>();
    if (!errand.Outgoing() || (errand.kind == GiftErrand::Kind::Donate && !reply)) return;
    // Only the save that kept it aside paid for it already.
    if (!letter.Handed && !letter.Note["paid"].IsNull()) return;
    if (letter.Handed) Log("[Handover] The gift to {} is paid here", errand.mateName);
    if (errand.kind == GiftErrand::Kind::SendPurchase) {
        return Get<TeamGifts>().TakeBack({.giftType = errand.type, .giftCount = errand.goods.amount});
    }
    // A spare that the player no longer has is not taken.
    const int number = MireUtility::StrToInt(errand.otherData);
    if (errand.type == GiftType::Card) {
        Get<CardManager>().TakeSpare(number);
    } else {
        Get<TeamUpgradeManager>().ReduceMineItem(number);
    }
}

bool GiftCourier::Agreed(const GiftErrand& errand, const Outbox::Answer& answer) const {
    return errand.Outgoing() || FromJson<bool>(answer.body);
}

void GiftCourier::Settle(const GiftErrand& errand, bool agreed) {
    if (agreed != errand.Outgoing()) {
        if (errand.goods.kind == RewardKind::Charge) {
            Get<ChargeManager>().AddTomans(errand.goods.amount);
        } else {
            Get<Rewards>().Grant(errand.goods);
        }
    }
    slManager.FuncSaveForce();

    switch (errand.kind) {
        case GiftErrand::Kind::SendPurchase: return Get<TeamGifts>().Sent(errand, agreed);
        case GiftErrand::Kind::Donate: return Get<TeamDonations>().Sent(errand, agreed);
        case GiftErrand::Kind::Take:
        case GiftErrand::Kind::TakeBack: return Get<GiftInbox>().Taken(errand, agreed);
    }
}

}  // namespace game
