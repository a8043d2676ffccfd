#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/chest_type.h"
#include "game/core/dates.h"
#include "game/core/rows/content_rows.h"
#include "game/startup/reward_types.h"

namespace game {

/// The part of the remote configuration that does not fit a stored setting. The loader fills it at every start, and it
/// is never saved.
struct ConfigSaveData {
    /// One weekly event.
    struct EventConfigClass {
        int eventNumber = 0;
        /// In the display language.
        std::string eventName;
        std::string eventTimeStart;
        std::string eventTimeEnd;
        std::string eventIconTag;
        int eventType = 0;
        std::string eventCondition;
    };

    /// One rank band of the weekly event's top rewards.
    struct EventTopRewardsData {
        int64_t Reward1 = 0;
        int64_t Reward2 = 0;
        int64_t Reward3 = 0;
        int64_t Reward4 = 0;
        int64_t Reward5 = 0;
    };

    /// A dated row whose window had not opened when the loader read it.
    struct ComingRow {
        DateTime opens;
        ConfigModel row;
    };

    std::vector<ComingRow> comingRows;

    // The card league that is running.
    int cardLeagueNumber = 0;
    std::string cardLeagueName;
    DateTime cardLeagueTimeStart;
    DateTime cardLeagueTimeEnd;
    std::vector<CardRewardType> cardLeagueSetRewardTypeList;
    std::vector<int> cardLeagueSetRewardAmountLint;
    std::vector<CardRewardType> cardLeagueSetRewardTypeListEnd;
    std::vector<int> cardLeagueSetRewardAmountLintEnd;
    std::string cardLeagueLeaderBoardId;
    std::string cardLeagueBundleTag;
    int cardScoreX = 0;
    int cardScoreSet = 0;
    int cardScoreSetTotal = 0;
    std::vector<std::string> setNameList;
    std::vector<std::string> setNameListEn;
    std::vector<std::string> setNameListAr;

    // The special offer.
    double OfferPrice = 0;
    int64_t OfferCoin = 0;
    int OfferElixir = 0;
    int OfferFood = 0;
    int OfferXp = 0;
    int OfferToken = 0;
    int OfferCharge = 0;
    int OfferState = 0;
    std::string OfferName;
    std::string OfferBundle;

    // The operator's messages, in the display language.
    int messageNumber = 0;
    std::vector<std::string> messageList;

    DateTime festivalChestTimeStart;
    DateTime festivalChestTimeEnd;
    std::string chestStarProbabilitiesJson;
    int walletPriceFactor = 0;
    /// The newest seasons, oldest first.
    std::vector<LeagueData> leagueDataList;
    std::optional<ConfigModel> medalBucket;
    /// The villages and map packs that have been looked up so far.
    std::vector<BundleData> bundleDataList;

    // What the player typed into a prize claim, kept only while the app runs.
    std::string bankCardNumber;
    std::string bankCardName;
    std::string bankName;

    // The fourteen columns of their rows.
    std::vector<std::optional<std::string>> taskConfigItemList;
    std::vector<std::optional<std::string>> pTaskConfigRewardList;

    // The weekly event that is open, and its neighbours. Any of them may be missing.
    std::optional<EventConfigClass> eventDataBefore;
    std::optional<EventConfigClass> eventData;
    std::optional<EventConfigClass> eventDataNext;
    std::vector<EventTopRewardsData> eventTopRewardList;

    // The slot machine's draw.
    int baseCoef = 0;
    int maxCapSlot = 0;
    std::string chanceConfig;

    // The purchase marathon.
    int marathonIndex = 0;
    DateTime marathonStartTime;
    int marathonDayLength = 0;
    int marathonDayMax = 0;
    int marathonRewardMain = 0;
    int marathonRewardLottery = 0;
    std::vector<int> marathonPackagePricesList;
    std::vector<int> marathonPackageTokensList;
    std::vector<int> marathonPackageTimeRewardsList;
    std::vector<int> marathonMilestoneTotalBuysList;
    std::vector<int> marathonTopFactorList;
    std::vector<int> marathonSecondFactorList;
    std::vector<int> marathonBuysCheckPointList;
    std::vector<int> marathonBuyRewardTimeList;
    std::string marathonLimitedUsers;

    int duelTimeLength = 0;
    int duelUnlockActCount = 0;
    int duelRewardToken = 0;
    ChestType duelRewardChestType = ChestType::Wooden;

    std::vector<TokenRewardType> tokenRewardTypeList;
    std::vector<int> tokenRewardCountList;
    std::vector<int> tokenModeList;

    std::vector<int> teamMemberMaxList;
    std::vector<int> teamRubyCountList;

    // Below each threshold a festival's boosts are divided by the value beside it, down to minValue.
    std::vector<int> villageThresholds{10, 25, 100, 150};
    std::vector<int> divisionValues{10, 5, 3, 2};
    int minValue = 10;

    int petUnlockOtter = 0;
    int petUnlockLion = 0;
    int petUnlockCow = 0;
};

/// Holds the configuration across scene loads. There is one, in `runtime.kept`; each run of the loader empties it.
struct ConfigDataManager {
    ConfigSaveData configSaveData;
};

}  // namespace game
