/*
 * Turns an operator's JSON payload into an edited copy of a save and a list of calls for the
 * running features. A table of rules drives it: each rule has a payload key, a guard that decides
 * whether the value asks for anything, and the steps to take if so. The two public functions
 * differ just in the table that they hand to Apply, which follows the order of the table and not
 * that of the payload. Small factories build most of the steps. An exception from a guard or a
 * step discards the whole copy, so the save passed in stays as it was.
 */
#include "game/startup/accounts/save_edit.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "game/core/json.h"
#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"
#include "game/store/cards/album.h"
#include "game/village/buildings.h"

namespace game {
namespace {

using Data = MainSaveData;
using enum EditCall;

constexpr int CopiesPerSetCard = 2;
constexpr int AcceleratorTiers = 3;

/// An edit in the making, at one key of its payload.
struct Draft {
    // Reads the rule's own key. A step that needs further keys, such as SetBuildings, goes to the
    // payload itself.
    template <class T = int>
    T Value() const {
        return payload[key].As<T>();
    }

    // The references point into Apply's locals, so a step must not keep the draft after it
    // returns.
    SaveEdit& edit;
    const Json& payload;
    const char* key;
};

using Guard = bool (*)(const Json& value);
using Step = std::function<void(const Draft&)>;

// The steps run in order, and only if the guard holds. A key may have several rules: "ban" has one
// for -1 and another for 2.
struct Rule {
    const char* key;
    Guard guard;
    std::vector<Step> steps;
};

// True if the value equals at least one of the wanted numbers.
template <int64_t... Wanted>
bool Is(const Json& value) {
    return ((value.As<int64_t>() == Wanted) || ...);
}
// Lets negative amounts through as well, unlike Positive.
bool NotZero(const Json& value) {
    return value.As<int64_t>() != 0;
}
bool Positive(const Json& value) {
    return value.As<int64_t>() > 0;
}
bool Negative(const Json& value) {
    return value.As<int64_t>() < 0;
}
// 5 and -1 pass, while 0 and -2 leave the field alone.
bool PositiveOrReset(const Json& value) {
    return Positive(value) || Is<-1>(value);
}
// For values where 0 or an empty text is a real setting: just a null counts as nothing asked for.
bool Given(const Json& value) {
    return !value.IsNull();
}
bool NotEmpty(const Json& value) {
    return !value.As<std::string>().empty();
}
// Given is tested first, so that a null is never read as text.
bool NotZeroText(const Json& value) {
    return Given(value) && value.As<std::string>() != "0";
}

// The amount is read in the field's own type, so a 64-bit field is not fed through an int.
template <class T>
Step Add(T Data::*field) {
    return [=](const Draft& draft) { Increase(draft.edit.save.*field, draft.Value<T>()); };
}
// at() throws if the save's list is too short, which fails the edit instead of writing past the
// end.
Step Add(std::vector<int> Data::*list, size_t index) {
    return [=](const Draft& draft) { Increase((draft.edit.save.*list).at(index), draft.Value()); };
}
// Ignores the payload's amount. With "char" at 50, the neighbouring steps pass on and add 50,
// while this one counts a single grant.
Step Count(int Data::*field) {
    return [=](const Draft& draft) { Increase(draft.edit.save.*field); };
}
template <class T>
Step Set(T Data::*field) {
    return [=](const Draft& draft) { draft.edit.save.*field = draft.Value<T>(); };
}
Step Set(std::vector<int> Data::*list, size_t index) {
    return [=](const Draft& draft) { (draft.edit.save.*list).at(index) = draft.Value(); };
}
/// 0 means "leave it", so -1 has to stand for 0.
Step SetOrReset(int Data::*field) {
    return [=](const Draft& draft) { draft.edit.save.*field = draft.Value() == -1 ? 0 : draft.Value(); };
}
// type_identity_t leaves T to be deduced from the field alone, so that arguments such as "" and {}
// convert to the field's type.
template <class T>
Step Put(T Data::*field, std::type_identity_t<T> value) {
    return [=](const Draft& draft) { draft.edit.save.*field = value; };
}
// Hands the payload's value to a feature and leaves the save's fields alone. Coins and pet XP ask
// for int64_t here, so that large amounts are not read as int.
template <class T = int>
Step Pass(EditCall call) {
    return [=](const Draft& draft) { draft.edit.calls.push_back({call, draft.Value<T>()}); };
}
// The value is fixed when the table is built, whatever amount the payload holds.
Step Call(EditCall call, int value = 0) {
    return [=](const Draft& draft) { draft.edit.calls.push_back({call, value}); };
}

int64_t ElixirOf(const Draft& draft) {
    return MireUtility::StrToLong(draft.Value<std::string>());
}

// Records the amount under ElixirAddAdmin and leaves CurrentElixir to the call, where SetElixir
// writes it directly.
void AddElixir(const Draft& draft) {
    Increase(draft.edit.save.ElixirAddAdmin, ElixirOf(draft));
    draft.edit.calls.push_back({Elixir, ElixirOf(draft)});
}

// The text goes through a number and back, so the save gets what to_string writes and not the
// operator's raw text.
void SetElixir(const Draft& draft) {
    draft.edit.save.CurrentElixir = std::to_string(ElixirOf(draft));
}

// With a count of 3, "3-1-4" gives 3, 1 and 4, while "3-1" throws. Since the dash separates, no
// piece can hold a minus sign.
std::vector<int> NumbersOf(const Json& text, size_t count) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text.As<std::string>(), "-")) numbers.push_back(Parse<int>(piece));
    if (numbers.size() != count) throw std::invalid_argument(fmt::format("expected {} numbers", count));
    return numbers;
}

