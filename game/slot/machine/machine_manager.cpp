/*
 * Fills the reels, turns them and lays out the result of the next spin. MoveSlots runs the strips
 * to the result cells, Result reads the symbols there, and PrepareNext then puts the reels back to
 * rest and places what comes next. Up to LastScriptedSpin the script decides through SmartSet;
 * after that SlotChance may force a triple, and otherwise the shuffled symbols stand. The picture
 * list is shared by all of this: a symbol's number is its index, and an extra entry means that an
 * event is running.
 */
#include "game/slot/machine/machine_manager.h"

#include <numeric>

#include "game/hooks/features.h"
#include "game/slot/machine/slot_rules.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/sound_manager.h"
#include "game/startup/config_save_data.h"

namespace game {
namespace {

// The order has to match the values of ItmType, because Shuffle and SetupType turn an index into a
// kind and back. The event picture is appended behind these six.
constexpr std::array itemSpriteListFirst{"icon/coin",   "icon/coin_pack", "icon/shield",
                                         "icon/elixir", "icon/attack",    "icon/raid"};
// One entry for each reel, and the number of entries sets the number of reels. The last has to
// stay the longest, since MoveSlots waits for that reel alone.
constexpr std::array<engine::Duration, 3> timeSlot{0.6s, 0.85s, 1.1s};

/// The first spin of a scene has no prepared result, and pays the fallback.
constexpr SlotResult unpaidMix{{ItmType::Shield, ItmType::Elixir, ItmType::Shield}};

constexpr int taskLadderSpin = 17;
constexpr std::array<std::pair<int, const char*>, 5> funnelSteps{{{1, "funnel_08_FirstRoll"},
                                                                  {10, "funnel_Roll10"},
                                                                  {taskLadderSpin, "funnel_15_TaskLeagueActive"},
                                                                  {20, "funnel_Roll20"},
                                                                  {LastScriptedSpin, "funnel_Roll50"}}};

}  // namespace

MachineSlot::MachineSlot(ui::Place place, std::string_view name) : Group(place, name) {
    itemList.Resize(cellCount);
    strip.SetPosition(0, restingCell);
}

void MachineSlot::Put(int cell, ItmType kind, std::string picture) {
    itemList[cell].itemType = kind;
    itemList[cell].itemImage.Set(std::move(picture));
}

engine::Task<> MachineSlot::Roll(engine::Duration length) {
    constexpr float overrun = 0.24f;
    // The blur covers the fast middle of the run: on the 0.6 s reel it lasts from 100 ms to 440
    // ms.
    After(100ms, [this] { strip.SetState("blurred"); });
    After(length - 160ms, [this] { strip.SetState(""); });
    // The strip first runs past the result, to 0.76 instead of 1, and then settles back within 120
    // ms. A reel therefore needs 120 ms more than its length.
    co_await strip.MoveTo(0, resultCell - overrun, length, engine::Ease::InOutQuad);
    co_await strip.MoveTo(0, resultCell, 120ms);
}

void MachineSlot::Rewind() {
    // Cells 0 to 2 are copied to 22 to 24 before the strip jumps, so the window looks the same on
    // both sides of the jump.
    for (const int offset : {-1, 0, 1}) {
        Put(restingCell + offset, KindAt(resultCell + offset), itemList[resultCell + offset].itemImage.Name());
    }
    strip.SetPosition(0, restingCell);
}

MachineManager::MachineManager(slotManager& hub)
    : Manager(hub, "MachineManager"),
      itemSpriteList(itemSpriteListFirst.begin(), itemSpriteListFirst.end()),
      slotList(In(Get<MainPages>().slotPanel), "slotList"),
      slotMachin(In(Get<MainPages>().slotPanel), "slotMachin") {
    slotList.Resize(timeSlot.size());
    slotMachin.Set("slot/machine");
}

// The middle of the window takes the symbols of the waiting result, so the machine opens on the
// mix that its first spin will pay. The cells above and below stay random.
void MachineManager::OnAwake() {
    SetupItemFirst();
    for (int reel = 0; reel < slotList.Size(); ++reel) {
        const ItmType kind = Result().symbols.at(reel);
        slotList[reel].Put(MachineSlot::restingCell, kind, itemSpriteList.at(static_cast<size_t>(kind)));
    }
    RedrawCadence();
}

engine::Task<> MachineManager::MoveSlots() {
    const auto& sounds = Get<SoundManager>();
    sounds.LoopEffect("reel_roll");
    // Stops the loop however the coroutine is left, also when a reel throws.
    const engine::ScopeExit silence([&] { sounds.StopEffect("reel_roll"); });
    Start(Roll(0));
    Start(Roll(1));
    co_await Roll(2);
    Log("  Slot Machine Complete 3 Slot ");
}

SlotResult MachineManager::Result() const {
    const auto kind = [this](int reel) { return slotList[reel].KindAt(MachineSlot::resultCell); };
    return {{kind(0), kind(1), kind(2)}};
}

void MachineManager::PrepareNext(int spin) {
    SetItemEnd();
    // From here on SetupItemFirst no longer lays the fallback mix over the result cells.
    prepared = true;
    if (spin <= LastScriptedSpin) return SmartSet(spin);
    try {
        SlotChance(spin);
    } catch (const std::exception& error) {
        // The shuffled symbols already lie on the result cells, so a failed draw still leaves a
        // playable result.
        Log("[ERROR in SlotChance] {}", error.what());
    }
}

void MachineManager::RedrawCadence() {
    // The upper end is excluded: with a base of 5 and a cap of 4 the cadence lies between 5 and 8.
    randomCoef = Random().Range(0, Config().maxCapSlot);
}

void MachineManager::AddEventSprite(std::string picture) {
    // Cutting the list back first drops an earlier event picture, so the new one lands on the
    // index of ItmType::Event again.
    itemSpriteList.resize(itemSpriteListFirst.size());
    itemSpriteList.push_back(std::move(picture));
    // The shuffle below rewrites every cell, the result cells included, so the waiting result is
    // read before it and put back after it.
    const SlotResult placed = Result();
    SetupItemFirst();
    SetupType(placed);
}

void MachineManager::RemoveEventSprite() {
    // The list shrinks before the shuffle, so no cell keeps the event symbol. Unlike in
    // AddEventSprite, a waiting result is drawn anew.
    itemSpriteList.resize(itemSpriteListFirst.size());
    SetupItemFirst();
}

void MachineManager::MachinSpriteChanger(std::string picture) {
    if (Save().VillageNumber > 0) slotMachin.Set(std::move(picture));
}

engine::Task<> MachineManager::Roll(int reel) {
    co_await slotList[reel].Roll(timeSlot.at(reel));
    PlaySound("reel_stop");
}

void MachineManager::SetupItemFirst() {
    Log(" Slot Machine SetupItemFirst");
    Shuffle(0, MachineSlot::cellCount);
    if (!prepared) SetupType(unpaidMix);
}

void MachineManager::SetItemEnd() {
    for (MachineSlot& reel : slotList) reel.Rewind();
    // The range ends before cell 22, which leaves the three visible cells alone. Shuffling before
    // the rewind would change the symbols that are copied into the window.
    Shuffle(0, MachineSlot::restingCell - 1);
}

void MachineManager::SetItemAdvanced(int kind) {
    Log(" Slot Machine Advanced Item Setup , r ===> {}", kind);
    if (kind <= static_cast<int>(ItmType::Event)) SetupType(SlotResult::Triple(static_cast<ItmType>(kind)));
}

void MachineManager::Shuffle(int firstCell, int endCell) {
    for (MachineSlot& reel : slotList) {
        for (int cell = firstCell; cell < endCell; ++cell) {
            const int kind = Random().Range(0, static_cast<int>(itemSpriteList.size()));
            reel.Put(cell, static_cast<ItmType>(kind), itemSpriteList[kind]);
        }
    }
}

void MachineManager::SetupType(const SlotResult& result) {
    for (int reel = 0; const ItmType kind : result.symbols) {
        slotList[reel++].Put(MachineSlot::resultCell, kind, itemSpriteList.at(static_cast<size_t>(kind)));
    }
}

void MachineManager::SmartSet(int spin) {
    // A spin without a scripted result keeps the shuffled symbols.
    if (const auto result = ScriptedResultAfter(spin)) SetupType(*result);
    if (spin == taskLadderSpin) Get<hooks::FeatureStarts>().Run(hooks::Feature::TaskLadder);
    for (const auto& [at, step] : funnelSteps) {
        if (at == spin) Analytics().Funnel(step);
    }
}

void MachineManager::SlotChance(int spin) {
    const int cadence = SaturatingAdd(Config().baseCoef, randomCoef);
    // The zero test also guards the remainder against division by zero. With a cadence of 7, spin
    // 56 gets a forced draw and spin 57 does not.
    if (cadence == 0 || spin % cadence != 0)
        return Log("[RunSlot] spin={}, coef={}, no item this round.", spin, cadence);

    const std::vector<float> weights = DrawWeights(Config().chanceConfig, cadence);
    // Rolling up to the sum of the weights means that they need not add up to 1 or 100.
    const float roll = Random().Between(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
    const int selected = SelectSymbol(weights, roll, IsEventActive());
    SetItemAdvanced(selected);
    Log("[RunSlot] spin={}, coef={}, roll={:.2f}, selected={}", spin, cadence, roll, selected);
    // A miss keeps the cadence, so its next multiple can be reached. After a hit at 56 a new
    // cadence of 6 would strike at 60, so the gaps vary.
    RedrawCadence();
}

void MachineManager::CallSlotTest() const {
    constexpr int testSpins = 1000;
    for (const int modeValue : {10, 1000, 5'000'000, 14'000'000}) RunSlotTest(testSpins, modeValue);
}

// The mode value enters the seed and the log but not the draw settings. It gives the four runs of
// CallSlotTest different seeds even within one second.
void MachineManager::RunSlotTest(int testSpins, int modeValue) const {
    const ConfigSaveData& config = Config();
    Log("[RunSlot Test RESULT Call, : {} , modeValue: {}, randomCoef: {}", config.baseCoef, modeValue, randomCoef);
    try {
        // A generator of its own leaves the player's draws as they would have been.
        engine::Random random(static_cast<uint64_t>(Now().SinceUnixEpoch().WholeSeconds() + modeValue));
        const auto counts = SimulateDraws(
            {config.chanceConfig, config.baseCoef, config.maxCapSlot, randomCoef, IsEventActive()}, testSpins, random);
        Log("[RunSlotTest RESULT for {} spins] ModeValue={}, EventActive={}\n"
            "Coin: {}\nCoinBag: {}\nShield: {}\nElixir: {}\nAttack: {}\nRaid: {}\nEvent: {}",
            testSpins, modeValue, IsEventActive(), counts[0], counts[1], counts[2], counts[3], counts[4], counts[5],
            counts[6]);
    } catch (const std::exception& error) {
        Log("[ERROR in RunSlotTest] {}", error.what());
    }
}

bool MachineManager::IsEventActive() const {
    return itemSpriteList.size() > itemSpriteListFirst.size();
}

}  // namespace game
