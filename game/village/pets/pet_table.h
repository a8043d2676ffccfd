#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// One level of a pet.
struct PetData {
    /// The experience that leads to the next level.
    int64_t checkpoint = 0;
    /// The effect, in percent.
    int value = 0;
    int64_t star = 0;
};

/// How far a pet has come.
struct PetProgress {
    int level = 0;
    /// Towards the next level.
    int64_t xp = 0;

    bool operator==(const PetProgress&) const = default;
};

/// A step in a pet's growth, worked out before anything is changed.
struct PetUpgrade {
    PetProgress from;
    PetProgress to;
    /// What leaves the pool. Below 0 when the pet had more than it needed and gives the rest back.
    int64_t cost = 0;
    int64_t stars = 0;

    int Levels() const { return to.level - from.level; }
};

/// The levels of one pet. `discount` is the festival's percent off every checkpoint.
class PetTable {
public:
    /// Replaces the rows. Throws at a row with fewer than three cells, and keeps those before it.
    void Read(std::string_view text);

    /// Null when the table has no such level.
    const PetData* Row(int level) const;
    /// A level past the table counts as its last. 0 while the table is empty.
    int Effect(int level) const;
    /// What a pet of this level adds to the star total.
    int64_t Stars(int level) const;
    /// The discounted checkpoint; 0 for a level without a row.
    int64_t Need(int level, int discount) const;

    /// Moves as much of the pool as the next level takes. None at the end of the table.
    std::optional<PetUpgrade> Upgrade(PetProgress pet, int64_t pool, int discount) const;
    /// Ten levels at their full price; the pet keeps its own experience. None near the end of the table.
    std::optional<PetUpgrade> UpgradeTen(PetProgress pet, int discount) const;

private:
    std::vector<PetData> rows;
};

}  // namespace game
