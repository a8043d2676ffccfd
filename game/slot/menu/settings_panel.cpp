/*
 * Wires the settings dialog: link buttons go out through Links, and the three switches flip a
 * stored preference, apply its effect and redraw. Refresh reads everything back from the
 * preferences, so the icons follow what is stored, both when the dialog opens and after a switch.
 */
#include "game/slot/menu/settings_panel.h"

#include "game/slot/outside/links.h"
#include "game/slot/outside/notifier.h"
#include "game/slot/sound_manager.h"
#include "game/startup/scene_names.h"
#include "game/startup/store_channel.h"

namespace game {

SettingsPanel::SettingsPanel(slotManager& hub) : Manager(hub, "SettingsPanel") {
    const Settings& build = hub.game.Settings();
    const Links& links = Get<Links>();
    mailButton.onClick = [&] { links.OpenMail(); };
    websiteButton.onClick = [&] { links.OpenUrls(build.pages.links); };
    likeButton.onClick = [&] { links.OpenUrls(CafeIntent::OpenAPP(build.packageId)); };
    moreGamesButton.onClick = [&] { links.OpenUrls(CafeIntent::OpenDeveloperWeb(build.developerName)); };
    panel.onShown = [this] { Refresh(); };
}

const char* SettingsPanel::KeyOf(Setting setting) {
    // The order must match the Setting enum, whose value is the index. A setting added without a
    // key makes at() throw.
    constexpr std::array keys{"pSoundState", "pMusicState", "pNotifState"};
    return keys.at(static_cast<size_t>(setting));
}

void SettingsPanel::SettingState(Setting setting) {
    // A stored 0 is on.
    const bool off = Prefs().GetInt(KeyOf(setting)) == 0;
    // Writes the opposite state: a stored 0 (on) becomes 1 (off), and any other value becomes 0.
    Prefs().SetInt(KeyOf(setting), off);
    if (setting == Setting::Music) Get<SoundManager>().ApplyMusicSetting();
    // The Notifier checks the setting when it schedules, so reminders already handed to the device
    // have to be withdrawn here.
    if (setting == Setting::Notifications && off) Get<Notifier>().CancelAll();
    Refresh();
}

void SettingsPanel::Refresh() {
    const auto stateOf = [this](Setting setting) { return Prefs().GetInt(KeyOf(setting)) == 0 ? "on" : "off"; };
    soundIcon.SetState(stateOf(Setting::Sound));
    musicIcon.SetState(stateOf(Setting::Music));
    notifIcon.SetState(stateOf(Setting::Notifications));
    bazaarBox.SetShown(Prefs().GetInt("pStore") == StoreNumber(MarketType::CafeBazaar));
    verText2.Set(fmt::format("{} {}", Text("loaderVersion"), slManager.game.VersionText()));
}

engine::Task<> SettingsPanel::Reload() {
    loadingPanelReset.Show();
    co_await engine::RealTime(750ms);
    Log(" ------------------------------------ Back To First Scene ----------------------------");
    Prefs().SetInt("pLoadLoginUi", 0);
    slManager.FuncSaveForce();
    runtime.LoadScene(LoaderScene);
}

}  // namespace game