// "vilC" is just the switch: the levels come from "vilB" and the repairs from "vilR". Each list is
// replaced whole, so each needs exactly BuildingCount numbers.
void SetBuildings(const Draft& draft) {
    draft.edit.save.buildsLevelList = NumbersOf(draft.payload["vilB"], BuildingCount);
    draft.edit.save.buildsRepairList = NumbersOf(draft.payload["vilR"], BuildingCount);
    // Checking after the assignment does no harm, as the throw discards the copy.
    if (std::ranges::max(draft.edit.save.buildsLevelList) > TopLevel) throw std::out_of_range("no such level");
}

// Sets count from 1 and cards from 0: set 1 starts at card 0, set 3 at 2 * CardsPerSet. The
// Positive guard of the rule keeps the subtraction from going below zero, and at() throws for a
// set beyond the album.
void AddCardSet(const Draft& draft) {
    const auto first = static_cast<size_t>(draft.Value() - 1) * CardsPerSet;
    for (size_t card = first; card < first + CardsPerSet; ++card) {
        Increase(draft.edit.save.cardFound.at(card), CopiesPerSetCard);
    }
}

// "12-3" adds 3 copies of the card at index 12. Cards count from 0 here, unlike the sets of
// AddCardSet.
void AddCard(const Draft& draft) {
    const std::vector<int> cardAndCount = NumbersOf(draft.Value<Json>(), 2);
    Increase(draft.edit.save.cardFound.at(static_cast<size_t>(cardAndCount[0])), cardAndCount[1]);
}

// A value of 2 makes two calls, for tier 1 and then tier 2. One above AcceleratorTiers grants
// nothing, but does not fail the rest of the edit.
void GrantTiers(const Draft& draft) {
    if (draft.Value() > AcceleratorTiers) return;
    for (int tier = 1; tier <= draft.Value(); ++tier) draft.edit.calls.push_back({Accelerator, tier});
}

// Runs when "legst" is 1, but takes the time from "legsec". Both leagues get the same state and
// seconds.
void SetLeagueTime(const Draft& draft) {
    Data& save = draft.edit.save;
    save.LeagueDayState = save.MiniLeagueDayState = 1;
    save.LeagueDaySeconds = save.MiniLeagueDaySeconds = draft.payload["legsec"].As<int>();
}

