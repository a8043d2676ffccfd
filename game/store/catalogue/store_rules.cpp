/*
 * Works out pack sizes, prices, credit and the rewards of the purchase meter. The functions keep
 * no state and take rates, caps and levels as arguments. Credit is compared in tomans, through
 * `CreditInTomans`, and tiers read by `ParseWalletTiers` are grown for a player's level by
 * `WalletReward`.
 */
#include "game/store/catalogue/store_rules.h"

#include <algorithm>
#include <array>

#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game {

int64_t CoinPackSize(int64_t base, int village) {
    constexpr VipRewardFactor growth{1, 1.02F};
    constexpr SizeBand bands[] = {{100, 10}, {1'000, 100}, {10'000, 1'000}};
    // Rounds while still counting in tens of thousands, so the bands do too: a rounded 250 becomes
    // 2,500,000 coins.
    return CheckedMultiply(RoundDownBySize(growth.Grow(base, village), bands), 10'000);
}

int64_t ElixirPackSize(int64_t base, int pack, int village) {
    constexpr SizeBand bands[] = {{10, 10}, {1'000, 100}};
    constexpr int villagesToAStep = 40;
    const VipRewardFactor growth{1, pack == 0 ? 1.2F : 1.3F};
    // Villages 0 to 39 keep the base as it is, and 120 takes three steps. Each step grows the
    // rounded result of the last, so one larger growth would not give the same size.
    for (int step = 0; step < village / villagesToAStep; ++step) {
        base = RoundDownBySize(growth.Grow(base, 1, Rounding::Up), bands);
    }
    return base;
}

// Expects the amounts in rising order. Of 10, 50 and 100, a lack of 20 gives position 1, and 500
// gives 2. A covering amount of 0 does not count, and an empty list gives -1.
int JustEnoughPack(const std::vector<int64_t>& amounts, int64_t missing) {
    const auto covering = std::ranges::find_if(amounts, [&](int64_t amount) { return amount >= missing; });
    const bool found = covering != amounts.end() && *covering > 0;
    return static_cast<int>(found ? covering - amounts.begin() : std::ssize(amounts) - 1);
}

double GatewayPrice(double price, int discountPercent) {
    return price * (static_cast<float>(100 - discountPercent) / 100.0F);
}

float CreditInDollars(int64_t tomans, int dollarPrice) {
    return dollarPrice > 0 ? static_cast<float>(tomans) / static_cast<float>(dollarPrice) + 0.52F : 0;
}

int64_t CreditInTomans(double amount, Language language, int dollarPrice) {
    return Truncate(language == Language::Persian ? amount : amount * dollarPrice);
}

bool CreditCovers(int64_t tomans, double price, Language language, int dollarPrice) {
    // Compared uncut, so 100 tomans do not cover a price of 100.5. Dollar prices are converted and
    // cut first.
    if (language == Language::Persian) return price <= tomans;
    return dollarPrice > 0 && CreditInTomans(price, language, dollarPrice) <= tomans;
}

// Spending exactly a cap already counts as having reached it. From the second cap on the
// percentage stays whole. Outside Persian it is then halved and cut, so 25 becomes 12.
int FestivalGiftPercent(int percent, int buyPrices, const ChargeCaps& caps, bool persian) {
    if (buyPrices < caps.chargeCap1) {
        percent = Narrow<int>(Scale(percent, caps.pChargeCapValue1));
    } else if (buyPrices < caps.chargeCap2) {
        percent = Narrow<int>(Scale(percent, caps.pChargeCapValue2));
    }
    return persian ? percent : percent / 2;
}

// Each line holds a cap in thousands, a kind counted from 1 in the order of `units`, and an
// amount: 5, 2 and 3 mean 3,000,000 coins at 5,000. One bad line rejects the whole table.
std::vector<WalletTier> ParseWalletTiers(std::string_view table) {
    using enum RewardKind;
    constexpr std::array<Reward, 5> units{{{Elixir, 1}, {Coin, 1'000'000}, {Food, 1}, {Xp, 1'000}, {Token, 1}}};
    std::vector<WalletTier> tiers;
    for (const std::string& line : SplitLines(table)) {
        const std::vector<int64_t> fields = MireUtility::StrToLongList(line);
        if (fields.size() != 3 || fields[0] < 1 || fields[1] < 1 || fields[1] > std::ssize(units)) {
            throw std::invalid_argument("no tier of the purchase meter: " + line);
        }
        Reward reward = units[static_cast<size_t>(fields[1] - 1)];
        // A token tier stays at one token, whatever its third field says.
        if (reward.kind != Token) reward.amount = CheckedMultiply(reward.amount, fields[2]);
        tiers.push_back({CheckedMultiply(fields[0], 1'000), reward});
    }
    return tiers;
}

// Food and tokens are the same at each level; the other kinds grow.
Reward WalletReward(const WalletTier& tier, VipRewardFactor growth, int level) {
    const auto kind = tier.reward.kind;
    if (kind == RewardKind::Food || kind == RewardKind::Token) return tier.reward;
    return {kind, growth.Grow(tier.reward.amount, level)};
}

double ToCents(double amount) {
    // Halves go to the even cent: 0.125 gives 0.12 and 0.375 gives 0.38.
    return static_cast<double>(RoundHalfEven(amount * 100)) / 100;
}

}  // namespace game
