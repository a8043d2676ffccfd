#include "game/core/config/side_league_config.h"
#include "game/sideleagues/side_league_frame.h"
#include "game/slot/level/vip_manager.h"
#include "game/slot/outside/notifier.h"

namespace game {

void LeagueEntry::Refresh() {
    const bool running = frame.window.Running();
    const bool waiting = running && FreeTime() > owner.Now();
    leaderBoardButtonPromote.SetShown(running);
    freeButtonBox.SetShown(running && !waiting);
    tokenButtonBox.SetShown(waiting);
    tokenEnterText.Set(MireUtility::DigitNumber(frame.Terms().tokenEnter));
    timeWaitText.Set(owner.Localize().Format("sideFreeEvery", frame.Terms().timeWait));
    if (!waiting) return;

    nextTimeFreeText.RunUntil(FreeTime(), [this] { Refresh(); });
    owner.Get<Notifier>().SendNotificationSideLeague(FreeTime());
}

void LeagueEntry::OpenGameFree() {
    if (!Admitted()) return;
    int& gameOpenFree = owner.Save().*profile.fields.gameOpenFree;
    const bool first = gameOpenFree == 0;
    Increase(gameOpenFree);
    owner.Save().*profile.fields.gameFreeTime = owner.Now().AddHours(frame.Terms().timeWait).ToString();

    frame.OpenGame();
    if (first && profile.firstHelp != FirstHelp::Never) OpenHelp();
    Refresh();
    owner.Analytics().DesignEvent("League_entranceFree_" + profile.stem);
}

void LeagueEntry::OpenGameToken() {
    if (Admitted() && frame.SpendTokens(frame.Terms().tokenEnter)) {
        Increase(owner.Save().*profile.fields.gameOpenToken);
        frame.OpenGame();
        owner.Analytics().DesignEvent("League_entranceToken_" + profile.stem);
    }
    if (profile.firstHelp == FirstHelp::AnyEntry && owner.Save().*profile.fields.gameOpenFree == 0) OpenHelp();
}

bool LeagueEntry::Admitted() {
    const int sideVip = profile.vip ? SideLeagueConfig::Read(owner.Prefs()).*profile.vip : 0;
    if (owner.Save().UserVipType >= sideVip) return true;
    owner.MessageSet(
        fmt::format("{}{}{}", owner.Text(profile.tags.vipGate), sideVip, owner.Text("sideLeagueEnterDes1")));
    promotePanel.Hide();
    owner.Get<VipManager>().SetCaps(0);
    return false;
}

DateTime LeagueEntry::FreeTime() const {
    return MireUtility::StrToDateTime(owner.Save().*profile.fields.gameFreeTime);
}

void LeagueEntry::OpenLeaderBoard() {
    frame.boards.GetLeagueLeaderBoard();
}

void LeagueEntry::OpenHelp() {
    frame.helpPanel.BringToFront();
}

}  // namespace game
