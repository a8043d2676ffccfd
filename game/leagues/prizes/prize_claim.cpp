#include "game/leagues/prizes/prize_claim.h"

#include "game/core/numbers.h"

namespace game {
namespace {

constexpr int GreatPrize = 1'000'000;
constexpr float WinnersBonus = 1.1F;

constexpr std::pair<std::string_view, std::string_view> TitleTags[] = {
    {"League", "leagueSlotTitle1"},
    {"miniLeague", "miniLeagueDes1"},
    {"AlchemyLeague", "alchemy1"},
    {"ArcadeLeague", "arcadeTitle1"},
    {"MansionLeague", "mansionLeagueTitle1"},
    {"MuseumLeague", "museumDes1"},
    {"SkyLeague", "skyLeagueDes1"},
    {"JungleLeague", "jungleLeagueDes1"},
    {"LegendaryLeague", "legendaryLeagueTitle1"},
    {"CastleLeague", "castleTitle1"},
    {"TreasureLeague", "treasureLeagueDes2"},
    {"goldenLeague", "wayDes2"},
    {"GoldenLottery", "wayDes2"},
    {"Marathon", "marathonDes4"},
    {"MarathonLottery", "marathonDes4"},
    {"TaskLottery", "taskLotteryTitle1"},
};

}  // namespace

CreditOffer SetupGiftCharge(int rewardAmount, std::span<const int> gifts) {
    const size_t fromEnd = rewardAmount > GreatPrize ? 1 : 2;
    const int gift = gifts.size() < fromEnd ? 0 : Narrow<int>(Scale(gifts[gifts.size() - fromEnd], WinnersBonus));
    const int amount = Saturate<int>(Scale(rewardAmount, (static_cast<float>(gift) + 100) / 100));
    return {gift, amount > 0 ? amount : rewardAmount};
}

std::string_view ClaimTitleTag(std::string_view leagueType) {
    for (const auto& [type, tag] : TitleTags) {
        if (type == leagueType) return tag;
    }
    return "alchemy1";
}

}  // namespace game
