#pragma once

#include "game/slot/manager.h"

namespace game {

/// A list of "id-count" entries joined by "*", without those of one id. None when it has no such entry.
std::optional<std::string> WithoutDonation(std::string_view donateData, std::string_view id);

/// The rewards for spreading the word: a visit to the game's social page, and an invitation.
class SocialRewards : public Manager {
public:
    explicit SocialRewards(slotManager& hub);

    /// Whether the visit is still on offer. It is, once in each scene.
    bool Offered() const { return !visited; }
    /// Pays and shows the reward for an invitation. The caller sees to it that one has been earned.
    void InviteRewardGet();
    /// Strikes a team gift that has been used from the save's list of received ones.
    void SetDonateData(std::string_view id);

    void OnStart() override;
    void OnFocus(bool focused) override;

    ui::Dialog instagramPanel{*this, "instagramPanel", "slot/menu/SocialPage"};

private:
    void InstagramReward();
    void ProccesReward(int64_t coins, int64_t elixir, std::string_view source);

    /// The device's time at which the page was opened, until the player is back.
    std::optional<DateTime> instaTime;
    bool visited = false;

    ui::Screen instagramIcon;
    ui::Button iconButton{instagramIcon, "iconButton"};
    ui::Label coinText{instagramPanel, "coinText"};
    ui::Label elixirText{instagramPanel, "elixirText"};
    ui::Button visitButton{instagramPanel, "visitButton", [this] { InstagramReward(); }};
};

}  // namespace game
