#pragma once

#include "game/slot/manager.h"
#include "game/village/pets/pet.h"
#include "game/village/pets/pet_table.h"

namespace game {

/// The three pets, their food and their shared pool of experience. Screens listen to it; it shows nothing itself.
class PetManager : public Manager {
public:
    /// The pets start with the first launch of the app in this village or a later one.
    static constexpr int firstVillage = 4;

    explicit PetManager(slotManager& hub);

    // None of these checks a bound: whoever takes a price looks at the balance first.
    void XpAdd(int64_t value);
    void XpReduce(int64_t value);
    void FoodAdd(int64_t value);
    void FoodReduce(int64_t value) { FoodAdd(-value); }
    int64_t xpCurrent() const { return Save().XpCurrent; }
    int foodCount() const { return Save().FoodCount; }

    /// The percent of the player's own pet, or none while it sleeps.
    std::optional<int> ActiveEffect(PetKind kind) const;
    /// The percent of a pet of any level, such as another player's cow.
    int EffectAt(PetKind kind, int level) const { return Table(kind).Effect(level); }
    /// What the pet adds to the star total; 0 until the tables have come.
    int64_t Stars(PetKind kind) const { return Table(kind).Stars(Progress(kind).level); }

    /// The festival takes this percent off every level's price; 0 ends it.
    void SetFestival(int percent);
    int festivalValue() const { return discount; }

    bool Started() const { return petUnlock; }
    const PetTable& Table(PetKind kind) const { return tables.at(IndexOf(kind)); }
    PetState State(PetKind kind) const;
    PetPose Pose(PetKind kind) const;
    PetProgress Progress(PetKind kind) const;
    int UnlockLevel(PetKind kind) const;
    DateTime AwakeUntil(PetKind kind) const;
    bool Awake(PetKind kind) const;
    DateTime FreeFoodTime() const;
    bool FreeFoodReady() const { return petUnlock && FreeFoodTime() <= Now(); }

    /// Gives an egg for each locked pet whose player level has been reached.
    void LayEggs();
    /// These three are false, and change nothing, when there is no egg or no food.
    bool Hatch(PetKind kind);
    bool Feed(PetKind kind);
    bool FeedFree(PetKind kind);
    /// Pays for the upgrade and grants it in one step.
    void Apply(PetKind kind, const PetUpgrade& upgrade);

    /// Runs after every change to the pets, the pool or the food.
    void OnChange(std::function<void()> listener) { listeners.push_back(std::move(listener)); }

private:
    void SetTextAssets(const std::array<std::string_view, allPets.size()>& texts);
    engine::Task<> AwakeCall();
    void AwakeProcess();
    void GrantFirstStart();
    void RepairTime(std::string& stored, std::string_view complaint);
    void FoodUse(PetKind kind, TimeSpan portion);
    void FestivalCheck();
    void SetState(PetKind kind, PetState state);
    void SetProgress(PetKind kind, PetProgress progress);
    void Changed() const;

    std::array<PetTable, allPets.size()> tables;
    bool petUnlock = false;
    int discount = 0;
    std::vector<std::function<void()>> listeners;
};

}  // namespace game
