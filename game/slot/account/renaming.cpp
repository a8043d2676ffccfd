/*
 * Checks, charges for and stores a new village name. A wish from the dialog passes Objection
 * before anything is paid, while RenameAutomatic replaces an unfit stored name without those
 * checks. Both end in TakeName, which stores the name and tells the listeners.
 */
#include "game/slot/account/renaming.h"

#include "game/core/backend/supabase_manager.h"
#include "game/core/texts.h"
#include "game/hooks/word_filter.h"
#include "game/slot/account/profile.h"
#include "game/slot/server_clock.h"

namespace game {
namespace {

constexpr int changeNameDayNeed = 20;
constexpr int shortestName = 4;
constexpr int longestName = 12;

}  // namespace

bool CheckVillageName(std::string_view name) {
    return name.find_first_of("*-") == std::string_view::npos;
}

std::string WithoutSeparators(std::string_view name) {
    return Trim(MireUtility::RemoveSpace(Replace(name, "*", "")));
}

// The first renaming costs 25, and later ones the cube of the count times 1000: 1000 after one,
// 8000 after two, 27000 after three. A product too large for the type stays at its limit.
int64_t RenameCost(int changeNameCount) {
    constexpr int64_t firstCost = 25;
    if (changeNameCount <= 0) return firstCost;
    const int64_t count = changeNameCount;
    return SaturatingMultiply(count * count, count * 1000);
}

void Renaming::Open() {
    villageName.Set("");
    nameError.Hide();
    changeElixirRequirement.Set(AmountStr(RenameCost(Save().ChangeNameCount), UnitWords::Short));
    changeNamePanel.Show();
}

// Takes no elixir and leaves the count and date alone, so the next wish costs and waits the same
// as before.
void Renaming::RenameAutomatic() {
    if (CheckVillageName(Save().VillageName)) return;
    // The filter's own asterisks must not stay either.
    const std::string name = WithoutSeparators(Filtered(WithoutSeparators(Save().VillageName)));
    TakeName(name.empty() ? FallbackName(Random()) : name);
}

void Renaming::ChangVillageName() {
    if (!Get<ServerClock>().HasReading()) return;
    const std::string name = Trim(villageName.Text());
    if (const std::string_view reason = Objection(name); !reason.empty()) {
        nameError.Set(Text(reason));
        nameError.Show();
        return PlaySound("error");
    }

    // Read before the count goes up, or the player would pay the price of the following renaming.
    const int64_t cost = RenameCost(Save().ChangeNameCount);
    slManager.WR(cost);
    Analytics().ResourceEvent(ResourceFlow::Sink, "Elixir", cost, "Main", "ChangeName");
    Increase(Save().ChangeNameCount);
    Save().changeNameDate = Now().ToString();
    // Stored as the filter gives it back, with the blank that it puts after every word.
    TakeName(Filtered(name));

    changeNamePanel.Hide();
    MessageSet(Text("setName1"));
    slManager.FuncSaveForce();
    Get<Profile>().PropertySet();
    Start(slManager.game.Supabase().SetName(name));
}

std::string_view Renaming::Objection(const std::string& name) const {
    const DateTime changeNameDate = MireUtility::StrToDateTime(Save().changeNameDate);
    // Exactly 20 days still refuse; the name can change from day 21.
    if ((Now() - changeNameDate).Days() <= changeNameDayNeed) return "changeNameCooldown";
    if (slManager.Elixir() < RenameCost(Save().ChangeNameCount)) return "changeNameElixir1";
    if (Utf16Length(name) < shortestName || Utf16Length(name) > longestName) return "changeNameDes1";
    // Comes before the filter, so that an asterisk found by IsDecent can only be the filter's own
    // mark.
    if (!CheckVillageName(name)) return "changeNameDes2";
    if (!IsDecent(name)) return "changeNameDes4";
    return "";
}

std::string Renaming::Filtered(const std::string& name) const {
    const auto* filter = Find<hooks::WordFilter>();
    // Without a filter the name passes unchanged.
    return filter ? filter->CheckWord(name) : name;
}

void Renaming::TakeName(std::string name) {
    Save().VillageName = std::move(name);
    // Called after the name is stored, since a listener may read it from the save.
    for (const auto& listener : listeners) runtime.stage.Call(listener);
}

}  // namespace game
