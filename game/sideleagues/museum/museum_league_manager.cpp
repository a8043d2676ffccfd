/*
 * Plays a roll in one pass: RotDice takes the stake, WheelRot throws both dice and turns the rings
 * step by step, and RewardProcess works out the position under the hand and pays it. The throw
 * fixes the final positions at once, and the animation only catches up with them. Those positions
 * carry over from roll to roll until ResetData sets them to zero. ProcessData has to fill the
 * prize amounts before ResetData draws the points of the positions.
 */
#include "game/sideleagues/museum/museum_league_manager.h"

#include "game/core/config/side_league_config.h"

namespace game {
namespace {

constexpr int positions = 12;
constexpr float stepAngle = 360.0f / positions;
constexpr int diceFaces = 6;

constexpr auto throwDelay = 0.1s;
constexpr auto throwTime = 1.3s;
constexpr auto rTime = 0.2s;
constexpr auto stepPause = 0.04s;
constexpr SlotPrizes::Pace usualPace{1.95s, 1.95s};
constexpr SlotPrizes::Pace dicePace{1.7s, 1.7s};

/// What stands at the even positions, clockwise; the odd ones are bare. There is no elixir, since the least that a
/// slot can hold is a thousand.
constexpr std::array<SlotPrize, positions / 2> exhibits{SlotPrize::Score, SlotPrize::Coin, SlotPrize::Currency,
                                                        SlotPrize::Score, SlotPrize::Xp,   SlotPrize::Coin};
static_assert(std::count(exhibits.begin(), exhibits.end(), SlotPrize::Empty) == 0, "each even position pays");

SideLeagueProfile MuseumProfile() {
    using Save = MainSaveData;
    return {
        .className = "MuseumLeagueManager",
        .stem = "Museum",
        .bucket = [](const engine::Prefs& prefs) { return MuseumConfig::Read(prefs).bucket; },
        .vip = &SideLeagueConfig::museumVip,
        .villageGate = 6,
        .startDelay = 0.6s,
        .leagueType = LeaguePanelsManager::LeagueType::Museum,
        .wheelType = WheelType::DiceM,
        .boardSize = 10,
        .boardWhileBusy = true,
        .entryStake = StakeFloor::One,
        .keepsHighStake = true,
        .notificationName = " موزه عجایب ",
        .fields = {&Save::MuseumGameNumber, &Save::MuseumGameOpenFree, &Save::MuseumGameOpenToken,
                   &Save::MuseumGameOpenTotal, &Save::MuseumGameFreeTime, &Save::LeagueLastRankMuseum,
                   &Save::LeagueLastRankSetMuseum},
        .tags = {.help = "museumHelp",
                 .vipGate = "sideEnterDes9",
                 .stakeTooHigh = "betDecr1",
                 .wheelOffered = "diceNeed1",
                 .gameOver = "leagueLimDes4"},
        .look = {.scene = "sideleagues/museum/Museum",
                 .tint = "teal",
                 .emblem = "museum/emblem",
                 .backdrop = "museum/backdrop",
                 .currencyIcon = "museum/dice",
                 .scoreIcon = "museum/antique"},
    };
}

}  // namespace

// The index moves to its final place before anything turns: from 10, a 5 gives 15 % 12 = 3.
// ShowSteps then works back from there.
void MuseumLeagueManager::Ring::Throw(int face) {
    diceNumber = face;
    ringArrowIndex = (ringArrowIndex + face) % positions;
    diceObject.Play({}, {}, face);
}

void MuseumLeagueManager::Ring::ShowSteps(float steps) {
    // In that throw from 10 to 3, step 0 is drawn at 3 - 5 = -2, which looks the same as 10, and
    // the angle then grows to 3 without a jump at the top. The floor of 0 holds a ring still once
    // its own die is used up.
    const float stepsLeft = std::max(0.0f, static_cast<float>(diceNumber) - steps);
    rotary.SetTurn(static_cast<float>(sense) * stepAngle * (static_cast<float>(ringArrowIndex) - stepsLeft));
}

void MuseumLeagueManager::Ring::Rest() {
    diceNumber = ringArrowIndex = 0;
    rotary.SetTurn(0);
}

MuseumLeagueManager::MuseumLeagueManager(slotManager& hub) : SideLeagueFrame(hub, MuseumProfile()) {
    slotList.Resize(positions);
    for (int index = 0; const SlotPrize exhibit : exhibits) {
        slotList[index].slotType = exhibit;
        slotList[index].slotRewardSprite.Set(prizes.Picture(exhibit));
        // The six exhibits land at 0, 2, 4 and so on up to 10, and the odd slots keep their
        // default of Empty.
        index += 2;
    }
}

SideLeagueTerms MuseumLeagueManager::ProcessData() {
    const ConfigFields scores = Setting(&MuseumConfig::scores);
    prizes.amounts = {.scoreItem = scores.Int(0),
                      .scoreItemMin = scores.Int(1),
                      .scoreItemMax = scores.Int(2),
                      .currencyRewardCount = scores.Int(3),
                      .bases = ReadRewardBases(Setting(&MuseumConfig::rewards))};
    slider.Configure(Setting(&MuseumConfig::slider));

    const ConfigFields entryData = Setting(&MuseumConfig::entry);
    const auto& amounts = prizes.amounts;
    return {.tokenEnter = entryData.Int(1),
            .timeWait = entryData.Int(3),
            .currencyStart = entryData.Int(0),
            .factorValueList = Setting(&MuseumConfig::factors).Ints(),
            .helpLines = {{profile.look.scoreIcon, Localize().Format("museumHelpAntique", amounts.scoreItem)},
                          {"icon/coin", Localize().Format("museumHelpPrize", Localize().Range(amounts.scoreItemMin,
                                                                                              amounts.scoreItemMax))},
                          {profile.look.currencyIcon, Localize().Format("museumHelpDice", entryData.Int(0))}}};
}

void MuseumLeagueManager::ResetData() {
    ring1.Rest();
    ring2.Rest();
    slider.Reset();
    for (MuseumSlot& slot : slotList) {
        // rewardSlotIndex is left alone: with all states cleared here, the next roll's clearing of
        // that slot changes nothing.
        slot.SetState("");
        slot.slotScore = prizes.DrawScore(slot.slotType);
        if (slot.slotType != SlotPrize::Empty) slot.slotScoreText.Set(MireUtility::DigitNumber(slot.slotScore));
    }
}

engine::Task<> MuseumLeagueManager::RotDice() {
    const int factorValue = stake.Value();
    if (!Spend(factorValue)) co_return co_await CheckEnd();
    Increase(Save().MuseumRotCountTotal, factorValue);

    // The last landing stays marked until here, and must be unmarked before RewardProcess
    // overwrites its index.
    slotList[rewardSlotIndex].SetState("");
    co_await WheelRot();
    co_await RewardProcess(factorValue);
    AddMissionScore(MissionType::SideLeague, factorValue);
    // The stake is read again, since the present one decides whether another roll can be paid.
    if (Currency() < stake.Value()) co_await CheckEnd();
}

engine::Task<> MuseumLeagueManager::WheelRot() {
    co_await engine::RealTime(throwDelay);
    // Range leaves out its upper bound, so 0 to 5 becomes a face of 1 to 6.
    ring1.Throw(Random().Range(0, diceFaces) + 1);
    ring2.Throw(Random().Range(0, diceFaces) + 1);
    Log(" Museum Dice diceNumber 1: {} , diceNumber 2: {}", ring1.diceNumber, ring2.diceNumber);
    PlaySound("dice");
    co_await engine::RealTime(throwTime);

    // The higher face sets the count: for 2 and 5 there are five steps, and the first ring rests
    // after its second. At 0.24 s a step that takes 1.2 s.
    for (int step = 0; step < std::max(ring1.diceNumber, ring2.diceNumber); ++step) {
        PlaySound("step");
        co_await engine::Tween(rTime, engine::Ease::InOutQuad, [this, step](float progress) {
            ring1.ShowSteps(static_cast<float>(step) + progress);
            ring2.ShowSteps(static_cast<float>(step) + progress);
        });
        co_await engine::RealTime(stepPause);
    }
}

// With the rings at 5 and 3 the result is (24 - 8) % 12 = 4, the place of the third exhibit,
// Currency. Starting from 24 keeps the value positive, since the two indices come to 22 at most.
engine::Task<> MuseumLeagueManager::RewardProcess(int factorValue) {
    // The rings turn against each other, so a step of either takes the hand one position back.
    rewardSlotIndex = (2 * positions - ring1.ringArrowIndex - ring2.ringArrowIndex) % positions;
    MuseumSlot& slot = slotList[rewardSlotIndex];
    slot.SetState("selected");
    // Two dice give an even sum in 18 of 36 throws, so wherever the hand stands, a roll has an
    // even chance of ending here, on a bare position, without reaching the slider.
    if (slot.slotType == SlotPrize::Empty) {
        Log(" Museum Empty Slot , rewardSlotIndex : {}", rewardSlotIndex);
        PlaySound("pop");
        co_return;
    }
    Log(" Museum rewardSlotIndex : {}", rewardSlotIndex);
    const auto pace = slot.slotType == SlotPrize::Currency ? dicePace : usualPace;
    co_await prizes.Pay(slot.slotType, slot.slotScore, factorValue, pace);
    co_await slider.SliderProcess(factorValue);
}

}  // namespace game
