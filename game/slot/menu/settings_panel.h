#pragma once

#include "game/slot/manager.h"

namespace game {

/// The player's three switches, the ways to reach the makers, and the way back to the loader.
class SettingsPanel : public Manager {
public:
    explicit SettingsPanel(slotManager& hub);

    /// Loads the game afresh, with its configuration and its bundles.
    void BackToMenuScene() { Start(Reload()); }

    ui::Dialog panel{*this, "panel", "slot/menu/Settings"};

private:
    enum class Setting { Sound, Music, Notifications };

    static const char* KeyOf(Setting setting);
    void SettingState(Setting setting);
    void Refresh();
    engine::Task<> Reload();

    ui::Button soundIcon{panel, "soundIcon", [this] { SettingState(Setting::Sound); }};
    ui::Button musicIcon{panel, "musicIcon", [this] { SettingState(Setting::Music); }};
    ui::Button notifIcon{panel, "notifIcon", [this] { SettingState(Setting::Notifications); }};
    ui::Button mailButton{panel, "mailButton"};
    ui::Button websiteButton{panel, "websiteButton"};
    ui::Panel bazaarBox{panel, "bazaarBox"};
    ui::Button likeButton{bazaarBox, "likeButton"};
    ui::Button moreGamesButton{bazaarBox, "moreGamesButton"};
    ui::Button reloadButton{panel, "reloadButton", [this] { BackToMenuScene(); }};
    ui::Label verText2{panel, "verText2"};
    ui::Screen loadingPanelReset{*this, "loadingPanelReset", "slot/Loading", ui::Layer::Alert};
};

}  // namespace game
