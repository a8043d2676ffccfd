#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"
#include "game/social/teams/gifts/gift_errand.h"
#include "game/social/teams/team_records.h"

namespace game {

/// The gifts that wait for the player, and their own that were refused. The server's answer decides every payment.
class GiftInbox : public Manager {
public:
    explicit GiftInbox(slotManager& hub);

    void Open() { Start(LoadAndShow()); }
    /// Reads both lists and sets the menu's badge. A failure leaves them as they were.
    engine::Task<> GetDonateList();
    void Taken(const GiftErrand& errand, bool agreed);

private:
    struct Gift {
        int64_t id = 0;
        Reward contents;
        std::string senderId;
        std::string description;
        /// The player's own, which came back.
        bool returned = false;
    };

    struct DonateGiftItem : ui::Group {
        using Group::Group;
        ui::Label descriptionText{*this, "descriptionText"};
        ui::Picture rewardIcon{*this, "rewardIcon"};
        ui::Label rewardAmountText{*this, "rewardAmountText"};
        ui::Button takeButton{*this, "takeButton"};
        ui::Button cancelButton{*this, "cancelButton"};
    };

    engine::Task<> LoadAndShow();
    void Add(const DonateGiftData& gift, bool returned);
    std::string SenderName(const DonateGiftData& gift) const;
    void Remove(int64_t giftId);
    void Redraw();
    std::string PictureFor(const Reward& contents) const;
    std::string AmountText(const Reward& contents) const;
    void GetDonateConsume(const Gift& gift);
    engine::Task<> RejectDonate(Gift gift);

    std::vector<Gift> gifts;
    Outbox::Subscription refusals;

    ui::Dialog panel{*this, "panel", "social/teams/Inbox"};
    ui::List<DonateGiftItem> donateGiftItemList{panel, "donateGiftItemList"};

    ui::Dialog giftFadeBox{*this, "giftFadeBox", "social/teams/GiftTaken"};
    ui::Picture giftFadeImage{giftFadeBox, "giftFadeImage"};
    ui::Label giftAmountText{giftFadeBox, "giftAmountText"};
};

}  // namespace game
