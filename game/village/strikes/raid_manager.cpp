/*
 * Runs one raid as a loop of digs, then settles the win and shows the otter's share and the
 * result. The RaidDig in Play knows what the holes give and how many digs remain; the other
 * methods only show it. The hole buttons and the loop meet in the member tapped: a button fills it
 * and switches all holes off, and ChooseHole empties it again. Because of this a tap made during
 * the previous hole's show is kept and used for the next dig.
 */
#include "game/village/strikes/raid_manager.h"

#include "game/slot/panels/main_pages.h"
#include "game/slot/wallet/wallets.h"
#include "game/village/pets/pet_manager.h"
#include "game/village/strikes/action_coin_panel_manager.h"
#include "game/village/strikes/other_village_manager.h"
#include "game/village/targets/attack_notices.h"
#include "game/village/targets/target_village_manager.h"

namespace game {
namespace {

/// A mark lies on the ground before a building, this far below the top of its picture.
constexpr float markDepth = 205;

}  // namespace

RaidManager::RaidManager(slotManager& hub)
    : Manager(hub, "RaidManager"),
      page(*this, "page", "village/Raid", Get<MainPages>().otherVillagePage, OtherVillageManager::StrikeOrder) {}

engine::Task<StrikeResult> RaidManager::Play(int bet) {
    auto& village = Get<OtherVillageManager>();
    auto& targets = Get<TargetVillageManager>();
    const Target target = targets.RaidTarget();
    RaidDig dig(targets.RaidCoin(), Save().RaidCount, Random());

    village.SetupVillage(target.village);
    // The marks are placed from the art in the view, so SetupVillage has to come first.
    ActiveRaidButton();
    ShowProgress(dig);
    ShowTotal(0);
    village.Overlay(page);
    co_await village.ActiveOtherVillage();
    raidHeaderPanel.Show();

    // Starts the raid without a choice left over, which the first ChooseHole would otherwise take
    // at once.
    tapped.reset();
    while (dig.DigsLeft() > 0) {
        const int hole = co_await ChooseHole();
        const int64_t coins = dig.Dig(hole);
        ShowProgress(dig);
        // The dig has been used up by now, so after the last one the holes stay switched off. The
        // total follows only after the hole has shown its coins, so that it doesn't run ahead of
        // them.
        co_await RaidHole(raidHoles[hole], coins, dig.DigsLeft() > 0);
        ShowTotal(dig.Total());
    }
    // The last dig decides all that the raid wins, the otter's bonus too, and it is paid and counted before the otter
    // digs and the result shows.
    const std::optional<int> otterPercent = Get<PetManager>().ActiveEffect(PetKind::Otter);
    const int64_t bonus = otterPercent ? PetBonus(dig.Total(), *otterPercent) : 0;
    // The bet isn't in this sum yet. With 9,000 dug, a bonus of 1,000 and bet 2, the notice and
    // the panel get 10,000, while 20,000 is paid and held back from the shown balance.
    const int64_t raidAllCoin = dig.Total() + bonus;
    const auto strike = dig.Perfect() ? hooks::Strike::GoodRaid : hooks::Strike::Raid;
    Get<AttackNotices>().AttackLogRealRaid(target, raidAllCoin);
    AddTask(TaskItemType::Raid);
    auto& result = Get<ActionCoinPanelManager>();
    if (otterPercent) AddMissionScore(MissionType::PetAction, 1);
    // Held before Settle pays, and until this task ends, so the balance doesn't rise before the
    // player has collected.
    const auto unshown = Get<Wallets>().HideGain(SaturatingMultiply(raidAllCoin, bet));
    // The last of what the raid wins, as it writes the save.
    StrikeResult won = result.Settle(strike, raidAllCoin, bet);

    if (otterPercent) co_await DigOtter(dig, bonus);
    raidHeaderPanel.Hide();
    village.header.Hide();
    co_await result.Reward(strike, target.village, raidAllCoin, bet);
    targets.RaidTargetVillage();
    co_return won;
}

void RaidManager::ActiveRaidButton() {
    const VillageArt& art = *Get<OtherVillageManager>().view.Art();
    raidHoles.Clear();
    for (int hole = 0; hole < RaidDig::holeCount; ++hole) {
        // Hole and building share an index, so the art needs at least as many buildings as there
        // are holes; at() throws otherwise.
        const BuildingArt& building = art.buildings.at(static_cast<size_t>(hole));
        RaidItem& item = raidHoles.Add();
        item.place.SetPosition(building.cross.x, building.corner.y + markDepth);
        item.raidButton.onClick = [this, hole] {
            tapped = hole;
            // Switching off all holes with the first tap leaves one choice at a time.
            EnableAllButton(false);
        };
    }
    // The holes stay off while the view pans over, until ChooseHole switches them on.
    EnableAllButton(false);
}

void RaidManager::ShowProgress(const RaidDig& dig) {
    raidVillageCoinText.Set(MireUtility::DigitNumber(dig.Announced()));
    spades.Set({}, dig.DigsLeft());
}

void RaidManager::ShowTotal(int64_t coins) {
    raidAllCoinText.Set(MireUtility::DigitNumber(coins), coins);
}

void RaidManager::EnableAllButton(bool enabled) {
    touchHelp.Hide();
    for (RaidItem& item : raidHoles) {
        item.raidButton.SetEnabled(enabled);
        // The hand shows only in a raid with a count of 1, and only over the first hole that still
        // has its button. Once hole 0 has been dug, it moves to hole 1.
        if (!enabled || Save().RaidCount != 1 || touchHelp.Shown() || !item.raidButton.Shown()) continue;
        touchHelp.SetPosition(item.place.X(), item.place.Y());
        touchHelp.Show();
    }
}

engine::Task<int> RaidManager::ChooseHole() {
    // A hole may have been tapped while the last one still showed what it held.
    if (!tapped) {
        EnableAllButton(true);
        co_await engine::Until([this] { return tapped.has_value(); });
    }
    // Taking the choice out makes the next call wait for a new tap.
    co_return *std::exchange(tapped, std::nullopt);
}

// Shared by the player's spade and the otter, which differ only in the picture. The item is held
// by reference across the wait, so the list of holes must not be cleared meanwhile; that happens
// only when a raid is set up.
engine::Task<> RaidManager::Open(RaidItem& item, std::string digger) {
    item.raidButton.Hide();
    item.hole.Show();
    item.digPop.Play({}, std::move(digger));
    PlaySound("dig");
    co_await engine::RealTime(0.72s);
}

engine::Task<> RaidManager::RaidHole(RaidItem& item, int64_t coins, bool more) {
    co_await Open(item, "strikes/spade");
    if (coins > 0) {
        item.hole.SetState("coins");
        item.rewardPop.Play("+" + MireUtility::DigitNumber(coins));
        PlaySound("coins");
    } else {
        item.hole.SetState("empty");
        item.emptyPop.Play(Text("raidEmpty"));
        PlaySound("lose");
    }
    // While the coins shower, or the hole stands empty, the next hole can be tapped already, and is dug at once.
    if (more) EnableAllButton(true);
    const engine::Duration shown = coins > 0 ? engine::Duration(1.4s) : engine::Duration(0.97s);
    // Adds up the time that passes frame by frame, so a tap ends the show at the next frame
    // instead of after the full 1.4 or 0.97 seconds. After the last dig no hole can be tapped, and
    // the show runs its whole length.
    for (engine::Duration waited{}; waited < shown && !tapped;) waited += co_await engine::RealTime({});
}

engine::Task<> RaidManager::DigOtter(const RaidDig& dig, int64_t bonus) {
    // The otter opens a hole that the player left. This is only a show: the dig is constant here,
    // so its total and the strike already settled don't change.
    RaidItem& item = raidHoles[dig.CheckHolesNotDig()];
    PlaySound("pet");
    co_await Open(item, PetPicture(PetKind::Otter));
    item.hole.SetState("coins");
    item.rewardPop.Play();
    co_await engine::RealTime(1.4s);
    // This is the sum that Settle was given, and the same that the result panel starts from.
    ShowTotal(dig.Total() + bonus);
    co_await Get<OtherVillageManager>().ShowPetReward(PetKind::Otter, bonus, 1.4s);
}

}  // namespace game
