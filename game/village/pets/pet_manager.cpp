/*
 * Keeps the pets' progress, food and shared experience in the save and carries out what happens to
 * them. The level tables come in through a bundle receiver, which then starts AwakeCall; that
 * waits for a server time, and AwakeProcess mends the stored times and sets petUnlock. Until then
 * the poses stay eggs, and hatching, free food and the festival have no effect. Values are reached
 * through the member pointers of ProfileOf, and a finished change ends in Changed, which calls the
 * listeners.
 */
#include "game/village/pets/pet_manager.h"

#include "game/slot/account/profile.h"
#include "game/slot/bundle_manager.h"
#include "game/slot/rewards.h"
#include "game/slot/server_clock.h"
#include "game/village/pets/pet_profile.h"

namespace game {
namespace {

constexpr int64_t firstXp = 14'500;
constexpr int firstFood = 5;
constexpr auto portionLength = 240min;
constexpr auto freePortionLength = 15min;
// One minute short of a day: free food taken at 08:00 is ready again at 07:59 the next day.
constexpr auto freeFoodWait = 1439min;

// A text that is no time reads as the earliest one, so the pet counts as asleep and the free food
// as due.
DateTime StoredTime(std::string_view text) {
    return DateTime::TryParse(text).value_or(DateTime::Min());
}

}  // namespace

PetManager::PetManager(slotManager& hub) : Manager(hub, "PetManager") {
    Get<Rewards>().SetGranter(RewardKind::Food, [this](const Reward& reward) { FoodAdd(reward.amount); });
    Get<Rewards>().SetGranter(RewardKind::Xp, [this](const Reward& reward) { XpAdd(reward.amount); });
    Get<BundleManager>().AddReceiver([this](const TextAssetBundleManager& assets) {
        // The tables are filled before AwakeCall starts, as its festival check reads them. The
        // order must match IndexOf: the first text goes to index 0, the otter's row in ProfileOf.
        SetTextAssets({assets.petAsset1, assets.petAsset2, assets.petAsset3});
        Start(AwakeCall());
    });
}

void PetManager::XpAdd(int64_t value) {
    const int64_t before = xpCurrent();
    Increase(Save().XpCurrent, value);
    Increase(Save().XpAddTotal, value);
    Log(" Add Xp Current : {} + {} = {}", MireUtility::DigitNumber(before), MireUtility::DigitNumber(value),
        MireUtility::DigitNumber(xpCurrent()));
    Changed();
}

// A negative value raises the pool: the cost of -200 from an overfull pet gives 200 back. Such a
// refund is not counted in XpAddTotal.
void PetManager::XpReduce(int64_t value) {
    const int64_t before = xpCurrent();
    Increase(Save().XpCurrent, -value);
    Log(" Xp Current : {} - {} = {}", before, value, xpCurrent());
    Changed();
}

void PetManager::FoodAdd(int64_t value) {
    Increase(Save().FoodCount, value);
    Changed();
}

std::optional<int> PetManager::ActiveEffect(PetKind kind) const {
    if (!Awake(kind)) return std::nullopt;
    return EffectAt(kind, Progress(kind).level);
}

void PetManager::SetFestival(int percent) {
    discount = percent;
    FestivalCheck();
}

PetState PetManager::State(PetKind kind) const {
    // The clamp keeps a saved number outside the enum from becoming a state that no code handles;
    // one past the end reads as Hatched.
    return static_cast<PetState>(std::clamp(Save().*ProfileOf(kind).state, 0, static_cast<int>(PetState::Hatched)));
}

PetPose PetManager::Pose(PetKind kind) const {
    if (!petUnlock || State(kind) != PetState::Hatched) return PetPose::Egg;
    return Awake(kind) ? PetPose::Awake : PetPose::Asleep;
}

PetProgress PetManager::Progress(PetKind kind) const {
    return {Save().*ProfileOf(kind).level, Save().*ProfileOf(kind).xp};
}

int PetManager::UnlockLevel(PetKind kind) const {
    return Config().*ProfileOf(kind).unlockLevel;
}

DateTime PetManager::AwakeUntil(PetKind kind) const {
    return StoredTime(Save().*ProfileOf(kind).awakeUntil);
}

bool PetManager::Awake(PetKind kind) const {
    // Before the first server reading a pet counts as asleep, whatever its stored time.
    return Get<ServerClock>().HasReading() && Now() < AwakeUntil(kind);
}

DateTime PetManager::FreeFoodTime() const {
    return StoredTime(Save().FoodTime);
}

void PetManager::LayEggs() {
    for (const PetKind kind : allPets) {
        if (Save().UserVipType < UnlockLevel(kind)) {
            Log("  Pet Not Active, petUnlock{} : {}", ProfileOf(kind).name, UnlockLevel(kind));
        } else if (State(kind) == PetState::Locked) {
            SetState(kind, PetState::Egg);
        }
    }
    Changed();
}

bool PetManager::Hatch(PetKind kind) {
    if (!petUnlock || State(kind) != PetState::Egg) return false;
    SetState(kind, PetState::Hatched);
    Changed();
    return true;
}

bool PetManager::Feed(PetKind kind) {
    if (foodCount() <= 0) return false;
    FoodUse(kind, portionLength);
    // FoodReduce calls the listeners, so it comes after FoodUse: they see the longer waking time
    // together with the smaller stock.
    FoodReduce(1);
    AddTask(TaskItemType::PetFood);
    return true;
}

bool PetManager::FeedFree(PetKind kind) {
    if (!FreeFoodReady()) return false;
    FoodUse(kind, freePortionLength);
    // The wait runs from this meal, not from when the food became due, so missed days do not pile
    // up.
    Save().FoodTime = (Now() + freeFoodWait).ToString();
    Changed();
    return true;
}

// The upgrade's `to` overwrites the saved progress, so it must have been worked out from the
// present progress and pool. XpReduce comes after SetProgress because it calls the listeners. A
// pour of 500 that does not fill the level scores 500 for the mission but counts as no PetUp task.
void PetManager::Apply(PetKind kind, const PetUpgrade& upgrade) {
    SetProgress(kind, upgrade.to);
    XpReduce(upgrade.cost);
    if (upgrade.cost > 0) AddMissionScore(MissionType::Pet, upgrade.cost);
    if (upgrade.Levels() == 0) return;
    AddTask(TaskItemType::PetUp, upgrade.Levels());
    Get<Profile>().SAdd();
}

void PetManager::SetTextAssets(const std::array<std::string_view, allPets.size()>& texts) {
    // Emptied first, so a bad row in the second text leaves the first table whole, the second cut
    // off before that row and the third empty. The pets still start; an empty table gives no
    // effect, stars or upgrades.
    tables = {};
    try {
        for (size_t index = 0; index < tables.size(); ++index) tables[index].Read(texts[index]);
        Log("PetDataSetup Success");
    } catch (const std::invalid_argument& error) {
        Log("PetDataSetup Error : {}", error.what());
    }
}

engine::Task<> PetManager::AwakeCall() {
    Log("Pet Manager Active");
    if (Save().VillageNumber >= firstVillage) {
        auto& clock = Get<ServerClock>();
        // AwakeProcess writes times made from Now() into the save, so the first server reading has
        // to come before it.
        if (!clock.HasReading()) co_await clock.FirstReading();
        AwakeProcess();
    }
    Changed();
}

void PetManager::AwakeProcess() {
    if (Save().PetFirstSet == 0) GrantFirstStart();
    RepairTime(Save().FoodTime, "food time error");
    for (const PetKind kind : allPets) {
        RepairTime(Save().*ProfileOf(kind).awakeUntil, fmt::format(" {} Time Error", ProfileOf(kind).name));
    }
    // petUnlock must be set before FestivalCheck, which does nothing without it. The exchange
    // keeps a later bundle from running the check again.
    const bool first = !std::exchange(petUnlock, true);
    // The festival may have begun before the tables came.
    if (first && discount > 0) FestivalCheck();
}

void PetManager::GrantFirstStart() {
    Save().PetFirstSet = 1;
    for (const PetKind kind : allPets) {
        SetState(kind, PetState::Locked);
        SetProgress(kind, {});
    }
    // Long past, so the first free portion is ready at once.
    Save().FoodTime = Now().AddDays(-5).ToString();
    XpAdd(firstXp);
    FoodAdd(firstFood);
}

// Replaces an unreadable time with one just past, which leaves a pet asleep and the free food due.
// An empty text is replaced without a complaint.
void PetManager::RepairTime(std::string& stored, std::string_view complaint) {
    if (DateTime::TryParse(stored)) return;
    if (!stored.empty()) Log("{} : {}", complaint, stored);
    stored = (Now() - 15s).ToString();
}

// Adds to the waking time that is left. At 10:00, a 240-minute portion keeps a pet awake until
// 15:59:59 if it had until 12:00, and until 13:59:59 if it was asleep.
void PetManager::FoodUse(PetKind kind, TimeSpan portion) {
    Save().*ProfileOf(kind).awakeUntil = (std::max(Now(), AwakeUntil(kind)) + portion - 1s).ToString();
}

/// A pet that already has what the lowered price asks for rises by one level.
void PetManager::FestivalCheck() {
    Log(" Pet FestivalCheck , festivalValue : {}", discount);
    for (const PetKind kind : allPets) {
        // Leaves only the loop: Changed still has to tell the listeners that the festival has
        // ended.
        if (!petUnlock || discount <= 0) break;
        // With a pool of 0 only the pet's own experience counts. At a checkpoint of 1000 and 30
        // percent off, the need is 700: a pet with 800 rises at a cost of -100, one with 600
        // stays.
        const auto upgrade = Table(kind).Upgrade(Progress(kind), 0, discount);
        if (!upgrade || upgrade->Levels() == 0) continue;
        // The surplus stays with the pet instead of going to the pool: the cost of -100 becomes
        // 100 towards the next level.
        SetProgress(kind, {upgrade->to.level, -upgrade->cost});
        Get<Profile>().SAdd();
    }
    Changed();
}

void PetManager::SetState(PetKind kind, PetState state) {
    Save().*ProfileOf(kind).state = static_cast<int>(state);
}

void PetManager::SetProgress(PetKind kind, PetProgress progress) {
    Save().*ProfileOf(kind).level = progress.level;
    Save().*ProfileOf(kind).xp = progress.xp;
}

// Listeners run at once, in the order they were added. One that calls OnChange from here would
// grow the vector under this loop.
void PetManager::Changed() const {
    for (const auto& listener : listeners) listener();
}

}  // namespace game
