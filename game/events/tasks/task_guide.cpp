/*
 * Maps each kind of task to its picture, its text tags and the place where it is done. LeadToTask
 * first settles the kinds that need more than a destination, then follows the table's row, and
 * shows the row's refusal when the player cannot go there.
 */
#include "game/events/tasks/task_guide.h"

#include "game/events/deal/deal_manager.h"
#include "game/events/tasks/task_ladder.h"
#include "game/hooks/destinations.h"
#include "game/store/shop/shop.h"

namespace game {
namespace {

using hooks::Destination;
using Kind = TaskItemType;

constexpr int ChestSpins = 31;

struct TaskGuide {
    Kind kind;
    std::string_view picture;
    std::optional<Destination> destination;
    int firstVillage = 0;
    /// Said below that village, and while the feature is off.
    std::string_view refusalTag = "taskErrorDes3";
};

// A row without a destination is either handled by LeadToTask before it reads the table, as Chest
// and Deal are, or leads nowhere, as with Team and Card.
constexpr TaskGuide Guides[] = {
    {Kind::Build, "icon/house", Destination::VillageShop},
    {Kind::Vip, "icon/crown", Destination::PlayerLevel},
    {Kind::Spin, "icon/slot", Destination::SlotMachine},
    {Kind::Attack, "icon/attack", Destination::SlotMachine},
    {Kind::Raid, "icon/raid", Destination::SlotMachine},
    {Kind::Chest, "chest/golden"},
    {Kind::SideLeague, "icon/trophy", Destination::SideLeague, 5, "taskErrorDes6"},
    {Kind::Deal, "events/rocket"},
    {Kind::Buy, "icon/shop", Destination::Shop},
    {Kind::FriendRequest, "icon/heart", Destination::LeaderBoard},
    {Kind::Duel, "icon/glove", Destination::Duel},
    {Kind::Team, "icon/ruby"},
    {Kind::Chat, "icon/chat", Destination::Team},
    {Kind::Gift, "icon/gift", Destination::Shop},
    {Kind::PetFood, "icon/food", Destination::Pets, 5, "taskErrorDes5"},
    {Kind::PetUp, "icon/xp", Destination::Pets, 5, "taskErrorDes5"},
    {Kind::Token, "icon/token", Destination::TokenWheel, 15, "taskErrorDes4"},
    {Kind::Accelerator, "icon/booster", Destination::Accelerator, 4, "taskErrorDes7"},
    {Kind::Marathon, "marathon/shoe", Destination::Marathon, 5, "taskErrorDes9"},
    {Kind::Card, "icon/cards"},
};
// A kind added before Card without a row here fails to build. Only the number of rows is checked,
// so each kind must still have its own, because GuideOf dereferences its result without testing
// for the end.
static_assert(std::size(Guides) == static_cast<size_t>(Kind::Card) + 1);

const TaskGuide& GuideOf(Kind kind) {
    return *std::ranges::find(Guides, kind, &TaskGuide::kind);
}

}  // namespace

std::string TaskPicture(Kind kind) {
    return std::string(GuideOf(kind).picture);
}

std::string TaskDescriptionTag(Kind kind) {
    return "taskDo" + TaskWord(kind);
}

std::string TaskHintTag(Kind kind) {
    return "taskHow" + TaskWord(kind);
}

void LeadToTask(const Manager& owner, Kind kind) {
    // Chests depend on the spin count and not on the village: at 30 the player gets a hint, and
    // from 31 on the shop opens at its chests.
    if (kind == Kind::Chest) {
        if (owner.Save().CurrentSpineCount < ChestSpins) return owner.MessageSet(owner.Text("taskGoDes24"));
        return owner.Get<Shop>().ShopOpen(ShopSection::Chests);
    }
    // While this preference is 1, a chat task leads to the account page instead of the team, with
    // a message to say why.
    if (kind == Kind::Chat && owner.Prefs().GetInt("pSetEmail") == 1) {
        owner.MessageSet(owner.Text("taskErrorDes1"));
        owner.GoTo(Destination::Account);
        return;
    }
    if (kind == Kind::Deal) return owner.Get<DealManager>().Open("taskErrorDes2");
    const TaskGuide& guide = GuideOf(kind);
    if (!guide.destination) return;
    // The village is tested first, so a player below it is refused without GoTo being tried: a
    // Token task in village 14 shows taskErrorDes4 at once. A GoTo that returns false ends in the
    // same message.
    if (owner.Save().VillageNumber < guide.firstVillage || !owner.GoTo(*guide.destination)) {
        owner.MessageSet(owner.Text(guide.refusalTag));
    }
}

}  // namespace game
