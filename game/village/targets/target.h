#pragma once

#include "game/core/record.h"
#include "game/village/buildings.h"

namespace engine {
class Random;
}

namespace game {

/// A village that can be attacked or raided. The fields are also the stored form of a generated one.
struct TargetVillage {
    RECORD(TargetVillage,
        Field(std::string, userId, "null"),
        Field(std::string, userName),
        Field(int, avatarIndex),
        Field(int, vipLevel),
        Field(std::string, pushId),
        Field(int, villageNumber),
        Field(int, shieldCount),
        Field(int, petIndex),
        Field(int, cowLevel),
        Field(std::string, cowTime, "null"),  // "null" is a cow that never sleeps and never fails
        Field(int64_t, userCoins),
        Field(std::string, buildsData),
        Field(std::string, repairData))

    Buildings Built() const { return ParseBuildings(buildsData, repairData); }
    bool BuildChecker() const;
};

/// Whether a real player lives in a village, who is then told of what happened.
enum class UserType { Generated = 0, Real = 2 };

/// A village that has been chosen, and where it came from.
struct Target {
    TargetVillage village;
    UserType userType = UserType::Generated;
    /// Its place among the generated villages, if the player chose it from the revenge list.
    std::optional<int> revengeIndex;
};

/// What the search reads of another player's public statistics. That player wrote it, so it may hold anything.
struct TargetRow {
    static constexpr std::string_view Table = "user_sortable_data";
    RECORD(TargetRow,
        Column(std::string, UserId, "userid"),
        Column(std::string, Username, "username"),
        Column(int64_t, AvatarIndex, "avatarindex"),
        Column(int64_t, Vip, "vip"),
        Column(int64_t, Village, "village"),
        Column(int64_t, ShieldCount, "shieldcount"),
        Column(int64_t, PetIndex, "petindex"),
        Column(int64_t, Cow, "cow"),
        Column(std::string, CowTime, "cowtime"),
        Column(int64_t, Coin, "coin"),
        Column(std::string, BuildData, "builddata"),
        Column(Json, GlobalData, "global_data"))
};

/// None for a row without both lines of its build text.
std::optional<TargetVillage> SetupUserData(const TargetRow& row);

/// The names that generated villages get. Neither list is empty.
struct VillageNames {
    std::vector<std::string> boys;
    std::vector<std::string> girls;
};

/// A hundred villages, each with something to attack. The first, every player's first target, has no shield.
std::vector<TargetVillage> GenerateVillages(engine::Random& random, const VillageNames& names);

/// The generated villages of a saved revenge list, each once.
std::vector<int> ReadRevengeIds(std::string_view text);
/// Two digits for each, because the saved text is repaired by pairing its digits.
std::string WriteRevengeIds(const std::vector<int>& ids);

}  // namespace game
