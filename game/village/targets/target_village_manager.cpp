/*
 * Holds two pools of villages, generated ones kept in the preferences and real ones searched
 * online, and draws targets from them. OnAwake fills the generated pool before it draws the first
 * raid target, which may need it. The search starts later and fills the real pool when its answer
 * comes; until then, and after a failure, draws fall back on generated villages. An attack's
 * target is drawn on request, while a raid's is drawn ahead and kept together with its amount for
 * the teaser.
 */
#include "game/village/targets/target_village_manager.h"

#include "engine/files.h"
#include "game/core/backend/backend_client.h"
#include "game/core/device_info.h"
#include "game/core/texts.h"
#include "game/slot/avatars.h"
#include "game/slot/machine/mode_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/village/strikes/strike_rules.h"

namespace game {
namespace {

constexpr const char* listKey = "pUserListOfflineN4";
constexpr const char* renewalKey = "pLastDayResetList1";
constexpr double listLifeDays = 3;

constexpr int searchLimit = 150;
constexpr int64_t searchCoinsAbove = 100'000;
constexpr size_t fewestRealTargets = 6;
constexpr int attackAttempts = 10;
constexpr int raidAttempts = 15;
constexpr int64_t raidCoinsAbove = 250'000;
constexpr int teaserOrder = 100;

struct UserDataListWrapper {
    RECORD(UserDataListWrapper, Field(std::vector<TargetVillage>, userDataOffline))
};

// Filters real targets and also tests the saved list in LoadUserList, which is why
// AttackTargetVillage can pick a generated village without a check.
bool WorthAnAttack(const TargetVillage& village) {
    return village.BuildChecker();
}

bool WorthARaid(const TargetVillage& village) {
    return village.userCoins > raidCoinsAbove;
}

}  // namespace

TargetVillageManager::TargetVillageManager(slotManager& hub)
    : Manager(hub, "TargetVillageManager"),
      raidTeaser(*this, "raidTeaser", "village/RaidTeaser", Get<MainPages>().eventBar, teaserOrder) {
    Get<ModeManager>().onBetChanged = [this] { SetMode(); };
}

void TargetVillageManager::OnAwake() {
    // RenewalDue comes first: when it is true the saved list is not even read. It has then already
    // stored today's date, so the new list must follow at once.
    if (RenewalDue() || !LoadUserList()) CreateUserList();
    RaidTargetVillage();
    SetMode();
    raidTeaser.Show();
}

Target TargetVillageManager::AttackTargetVillage() const {
    // The attack is already counted, so this is the first one, which gets the village without a
    // shield.
    if (Save().AttackCount < 2) return {.village = generated.front()};
    if (const auto real = DrawRealTarget(attackAttempts, WorthAnAttack)) {
        Log("Found attackable real village: {}", real->village.userName);
        return *real;
    }
    const TargetVillage& village = Random().Pick(generated);
    Log("Attack Target Village Offline: {}", village.userName);
    return {.village = village};
}

void TargetVillageManager::RaidTargetVillage() {
    const auto real = DrawRealTarget(raidAttempts, WorthARaid);
    raidTarget = real ? *real : DrawGeneratedRaidTarget();
    const TargetVillage& village = raidTarget.village;
    Log(" Raid Target Village {} , : {}", real ? "Real" : "Offline", village.userName);

    // The amount is fixed here, from the raid count at this moment, and the teaser shows it
    // instead of the village's own coins. Past the opening raids, a target with 5,445,000 coins
    // shows 3,420,000 to a player in village 3, whose cap is 4 * 95,000 * 9.
    raidCoin = ProcessRaidCoin(village.userCoins, Save().VillageNumber, Save().RaidCount);
    villageAvatar.Set(AvatarListManager::Picture(village.avatarIndex));
    villageNameText.Set(village.userName);
    villageCoinText.Set(MireUtility::DigitNumber(raidCoin));
}

std::string TargetVillageManager::BetLabel(int bet) const {
    return bet < 2 ? "" : fmt::format("{} {}", bet, Text("modeDes2"));
}

bool TargetVillageManager::RenewalDue() {
    const DateTime today = slManager.game.Device().LocalTime();
    // Exactly three days still keep the list; it takes more to renew it.
    if ((today - MireUtility::StrToDateTime(Prefs().GetString(renewalKey))).TotalDays() <= listLifeDays) return false;
    Prefs().SetString(renewalKey, today.ToString());
    return true;
}

bool TargetVillageManager::LoadUserList() {
    try {
        generated = FromJson<UserDataListWrapper>(Prefs().GetString(listKey)).userDataOffline;
    } catch (const JsonError& error) {
        Log(" error to parse user list offline , call to create {} ", error.what());
        return false;
    }
    Log("user list offline loaded {}", generated.size());
    // The test for an empty list is needed because all_of is true for one. False makes OnAwake
    // create a new list, as it does after unreadable text.
    return !generated.empty() && std::ranges::all_of(generated, WorthAnAttack);
}

void TargetVillageManager::CreateUserList() {
    generated = GenerateVillages(Random(), {ReadNames("boys"), ReadNames("girls")});
    Prefs().SetString(listKey, ToJson(UserDataListWrapper{generated}));
    Log(" user list offline saved ");
}

std::vector<std::string> TargetVillageManager::ReadNames(std::string_view kind) const {
    const auto file = runtime.folders.package / "files/names" / fmt::format("{}_{}.txt", kind, runtime.language);
    // The package must hold both name files for the current language, since value() throws when
    // there is nothing to return.
    return SplitLines(engine::ReadFile(file).value());
}

engine::Task<> TargetVillageManager::GetUserList() {
    // The comparison in the query is strict: a player in village 20 finds villages from 16 up, and
    // one in village 7 or below finds them from 3 up.
    const int villageAbove = std::max(Save().VillageNumber - 5, 2);
    Log("search Real User List For Min Village : {}", villageAbove);
    try {
        const std::vector<TargetRow> rows = co_await Client()
                                                .From<TargetRow>()
                                                .Gt(&TargetRow::Village, villageAbove)
                                                .Gt(&TargetRow::Coin, searchCoinsAbove)
                                                .Limit(searchLimit)
                                                .Get();
        for (const TargetRow& row : rows) {
            const std::optional<TargetVillage> village = SetupUserData(row);
            // The player's own row can match the search too, and must not become a target.
            if (village && row.UserId != Save().uId) userDataList.push_back(*village);
        }
        Log(" Target User List len : {}", userDataList.size());
    } catch (const std::exception& error) {
        // Ends the search without passing the error on, because the game can be played with the
        // generated villages alone.
        Log(" Error GetUser List : {}", error.what());
    }
}

// Draws may repeat a village, so the result can be empty although a fitting one exists. If half of
// the players fit, ten attempts all miss about once in a thousand times.
std::optional<Target> TargetVillageManager::DrawRealTarget(int attempts, bool (*fits)(const TargetVillage&)) const {
    if (userDataList.size() < fewestRealTargets || Random().Range(0, 2) == 0) return std::nullopt;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const TargetVillage& village = Random().Pick(userDataList);
        if (fits(village)) return Target{.village = village, .userType = UserType::Real};
    }
    return std::nullopt;
}

Target TargetVillageManager::DrawGeneratedRaidTarget() const {
    std::vector<TargetVillage> rich;
    std::ranges::copy_if(generated, std::back_inserter(rich), WorthARaid);
    // A generated list without a single rich village still has to yield a target, so any of them
    // will do then.
    return {.village = rich.empty() ? Random().Pick(generated) : Random().Pick(rich)};
}

void TargetVillageManager::SetMode() {
    villageModeText.Set(BetLabel(slManager.Bet()));
    villageModeText.SetShown(slManager.Bet() > 1);
}

}  // namespace game
