/*
 * Flattens the save record into the rows that leave the device, copying most fields and deriving a
 * few totals and medal figures. The statistics row embeds the public profile, and the server row
 * carries the whole save as JSON beside columns repeated from it. Nothing here changes the save or
 * sends anything, so a row is a snapshot of the moment of the call, and the time in it is the one
 * the caller passes.
 */
#include "game/core/save/save_summaries.h"

#include <cmath>

#include "engine/runtime.h"
#include "game/core/device_info.h"
#include "game/core/game.h"
#include "game/core/numbers.h"
#include "game/core/save/main_save_data.h"
#include "game/core/texts.h"

namespace game {
namespace {

constexpr size_t MedalRanks = 3;

// An empty list gives 0, so a save without any finishes yet still gets a valid figure.
int Total(const std::vector<int>& counts) {
    int total = 0;
    for (const int count : counts) Increase(total, count);
    return total;
}

/// The finishes on the first three ranks.
int Podiums(std::vector<int> finishesByRank) {
    // The parameter is a copy, so cutting it leaves the save's list whole. A list shorter than
    // three is padded with zeros, and the ranks after the third are dropped: 2, 0, 1, 4 becomes 2,
    // 0, 1 and totals 3.
    finishesByRank.resize(MedalRanks);
    return Total(finishesByRank);
}

}  // namespace

// Mixes how often the player bought with how much was spent. Each purchase alone is worth 72 / 5 =
// 14.4 levels, and the amount adds slightly more than in proportion.
int CalculateMedalLevel(int purchaseCount, float totalAmount) {
    constexpr float alpha = 72;
    constexpr float beta = 0.01F;
    constexpr float gamma = 1.01F;
    constexpr float eta = 5;
    // A negative total counts as 0, because a negative base with a fractional exponent would make
    // pow return NaN.
    const float spending = beta * std::pow(std::max(totalAmount, 0.0F), gamma);
    // One purchase with a total of 10000 gives 72 + 109.65 = 181.65, and a fifth of that, 36.33,
    // rounds to 36.
    return Saturate<int>(RoundHalfEven((alpha * static_cast<float>(purchaseCount) + spending) / eta));
}

// The medal figures are computed afresh from the save's counters at every call and are not stored
// in the save. A new counter counts towards a medal only once it is added to the matching list
// here.
GlobalData PublicProfile(const MainSaveData& save) {
    return {.avatarIndex = save.AvatarIndex,
            .userVipType = save.UserVipType,
            .currentStar = save.CurrentStar,
            .teamId = save.partyId,
            .teamName = save.partyName,
            .teamLogo = save.partyLogoIndex,
            .medalDay = save.DaysCount,
            .medalAct = Total({save.RaidCount, save.AttackCount}),
            .medalBuy = CalculateMedalLevel(save.BuyCount, static_cast<float>(save.BuyPrices)),
            .medalGift = save.GiftTeamCount,
            .medalBalloon = save.BalloonCount,
            .medalPower = Podiums(save.topListEvent),
            .medalVask = Podiums(save.topListLeague),
            .medalPet = Total({save.LevelOtter, save.LevelLion, save.LevelCow}),
            .medalDeal = save.DealCount,
            .medalSideLeague = Total({save.CastleGameRote, save.TreasureGameRote, save.JungleGameRaid,
                                      save.SkyRotCountTotal, save.ArcadeRotCountTotal, save.AlchemyRotCountTotal,
                                      save.MuseumRotCountTotal, save.MansionRotCountTotal, save.LegendaryGameRot}),
            .medalCard = save.cardFindTotal,
            .medalTeamAct = Total({save.GemCount, save.RubyCount, save.mineItemDonateTotal}),
            .pushPoleId = save.pushPlayerId};
}

// Parse throws for an elixir text that is empty or no number, and then no row is built. TopEvent
// and TopLeague add up the finishes on every rank, whereas the medals in the profile take the
// first three: for 2, 0, 1, 4 the row says 7 and the medal 3. BuildData is two lines, the levels
// and then the repairs, such as "1-2-3" above "0-1".
UserSortableData StatisticsRow(const MainSaveData& save, DateTime now) {
    return {.Username = save.VillageName,
            .OnlineTime = now.ToString(),
            .BuildData = Join(save.buildsLevelList, "-") + "\n" + Join(save.buildsRepairList, "-"),
            .AvatarIndex = save.AvatarIndex,
            .ShieldCount = save.CurrentShield,
            .CowTime = save.TimeCow,
            .Coin = save.CurrentCoin,
            .Elixir = Parse<int64_t>(save.CurrentElixir),
            .Xp = save.XpCurrent,
            .Food = save.FoodCount,
            .Token = save.TokenWheel,
            .Star = save.CurrentStar,
            .Village = save.VillageNumber,
            .BuyValue = save.BuyPrices,
            .BuyCount = save.BuyCount,
            .Charge = save.ChargeAmount,
            .ChargeBuyValue = save.ChargeBuyPrices,
            .Day = save.DaysCount,
            .Vip = save.UserVipType,
            .Ban = save.BanCount,
            .Otter = save.LevelOtter,
            .Lion = save.LevelLion,
            .Cow = save.LevelCow,
            .Chest = save.chestOpenCount,
            .CardTotal = save.cardFindTotal,
            .Balloon = save.BalloonCount,
            .Duel = save.duelWin,
            .DuelTeem = save.TeamDuelWin,
            .TopEvent = Total(save.topListEvent),
            .TopLeague = Total(save.topListLeague),
            .GiftSend = save.GiftTeamCount,
            .Spin = save.CurrentSpineCount,
            .ReferalCount = save.referralCount,
            .Attack = save.AttackCount,
            .Raid = save.RaidCount,
            .Def = save.DefenseCount,
            .PlayTime = save.PlayTimeMin,
            .RubyCount = save.RubyCount,
            .GemCount = save.GemCount,
            .DealCount = save.DealCount,
            .GuaranteeUse = save.GuaranteeUse,
            .GlobalData = PublicProfile(save)};
}

// The revision, upload number and ledger cursor are copied as they stand, so a change meant for
// this upload must be in the save before the call. The version, store and device fields come from
// the running game and not from the save.
UserSave SaveRow(const Game& game, const MainSaveData& save, DateTime now) {
    return {.UserName = save.VillageName,
            .PhoneNumber = save.phone,
            .Gmail = save.mail,
            .PurchaseAmount = save.BuyPrices,
            .PurchaseCount = save.BuyCount,
            .Version = game.runtime.prefs.GetFloat("pVer"),
            .Store = game.StoreName(),
            .BanState = save.BanCount,
            .JsonData1 = game.Device().DeviceName(),
            .JsonData2 = save.ToJson(),
            .UpdatedAt = now,
            .Revision = save.SaveRevision,
            .UploadDevice = game.Device().GetDeviceId(),
            .UploadNumber = save.SaveUploads,
            .LedgerCursor = save.LedgerCursor};
}

}  // namespace game
