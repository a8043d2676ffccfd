/*
 * Reads a pet's levels from text and works out effects, stars, prices and upgrades from them. A
 * level is the index of its row, from 0. Nothing here touches the save: an upgrade is returned as
 * a plan for the caller to apply.
 */
#include "game/village/pets/pet_table.h"

#include <algorithm>

#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game {
namespace {

constexpr int leap = 10;
// A leap may start here at the latest and so ends at 384 at most; the table must still have the
// row it ends on.
constexpr int lastLeapLevel = 374;

}  // namespace

void PetTable::Read(std::string_view text) {
    rows.clear();
    // "1000-5-20*1500-6-30" makes level 0 with checkpoint 1000, effect 5 and 20 stars, and level 1
    // after it. Entries under two characters, such as an empty one, are skipped.
    for (const std::string& entry : Split(text, "*")) {
        if (entry.size() < 2) continue;
        const auto cells = Split(entry, "-");
        if (cells.size() < 3) throw std::invalid_argument("a pet level needs three cells");
        rows.push_back(
            {MireUtility::StrToLong(cells[0]), MireUtility::StrToInt(cells[1]), MireUtility::StrToLong(cells[2])});
    }
}

const PetData* PetTable::Row(int level) const {
    return level >= 0 && level < std::ssize(rows) ? &rows[static_cast<size_t>(level)] : nullptr;
}

int PetTable::Effect(int level) const {
    return rows.empty() ? 0 : Row(std::clamp(level, 0, static_cast<int>(rows.size()) - 1))->value;
}

int64_t PetTable::Stars(int level) const {
    int64_t stars = 0;
    // Level 0 adds nothing, but from level 1 on its row counts too: rows of 5, 7 and 9 stars give
    // 0, 12 and 21.
    if (level < 1) return stars;
    for (int reached = 0; reached <= level && Row(reached); ++reached) Increase(stars, Row(reached)->star);
    return stars;
}

int64_t PetTable::Need(int level, int discount) const {
    const PetData* row = Row(level);
    // The part taken off is rounded down, so the price rounds up: 10 percent off 999 takes 99 and
    // leaves 900.
    return row ? row->checkpoint - CheckedMultiply(row->checkpoint, std::clamp(discount, 0, 100)) / 100 : 0;
}

std::optional<PetUpgrade> PetTable::Upgrade(PetProgress pet, int64_t pool, int discount) const {
    if (!Row(pet.level) || !Row(pet.level + 1)) return std::nullopt;
    // With 300 of 1000 reached, 700 are missing: a pool of 500 is poured in whole and makes 800,
    // while a pool of 900 pays 700 and the new level starts at 0. With 1200 the cost is -200.
    const int64_t missing = Need(pet.level, discount) - pet.xp;
    if (pool < missing) return PetUpgrade{pet, {pet.level, pet.xp + pool}, pool, 0};
    return PetUpgrade{pet, {pet.level + 1, 0}, missing, Row(pet.level + 1)->star};
}

// No pool is passed in, so the caller must compare the cost with the balance. From level 5 to 15
// it sums the checkpoints of levels 5 to 14 and the stars of levels 6 to 15.
std::optional<PetUpgrade> PetTable::UpgradeTen(PetProgress pet, int discount) const {
    if (pet.level > lastLeapLevel || !Row(pet.level) || !Row(pet.level + leap)) return std::nullopt;
    PetUpgrade upgrade{pet, {pet.level + leap, pet.xp}};
    for (int level = pet.level; level < upgrade.to.level; ++level) {
        Increase(upgrade.cost, Need(level, discount));
        Increase(upgrade.stars, Row(level + 1)->star);
    }
    return upgrade;
}

}  // namespace game
