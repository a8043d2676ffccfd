/*
 * Works out building prices for a run of villages and turns them into coins. PriceSettings::Read
 * replaces a default only when the given value or list is usable, PriceProcess carries a base
 * price from village to village, and PricesFrom spreads it over buildings and levels. The tables
 * are in thousands; NextStep and Total multiply up to coins. Unaffordable marks a price that is
 * out of range.
 */
#include "game/village/building/build_prices.h"

#include <algorithm>

#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game {
namespace {

constexpr int64_t thousand = 1000;
constexpr float buildingStep = 0.97F;

int64_t Cut(float product) {
    // NaN fails both comparisons and so becomes Unaffordable, like a negative or too large
    // product.
    return product >= 0 && product < static_cast<float>(Unaffordable) ? Truncate(product) : Unaffordable;
}

int64_t Times(float factor, int64_t amount) {
    // Scaling the marker by a factor below 1 would make it look like a real price.
    return amount == Unaffordable ? amount : Cut(factor * static_cast<float>(amount));
}

/// Empty when a piece is no positive number.
std::vector<float> Factors(std::string_view list) {
    std::vector<float> factors;
    for (const std::string& piece : Split(list, "-")) {
        factors.push_back(TryParse<float>(piece).value_or(0));
        // Written as a negation so that NaN is refused too.
        if (!(factors.back() > 0)) return {};
    }
    return factors;
}

BuildPrice PricesFrom(int64_t base, const std::vector<float>& bFactor) {
    BuildPrice village;
    for (size_t building = 0; building < BuildingCount; ++building) {
        // The base compounds from building to building: 100 with a factor of 1.5 becomes 100 * 1.5
        // * 0.97, about 145.
        if (building > 0) base = Cut(bFactor.at(building) * static_cast<float>(base) * buildingStep);
        for (size_t level = 0; level < TopLevel; ++level) {
            // The factors run on through five places for each building, however many of them there are.
            const float factor = bFactor.at((building * (TopLevel + 1) + level) % bFactor.size());
            village.price[building][level] = Times(factor, base);
            Increase(village.sumPrice, village.price[building][level]);
        }
    }
    return village;
}

}  // namespace

PriceSettings PriceSettings::Read(int base, std::string_view builds, std::string_view caps, std::string_view villages) {
    PriceSettings settings;
    if (base > 0) settings.buildBase = base;
    // The text leaves out the first building's factor, which is 1 and is put in front, so a list
    // one short is long enough.
    if (auto factors = Factors(builds); factors.size() + 1 >= settings.bFactor.size()) {
        factors.insert(factors.begin(), 1);
        settings.bFactor = std::move(factors);
    }
    if (auto bounds = MireUtility::StrToIntList(caps); bounds.size() >= settings.bCapList.size()) {
        settings.bCapList = std::move(bounds);
    }
    if (auto factors = Factors(villages); factors.size() >= settings.vFactor.size()) {
        settings.vFactor = std::move(factors);
    }
    return settings;
}

int64_t BuildPrice::NextStep(int index, Building building, int discountPercent) const {
    if (building.Finished()) return 0;
    // A damaged building pays half the price of the level it already has: at level 3 it reads
    // index 2, where 40 gives 40000, then 20000, and 15000 after a 25 percent discount. Its level
    // must be at least 1.
    const auto level = static_cast<size_t>(building.damaged ? building.level - 1 : building.level);
    int64_t coins = SaturatingMultiply(price.at(static_cast<size_t>(index)).at(level), thousand);
    // Must come before the halving, which would turn the marker into a price.
    if (coins == Unaffordable) return coins;
    if (building.damaged) coins /= 2;
    return std::max<int64_t>(coins - Times(static_cast<float>(discountPercent) / 100, coins), 0);
}

int64_t BuildPrice::Total(int discountPercent) const {
    return SaturatingMultiply(Times(static_cast<float>(100 - discountPercent) / 100, sumPrice), thousand);
}

std::vector<BuildPrice> PriceProcess(const PriceSettings& settings, int lastVillageNumber) {
    std::vector<BuildPrice> bPriceList;
    int64_t base = settings.buildBase;
    for (int village = 0; village <= lastVillageNumber; ++village) {
        // The first cap is exclusive and the second inclusive: with caps 10 and 20, villages 10 to
        // 20 use the middle factor.
        const size_t band = village < settings.bCapList.at(0) ? 0 : village <= settings.bCapList.at(1) ? 1 : 2;
        // Village 0 keeps the plain base; each later one scales the base before it.
        if (village > 0) base = Times(settings.vFactor.at(band), base);
        bPriceList.push_back(PricesFrom(base, settings.bFactor));
    }
    return bPriceList;
}

}  // namespace game
