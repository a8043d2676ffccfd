#pragma once

#include <cstdint>

namespace game {

/// What a task of the task ladder counts.
enum class TaskItemType {
    Build,
    Vip,
    Spin,
    Attack,
    Raid,
    Chest,
    SideLeague,
    Deal,
    Buy,
    FriendRequest,
    Duel,
    Team,
    Chat,
    Gift,
    PetFood,
    PetUp,
    Token,
    Accelerator,
    Marathon,
    Card,
};

/// What a daily mission of the Golden Way counts.
enum class MissionType {
    SpinSlot,
    Purchase,
    PurchaseGift,
    Deal,
    PetAction,
    Pet,
    Build,
    UserLevel,
    Duel,
    Chest,
    Video,
    TokenUse,
    SideLeague,
    Marathon,
};

namespace hooks {

/// How a timed event hears of what the player does. It ignores what comes while it is not running.
template <class Kind>
class ProgressHook {
public:
    virtual ~ProgressHook() = default;
    virtual void AddProgress(Kind kind, int64_t amount) = 0;
};

}  // namespace hooks
}  // namespace game
