/*
 * Produces target villages from two sources, random generation and the rows of real players, in
 * one common form, so that the code using them need not tell them apart. It also converts the
 * saved revenge list to ids and back. Those ids are positions among the generated villages, which
 * ties their two-digit format to the number of villages made here.
 */
#include "game/village/targets/target.h"

#include "engine/random.h"
#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"
#include "game/slot/avatars.h"

namespace game {
namespace {

using AvatarListManager::AvatarType;

// Ids from 0 to 99 fit the two digits of the revenge list; a larger count would break that format.
constexpr int generatedCount = 100;
constexpr int64_t coinUnit = 55'000;

int DrawAvatar(engine::Random& random, AvatarType type) {
    std::vector<int> fitting;
    for (int index = 0; index < AvatarListManager::Count(); ++index) {
        if (AvatarListManager::TypeOf(index) == type) fitting.push_back(index);
    }
    return random.Pick(fitting);
}

/// One village in eight is many times richer than the rest.
int64_t DrawCoins(engine::Random& random) {
    // The upper end of Range is left out, so this gives 55,000 to 5,445,000 coins. The factor
    // reaches 19, which makes 103,455,000 the most a village can hold.
    const int64_t coins = random.Range(1, 100) * coinUnit;
    const int luck = random.Range(1, 25);
    const int factor = random.Range(1, 20);
    return luck >= 14 && luck <= 16 ? coins * factor : coins;
}

std::array<int, BuildingCount> DrawForEachBuilding(engine::Random& random, int top) {
    std::array<int, BuildingCount> values{};
    for (int& value : values) value = random.Range(0, top + 1);
    return values;
}

std::string DrawLevels(engine::Random& random) {
    for (;;) {
        // The extra value counts as the top level, which makes that the most common.
        auto levels = DrawForEachBuilding(random, TopLevel + 1);
        for (int& level : levels) level = std::min(level, TopLevel);
        // A draw in which no building reaches level 2 is thrown away and repeated.
        if (std::ranges::max(levels) >= 2) return Join(levels, "-");
    }
}

// The user id and the cow time keep their default "null". A generated village whose pet is the cow
// therefore blocks whenever CowBlocks is asked, without a roll.
TargetVillage GenerateVillage(engine::Random& random, const VillageNames& names) {
    TargetVillage village;
    const bool boy = random.Range(0, 4) < 2;
    village.userName = Trim(random.Pick(boy ? names.boys : names.girls));
    village.avatarIndex = DrawAvatar(random, boy ? AvatarType::Boy : AvatarType::Girl);
    village.petIndex = random.Range(0, 4);
    village.cowLevel = random.Range(0, 75);
    const int shields = random.Range(0, 9);
    // Of the nine values, 1, 2 and 3 give that many shields and the other six give none, so two
    // villages in three are unshielded.
    village.shieldCount = shields < 4 ? shields : 0;
    village.userCoins = DrawCoins(random);
    village.villageNumber = random.Range(0, 101);
    village.buildsData = DrawLevels(random);
    village.repairData = Join(DrawForEachBuilding(random, 1), "-");
    return village;
}

}  // namespace

bool TargetVillage::BuildChecker() const {
    return std::ranges::any_of(Built(), &Building::CanBeHit);
}

// The first line of the build text holds the levels and the second the repairs; further lines are
// ignored. Numbers too large for an int are held at its limit instead of wrapping to some other
// value.
std::optional<TargetVillage> SetupUserData(const TargetRow& row) {
    const std::vector<std::string> lines = Split(row.BuildData, "\n");
    if (lines.size() < 2) return std::nullopt;
    return TargetVillage{.userId = row.UserId,
                         .userName = row.Username,
                         .avatarIndex = Saturate<int>(row.AvatarIndex),
                         .vipLevel = Saturate<int>(row.Vip),
                         .pushId = row.GlobalData["pushPoleId"].As<std::string>(),
                         .villageNumber = Saturate<int>(row.Village),
                         .shieldCount = Saturate<int>(row.ShieldCount),
                         .petIndex = Saturate<int>(row.PetIndex),
                         .cowLevel = Saturate<int>(row.Cow),
                         .cowTime = row.CowTime,
                         .userCoins = row.Coin,
                         .buildsData = lines[0],
                         .repairData = lines[1]};
}

std::vector<TargetVillage> GenerateVillages(engine::Random& random, const VillageNames& names) {
    std::vector<TargetVillage> villages(generatedCount);
    for (TargetVillage& village : villages) village = GenerateVillage(random, names);
    villages.front().shieldCount = 0;
    return villages;
}

std::vector<int> ReadRevengeIds(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& piece : Split(MireUtility::FixRevengeStringFormat(text), "-")) {
        // Pieces that are not numbers are dropped, among them the empty one after the closing
        // dash. Pieces 07, 12 and 07 give 7 and 12, in the order of their first appearance.
        const std::optional<int> id = TryParse<int>(piece);
        if (id && std::ranges::find(ids, *id) == ids.end()) ids.push_back(*id);
    }
    return ids;
}

std::string WriteRevengeIds(const std::vector<int>& ids) {
    std::string text;
    // Ids 7 and 12 become "07-12-". The width pads but does not cut, so an id of 100 would take
    // three digits.
    for (const int id : ids) text += fmt::format("{:02}-", id);
    return text;
}

}  // namespace game