// The order matters where rules share a field: "clsz" comes after "set" and "cardat", so a payload
// with all three ends with an empty album. Some rules set or clear a field instead of adding, such
// as "vn" and "cln".
std::vector<Rule> AddingRules() {
    return {
        {"coin", NotZero, {Pass<int64_t>(Coins)}},
        {"ex", NotZeroText, {AddElixir}},
        {"buy", NotZero, {Add(&Data::BuyCount)}},
        {"buya", NotZero, {Add(&Data::BuyPrices)}},
        {"vn", Positive, {Set(&Data::VillageNumber), Call(ShowVillage)}},
        {"vilC", Is<1>, {SetBuildings, Call(ShowVillage)}},
        {"xp", NotZero, {Pass<int64_t>(PetXp)}},
        {"tok", NotZero, {Pass(Tokens)}},
        {"wod", NotZero, {Add(&Data::countWood)}},
        {"bric", NotZero, {Add(&Data::countBrick)}},
        {"plas", NotZero, {Add(&Data::countPlaster)}},
        {"ceme", NotZero, {Add(&Data::countCement)}},
        {"soil", NotZero, {Add(&Data::countSoil)}},
        {"ston", NotZero, {Add(&Data::countStone)}},
        {"tile", NotZero, {Add(&Data::countTile)}},
        {"set", Positive, {AddCardSet, Call(ShowCards)}},
        {"cardat", NotEmpty, {AddCard, Call(ShowCards)}},
        {"gold", NotZero, {Put(&Data::GoldenPurchase, 1)}},
        {"chnd", Negative, {Put(&Data::changeNameDate, "")}},
        {"gari", PositiveOrReset, {SetOrReset(&Data::GuaranteeIndex)}},
        {"garc", PositiveOrReset, {SetOrReset(&Data::GuaranteeCount)}},
        {"garp", Given, {Set(&Data::GuaranteePack)}},
        {"garu", PositiveOrReset, {SetOrReset(&Data::GuaranteeUse)}},
        {"gitc", Positive, {Add(&Data::GiftTeamCount)}},
        {"donc", Positive, {Add(&Data::DonateCount)}},
        {"tl1", Positive, {Add(&Data::topListLeague, 0)}},
        {"tl2", Positive, {Add(&Data::topListLeague, 1)}},
        {"tl3", Positive, {Add(&Data::topListLeague, 2)}},
        {"acel", Positive, {GrantTiers}},
        {"char", Positive, {Pass(Charge), Count(&Data::ChargeGetCountAdmin), Add(&Data::ChargeGetValueAdmin)}},
        {"chard", Positive, {Pass(DirectCharge), Count(&Data::ChargeGetCountDirect), Add(&Data::ChargeGetValueDirect)}},
        {"mardi", Positive, {Pass(MarathonPack)}},
        {"chmg", NotZero, {SetOrReset(&Data::chMg)}},
        {"ws", NotZero, {Add(&Data::WayScore), Call(WayScore)}},
        {"ban", Is<-1>, {Put(&Data::BanCount, 0), Call(ShowBan)}},
        {"ban", Is<2>, {Set(&Data::BanCount)}},
        {"legst", Is<1>, {SetLeagueTime}},
        {"tskslv", PositiveOrReset, {Pass(TaskSlider)}},
        {"tskn", Is<-1>, {Put(&Data::TaskNumber, 0)}},
        {"tskcl", Is<-1>, {Put(&Data::TaskCancel, 0), Call(TaskCancel)}},
        {"cln", Negative, {Put(&Data::cardLeagueNumber, 0)}},
        {"clsz",
         Negative,
         {Put(&Data::setComplete, {}), Put(&Data::cardFound, std::vector<int>(AlbumSize)), Call(ShowCards)}},
        {"clfz", Negative, {Put(&Data::cardFinalRewardGet, 0)}},
    };
}

