#pragma once

#include "game/slot/manager.h"

namespace game {

/// The form for looking a player up. The backend answers no look-ups yet, so it sends nothing and charges nothing.
class InquiryPanelManager : public Manager {
public:
    explicit InquiryPanelManager(slotManager& hub) : Manager(hub, "InquiryPanelManager") {}

    void Open(std::string userId) {
        constexpr int defaultPrice = 3;
        idText.Set(std::move(userId));
        priceText.Set(MireUtility::DigitNumber(Prefs().GetInt("pInquiryTokenNeed", defaultPrice)));
        panel.Show();
    }

private:
    ui::Dialog panel{*this, "panel", "social/profile/Inquiry"};
    ui::Label idText{panel, "idText"};
    ui::Label priceText{panel, "priceText"};
    ui::Button inquiryButton{panel, "inquiryButton", [this] { panel.Hide(); }};
};

}  // namespace game
