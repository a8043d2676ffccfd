/*
 * Runs one attack as a single task: draw a target, let the player aim, settle the win, then play
 * out the blow and the reward. Whether the attack destroys or is blocked is decided when a target
 * is set up, before the tap, which picks only the building. While the aiming panel is open, a
 * choice from the revenge list can replace the target, so the later steps read the members target,
 * outcome and tapped only after that panel has closed.
 */
#include "game/village/strikes/attack_manager.h"

#include "game/slot/panels/main_pages.h"
#include "game/slot/wallet/wallets.h"
#include "game/village/pets/pet_manager.h"
#include "game/village/strikes/action_coin_panel_manager.h"
#include "game/village/strikes/other_village_manager.h"
#include "game/village/targets/attack_notices.h"
#include "game/village/targets/revenge_list.h"
#include "game/village/targets/target_village_manager.h"

namespace game {
namespace {

// The screen's hammer and lion are timed to these.
constexpr auto hammerFall = 0.9s;
constexpr auto lionLeap = 1.2s;

}  // namespace

AttackManager::AttackManager(slotManager& hub)
    : Manager(hub, "AttackManager"),
      page(*this, "page", "village/Attack", Get<MainPages>().otherVillagePage, OtherVillageManager::StrikeOrder) {
    // The list is given the drawn target even if another has been chosen since, so the one that
    // chance gave is not lost.
    revengeButton.onClick = [this] { Get<RevengeList>().RevengePanelLoad(drawn); };
    friendsButton.onClick = [this] { Get<RevengeList>().FriendPanelLoad(); };
    Get<RevengeList>().onChosen = [this](const Target& chosen) {
        PlaySound("whoosh");
        SetupAttackData(chosen);
    };
}

engine::Task<StrikeResult> AttackManager::Play(int bet) {
    auto& village = Get<OtherVillageManager>();
    drawn = Get<TargetVillageManager>().AttackTargetVillage();
    // The village is laid out before the page is shown and the view pans over to it.
    SetupAttackData(drawn);
    village.Overlay(page);
    co_await village.ActiveOtherVillage();

    aiming.Show();
    co_await aiming.Closed();
    const std::optional<int> lionIncreaseValue = Get<PetManager>().ActiveEffect(PetKind::Lion);
    // Only a target that came with a revenge index uses up an entry. It is read from the target on
    // the page, as the player may have left the drawn one.
    if (target.revengeIndex) Get<RevengeList>().Remove(*target.revengeIndex);
    AddTask(TaskItemType::Attack);
    SendNotice(tapped);

    // The tap decides all that the attack wins, and it is paid and counted before the blow falls.
    const bool destroyed = outcome == AttackOutcome::Destroy;
    const int64_t coins = destroyed ? AttackReward(Save().VillageNumber) : BlockReward(Save().VillageNumber);
    // The bonus is worked out on the coins before the bet, and the bet then multiplies the sum
    // once. With 1,000 coins, a bonus of 200 and bet 3, the attack pays 3,600.
    const int64_t bonus = lionIncreaseValue ? PetBonus(coins, *lionIncreaseValue) : 0;
    const auto strike = destroyed ? hooks::Strike::Attack : hooks::Strike::BlockedAttack;
    auto& result = Get<ActionCoinPanelManager>();
    // This must come before Settle pays, with the same product, or the balance would give the win
    // away. The local lives until the task ends, which is after the player has collected.
    const auto unshown = Get<Wallets>().HideGain(SaturatingMultiply(coins + bonus, bet));
    // Settle writes the save, so the mission's score is added before it.
    if (lionIncreaseValue) AddMissionScore(MissionType::PetAction, 1);
    StrikeResult won = result.Settle(strike, coins + bonus, bet);

    co_await Swing(tapped);
    if (lionIncreaseValue) co_await LionAttack(bonus);
    village.header.Hide();
    co_await result.Reward(strike, target.village, coins + bonus, bet);
    co_return won;
}

// Runs for the drawn target and again for each one chosen instead, and decides the outcome afresh
// each time. The cow that can block belongs to the target, so its level comes from there and not
// from the player's pets.
void AttackManager::SetupAttackData(const Target& chosen) {
    target = chosen;
    const int cowPercent = Get<PetManager>().EffectAt(PetKind::Cow, target.village.cowLevel);
    outcome = DecideAttack(target.village, Save().AttackCount, cowPercent, Now(), Random());
    if (!HasIntactBuilding(target.village.Built())) Analytics().DesignEvent("VillageAttackError");
    Get<OtherVillageManager>().SetupVillage(target.village);
    // The aims are placed from the art in the view, which SetupVillage has just set.
    PlaceAims();
}

void AttackManager::PlaceAims() {
    const VillageArt& art = *Get<OtherVillageManager>().view.Art();
    const Buildings buildings = target.village.Built();
    aims.Clear();
    for (size_t index = 0; index < buildings.size(); ++index) {
        if (!buildings[index].CanBeHit()) continue;
        Aim& aim = aims.Add();
        aim.place.SetPosition(art.buildings[index].cross.x, art.buildings[index].cross.y);
        // The button keeps the building's index, not the aim's, as skipped buildings leave no aim.
        // If only buildings 0 and 2 can be hit, the second aim reports 2.
        aim.attackButton.onClick = [this, index] { SetAttackTarget(static_cast<int>(index)); };
    }
    attackHelp.SetPosition(aims[0].place.X(), aims[0].place.Y());
    attackHelp.SetShown(Save().AttackCount == 1);
}

void AttackManager::SetAttackTarget(int index) {
    // Hiding the panel lets Play go on, and Play reads the tapped building, so that is stored
    // first.
    tapped = index;
    aiming.Hide();
}

void AttackManager::SendNotice(int buildIndex) {
    auto& notices = Get<AttackNotices>();
    switch (outcome) {
        case AttackOutcome::Destroy: return notices.AttackLogRealBuild(target, buildIndex);
        case AttackOutcome::ShieldBlock: return notices.AttackLogRealShield(target);
        case AttackOutcome::CowBlock: return notices.AttackLogRealCow(target);
    }
}

engine::Task<> AttackManager::Swing(int buildIndex) {
    VillageView& view = Get<OtherVillageManager>().view;
    const auto index = static_cast<size_t>(buildIndex);
    const Spot cross = view.Art()->buildings.at(index).cross;
    attackPlan.SetPosition(cross.x, cross.y);
    hammer.Play(outcome == AttackOutcome::Destroy ? "" : "blocked");
    PlaySound("whoosh");
    co_await engine::RealTime(hammerFall);

    if (outcome == AttackOutcome::Destroy) {
        // The picture moves to the state after the hit, while the target's own data stays as it
        // was.
        view.AnimateHit(buildIndex, target.village.Built().at(index).AfterHit());
        attackPop.Play();
        PlaySound("hit");
    } else {
        blockPop.Play({}, outcome == AttackOutcome::CowBlock ? PetPicture(PetKind::Cow) : "icon/shield");
        PlaySound("blocked");
    }
    co_await engine::RealTime(1.1s);
}

engine::Task<> AttackManager::LionAttack(int64_t bonus) {
    lionPop.Play({}, PetPicture(PetKind::Lion));
    PlaySound("pet");
    co_await engine::RealTime(lionLeap);
    // The bonus is shown for a single bet; the bet is applied to the whole sum on the result
    // panel.
    co_await Get<OtherVillageManager>().ShowPetReward(PetKind::Lion, bonus, 1.2s);
}

}  // namespace game