// The balances end one above their value. Operators know that, and allow for it.
std::vector<Rule> SettingRules() {
    // Shared by the three pet level rules, so setting the level of one pet also sets PetFirstSet.
    const Step petsBegun = Put(&Data::PetFirstSet, 1);
    return {
        {"vn", Positive, {Set(&Data::VillageNumber), Call(ShowVillage)}},
        {"coin", NotZero, {Set(&Data::CurrentCoin), Call(Coins, 1)}},
        {"xp", NotZero, {Set(&Data::XpCurrent), Call(PetXp, 1)}},
        {"food", NotZero, {Set(&Data::FoodCount), Call(PetFood, 1)}},
        {"elx", NotZeroText, {SetElixir, Call(Elixir, 1)}},
        {"token", NotZero, {Set(&Data::TokenWheel), Call(Tokens)}},
        {"buyc", NotZero, {Set(&Data::BuyCount)}},
        {"buya", NotZero, {Set(&Data::BuyPrices)}},
        {"vip", NotZero, {Set(&Data::UserVipType), Call(ShowLevel)}},
        {"chg", Positive, {Set(&Data::ChargeAmount), Call(Charge)}},
        {"don", Positive, {Set(&Data::DonateCount)}},
        {"te1", Positive, {Set(&Data::topListEvent, 0)}},
        {"te2", Positive, {Set(&Data::topListEvent, 1)}},
        {"te3", Positive, {Set(&Data::topListEvent, 2)}},
        {"tl1", Positive, {Set(&Data::topListLeague, 0)}},
        {"tl2", Positive, {Set(&Data::topListLeague, 1)}},
        {"tl3", Positive, {Set(&Data::topListLeague, 2)}},
        {"leo", NotZero, {Set(&Data::LevelOtter), petsBegun, Put(&Data::StateOtter, 1), Call(PetFood)}},
        {"lel", NotZero, {Set(&Data::LevelLion), petsBegun, Put(&Data::StateLion, 1), Call(PetFood)}},
        {"lec", NotZero, {Set(&Data::LevelCow), petsBegun, Put(&Data::StateCow, 1), Call(PetFood)}},
        {"tduw", NotZero, {Set(&Data::TeamDuelWin)}},
        {"day", NotZero, {Set(&Data::DaysCount)}},
        {"spin", NotZero, {Set(&Data::CurrentSpineCount)}},
        {"atck", NotZero, {Set(&Data::AttackCount)}},
        {"raid", NotZero, {Set(&Data::RaidCount)}},
        {"def", NotZero, {Set(&Data::DefenseCount)}},
        {"bal", NotZero, {Set(&Data::BalloonCount)}},
        {"gift", NotZero, {Set(&Data::GiftTeamCount)}},
        {"deal", NotZero, {Set(&Data::DealCount)}},
        {"casl", NotZero, {Set(&Data::CastleGameRote)}},
        {"trel", NotZero, {Set(&Data::TreasureGameRote)}},
        {"junl", NotZero, {Set(&Data::JungleGameRaid)}},
        {"skro", NotZero, {Set(&Data::SkyRotCountTotal)}},
        {"gem", NotZero, {Set(&Data::GemCount)}},
        {"ruby", NotZero, {Set(&Data::RubyCount)}},
    };
}

// Walks the rules and not the payload, so a key that no rule names is passed over without an
// error.
SaveEdit Apply(const std::vector<Rule>& rules, const MainSaveData& save, std::string_view text) {
    const Json payload = Json::Parse(text);
    if (!payload.IsObject()) throw std::invalid_argument("the payload is no JSON object");
    SaveEdit edit{save, {}};
    for (const auto& [key, guard, steps] : rules) {
        try {
            // The guard stands inside the try because it converts the value too, and its failure
            // should name the key as well.
            if (!guard(payload[key])) continue;
            for (const Step& step : steps) step({edit, payload, key});
        } catch (const std::exception& error) {
            // A building level above the top comes out as "vilC": no such level. Whatever standard
            // exception a rule raised, the caller gets invalid_argument. A failure to parse the
            // payload happens earlier and keeps its own type.
            throw std::invalid_argument(fmt::format("\"{}\": {}", key, error.what()));
        }
    }
    return edit;
}

}  // namespace

SaveEdit AddingEdit(const MainSaveData& save, std::string_view payload) {
    return Apply(AddingRules(), save, payload);
}

// "coin" at 500 writes 500 to CurrentCoin and adds a call of 1, where AddingEdit leaves the field
// alone and puts the 500 in the call.
SaveEdit SettingEdit(const MainSaveData& save, std::string_view payload) {
    return Apply(SettingRules(), save, payload);
}

}  // namespace game
