#pragma once

#include "game/core/config/social_config.h"
#include "game/slot/manager.h"

namespace game {

/// The form for looking a player up. The backend answers no look-ups yet, so it sends nothing and charges nothing.
class InquiryPanelManager : public Manager {
public:
    explicit InquiryPanelManager(slotManager& hub) : Manager(hub, "InquiryPanelManager") {}

    void Open(std::string userId) {
        idText.Set(std::move(userId));
        priceText.Set(MireUtility::DigitNumber(ProfileConfig::Read(Prefs()).inquiryPrice));
        panel.Show();
    }

private:
    ui::Dialog panel{*this, "panel", "social/profile/Inquiry"};
    ui::Label idText{panel, "idText"};
    ui::Label priceText{panel, "priceText"};
    ui::Button inquiryButton{panel, "inquiryButton", [this] { panel.Hide(); }};
};

}  // namespace game
