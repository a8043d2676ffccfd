/*
 * Checks the store's arithmetic and parsing against literal tables, then follows purchases through
 * PurchaseLedger. Each ledger test starts from an empty ledger and feeds it payments, so the
 * positions in paid depend on the order of the calls. A declared payment is recognised again by
 * its reference or its payment id, and a further payment of the same purchase is tied to it
 * through orders. The repeated calls that expect false rest on that.
 */
#include "game/store/catalogue/store_rules.h"

#include <gmock/gmock.h>

#include "game/store/catalogue/products.h"
#include "game/store/purchase/purchase_ledger.h"

namespace game {
namespace {

using testing::ElementsAre;
using Sizes = std::array<int64_t, 6>;

TEST(PackSizes, CoinsGrowWithEachVillageAndElixirWithEachFortieth) {
    // Village 1 shows the rounding to two digits: 75 becomes 76 and 800 becomes 810, while 120 and
    // 300 stay as they are.
    const Sizes coinBases{75, 120, 300, 800, 2300, 6000};
    const Sizes elixirBases{30, 85, 230, 470, 1400, 3300};
    const std::tuple<int, Sizes, Sizes> cases[] = {
        {0, coinBases, elixirBases},
        {1, {76, 120, 300, 810, 2300, 6100}, elixirBases},
        {10, {85, 140, 360, 970, 2700, 7300}, elixirBases},
        {40, {130, 230, 630, 1700, 5000, 13000}, {30, 110, 290, 610, 1800, 4200}},
    };
    for (const auto& [village, coins, elixir] : cases) {
        for (int pack = 0; pack < 6; ++pack) {
            // Coin bases and expected coins are in units of 10'000; elixir is compared as it is.
            EXPECT_EQ(CoinPackSize(coinBases[pack], village), coins[pack] * 10'000) << village;
            EXPECT_EQ(ElixirPackSize(elixirBases[pack], pack, village), elixir[pack]) << village;
        }
    }
    // The growth goes on at the second fortieth village: 3300 at first, 4200 at 40, 5400 at 80.
    EXPECT_EQ(ElixirPackSize(3300, 5, 80), 5400);
}

TEST(JustEnough, TakesTheFirstPackThatCoversOrElseTheLargest) {
    // A pack that matches the missing amount exactly is enough: 10 gives position 0, 11 gives
    // position 1. A negative amount gives the first pack, and 451, more than the largest holds,
    // gives the last.
    for (const auto& [missing, position] : {std::pair{-5, 0}, {10, 0}, {11, 1}, {300, 2}, {451, 2}}) {
        EXPECT_EQ(JustEnoughPack({10, 90, 450}, missing), position) << missing;
    }
    EXPECT_EQ(JustEnoughPack({0, 90, 450}, 0), 2);
}

TEST(Charge, ShowsDollarsRoundedUpButNeverLetsTheCreditGoBelowZero) {
    constexpr int rate = 100'000;
    // The label adds a little more than half a cent's worth: a dollar and a half shows as 2.02, nothing as 0.52.
    for (const auto& [tomans, shown] : {std::pair{150'000, "2.02"}, {0, "0.52"}, {7'000'000, "70.52"}}) {
        // The quotient plus about 0.52 is shown: 150'000 / 100'000 is 1.5, so 2.02. The figure is
        // for display; CreditCovers below has to decide without that margin.
        EXPECT_EQ(fmt::format("{:.2f}", CreditInDollars(tomans, rate)), shown) << tomans;
    }
    // Without a rate the result is plain 0, neither a division by zero nor the margin alone.
    EXPECT_EQ(CreditInDollars(150'000, 0), 0);

    using enum Language;
    struct Case {
        Language language;
        int tomans;
        double price;
        // Tomans for one dollar. It matters only where the price is in dollars: a Persian price
        // can be paid with a rate of 0, an English one cannot.
        int dollarPrice;
        std::optional<int64_t> left;  // None when the credit must not pay.
    };
    const Case cases[] = {
        {Persian, 5'900, 5'900, rate, 0},
        {Persian, 5'899, 5'900, rate, std::nullopt},
        {Persian, 5'900, 5'899.5, rate, 1},
        {Persian, 5'900, 5'900, 0, 0},
        // Shown as 1.51, 1.02 and 70.12 dollars, each enough for the price on the label, and none enough in fact.
        {English, 98'999, 0.99, rate, std::nullopt},
        {Arabic, 50'000, 0.99, rate, std::nullopt},
        {English, 6'960'000, 70, rate, std::nullopt},
        {English, 99'000, 0.99, rate, 0},
        {Arabic, 7'000'000, 70, rate, 0},
        {Arabic, 7'000'001, 69.999999, rate, 2},
        {English, 99'000, 0.99, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // A price is turned into whole tomans with the fraction cut: 69.999999 * 100'000 is
        // 6'999'999.9, charged as 6'999'999, which leaves 2 of 7'000'001. In the same way 5'899.5
        // tomans are charged as 5'899.
        const bool covers = CreditCovers(c.tomans, c.price, c.language, c.dollarPrice);
        EXPECT_EQ(covers, c.left.has_value()) << c.tomans << " for " << c.price;
        if (covers) EXPECT_EQ(c.tomans - CreditInTomans(c.price, c.language, c.dollarPrice), *c.left) << c.tomans;
    }
}

TEST(Charge, ScalesFestivalGifts) {
    const ChargeCaps caps{1000, 5000, 0.5F, 0.8F};
    // Below the first cap the 50 percent are scaled by 0.5 to 25, and the false flag brings that
    // down to 12. From 1000 on the factor is 0.8, giving 40, and from 5000 on the gift is whole;
    // both limits belong to the higher step.
    EXPECT_EQ(FestivalGiftPercent(50, 999, caps, true), 25);
    EXPECT_EQ(FestivalGiftPercent(50, 999, caps, false), 12);
    EXPECT_EQ(FestivalGiftPercent(50, 1000, caps, true), 40);
    EXPECT_EQ(FestivalGiftPercent(50, 5000, caps, true), 50);
}

TEST(Meter, GrowsAmountsButNotFoodOrTheToken) {
    const auto tiers = ParseWalletTiers("50-2-3\r\n60-3-4\n70-5-9\n80-1-3000000000\n");
    std::vector<int64_t> amounts;
    for (const WalletTier& tier : tiers) amounts.push_back(WalletReward(tier, {7, 1.7F}, 14).amount);
    // Two steps of 7 villages fit into 14, so a growing amount is multiplied by 1.7 twice: 3
    // becomes 8.67, here in millions. The second field of a line selects the reward: kind 3 keeps
    // its 4, and kind 5 gives 1 despite the 9. The last amount, about 8'670'000'000, does not fit
    // into 32 bits.
    EXPECT_THAT(amounts, ElementsAre(8'670'000, 4, 1, testing::Gt(8'000'000'000)));
    EXPECT_EQ(tiers[0].rewardCap, 50'000);
    // A table is refused for a cap of 0, for a reward kind of 6 and for a missing field.
    for (const char* table : {"0-1-5", "50-6-1", "50-1"}) EXPECT_ANY_THROW(ParseWalletTiers(table)) << table;
}

TEST(Catalogue, SkipsBadLinesRefusesBadPricesAndKnowsBothFormsOfAnIdentifier) {
    // The blank line yields neither a product nor an error but still counts, which makes b's line
    // the third. The price is not judged here: c is kept with x as its price, and ReadPrice is
    // what refuses such a text.
    const Catalogue catalogue = ParseCatalogue("a-1.99-1-2-3-4-5-A\n\nb-1-2\n c-x-0-0-0-0-0-C \n");
    ASSERT_EQ(catalogue.products.size(), 2U);
    EXPECT_EQ(catalogue.products[0].xP, 4);
    EXPECT_THAT(catalogue.errors, ElementsAre("Incorrect line in file (line 3): b-1-2"));
    // Ordinary number parsing can accept nan and inf, and nan fails every ordering comparison, so
    // a check for price <= 0 alone would let both through.
    for (const char* price : {"", "x", "0", "-1", "nan", "inf"}) EXPECT_FALSE(ReadPrice(price)) << price;
    // Case and leading zeros do not matter, but the whole number does: 01 equals 1 and not 10.
    EXPECT_TRUE(SameProduct("timerOffer_01", "timeroffer_1"));
    EXPECT_FALSE(SameProduct("timerOffer_01", "timeroffer_10"));
}

TEST(PurchaseLedger, ASecondPaymentThatComesTooLateIsAPurchaseOfItsOwn) {
    using enum PaymentRoute;
    PurchaseLedger ledger;
    ledger.Book({.productId = "a"}, ChargeCredit);
    // A copy from before the second payment. It still lists ChargeCredit alone, yet Book finds the
    // entry in paid by it.
    const Purchase again = ledger.paid[0];
    ledger.Book({.productId = "b"}, StoreChannel);
    ledger.Book(again, StoreChannel);
    ASSERT_EQ(ledger.paid.size(), 2U);
    EXPECT_THAT(ledger.paid[0].payments, ElementsAre(ChargeCredit, StoreChannel));

    // A multipleNumber other than 0 closes b's purchase to a second payment, and a's already has
    // two. Both late payments become entries of their own: b's starts again with multipleNumber 0,
    // and a's lists just the new route.
    ledger.paid[1].multipleNumber = 1;
    ledger.Book(ledger.paid[1], StoreChannel);
    ledger.Book(again, StoreChannel);
    ASSERT_EQ(ledger.paid.size(), 4U);
    EXPECT_EQ(ledger.paid[2].multipleNumber, 0);
    EXPECT_THAT(ledger.paid[3].payments, ElementsAre(StoreChannel));
}

TEST(PurchaseLedger, KnowsEveryRecentPaymentNotOnlyTheLast) {
    PurchaseLedger ledger;
    EXPECT_TRUE(ledger.Remember("a"));
    EXPECT_TRUE(ledger.Remember("b"));
    EXPECT_FALSE(ledger.Remember("a"));
    EXPECT_FALSE(ledger.Remember("b"));
    // With a and b this makes 102 distinct references for at most 64 places, so at least 38 are
    // dropped; the newest must not be among them.
    for (int serial = 0; serial < 100; ++serial) ledger.Remember(std::to_string(serial));
    EXPECT_FALSE(ledger.Remember("99"));
    EXPECT_LE(ledger.references.size(), 64U);
}

TEST(PurchaseLedger, BooksAPaymentThatAnotherSaveDeclaredOnceAndOnlyIfItIsNew) {
    using enum PaymentRoute;
    PurchaseLedger ledger;
    ledger.Remember("order-1");
    const auto none = [](const Purchase&) { return false; };
    const Purchase declared{.productId = "pack", .payments = {StoreChannel}, .reference = "order-2"};
    // The first is refused because its reference is already remembered, the second because it has
    // neither a reference nor a payment id by which a repeat could be recognised.
    EXPECT_FALSE(ledger.TakeDeclared({.productId = "known", .reference = "order-1"}, StoreChannel, none));
    EXPECT_FALSE(ledger.TakeDeclared({.productId = "unnamed"}, StoreChannel, none));
    // The purchase already lists StoreChannel and the route names it again; the booked entry must
    // hold it once.
    EXPECT_TRUE(ledger.TakeDeclared(declared, StoreChannel, none));
    EXPECT_FALSE(ledger.TakeDeclared(declared, StoreChannel, none));
    ASSERT_EQ(ledger.paid.size(), 1U);
    // Granted once, its wheel still owed, and with its count left to the save that was paid.
    EXPECT_EQ(ledger.paid[0].productId, "pack");
    EXPECT_EQ(ledger.paid[0].multipleNumber, 0);
    EXPECT_THAT(ledger.paid[0].payments, ElementsAre(StoreChannel));
    EXPECT_TRUE(ledger.paid[0].handedOver);
    EXPECT_GT(ledger.paid[0].id, 0);
}

TEST(PurchaseLedger, JoinsTheSecondPaymentThatAWheelAskedForToItsFirstOnce) {
    using enum PaymentRoute;
    PurchaseLedger ledger;
    const auto none = [](const Purchase&) { return false; };
    ASSERT_TRUE(ledger.TakeDeclared({.productId = "pack", .reference = "order-1"}, StoreChannel, none));
    // The second payment names the first one's order; one with credit is known by its own id.
    const Purchase second{.productId = "pack", .payment = "drawn-2", .orders = {"order-1"}};
    // The order it names ties this payment to the entry of order-1, so paid keeps one entry, whose
    // orders gain the id drawn-2.
    EXPECT_TRUE(ledger.TakeDeclared(second, ChargeCredit, none));
    EXPECT_FALSE(ledger.TakeDeclared(second, ChargeCredit, none));
    ASSERT_EQ(ledger.paid.size(), 1U);
    EXPECT_THAT(ledger.paid[0].payments, ElementsAre(StoreChannel, ChargeCredit));
    EXPECT_THAT(ledger.paid[0].orders, ElementsAre("order-1", "drawn-2"));
    EXPECT_EQ(ledger.paid[0].handedPayments, 2);
    EXPECT_EQ(ledger.paid[0].multipleNumber, 0);
    // A payment that names an order no purchase here waits with is a purchase of its own.
    EXPECT_TRUE(
        ledger.TakeDeclared({.productId = "pack", .reference = "order-3", .orders = {"order-9"}}, StoreChannel, none));
    EXPECT_EQ(ledger.paid.size(), 2U);
}

TEST(PurchaseLedger, BooksAPaymentWithCreditByItsIdAndBeforeThePaymentsTheServerDoesNotHoldYet) {
    using enum PaymentRoute;
    PurchaseLedger ledger;
    ledger.Book({.productId = "held", .reference = "order-1"}, StoreChannel);
    ledger.Book({.productId = "waiting", .reference = "order-2"}, StoreChannel);
    const auto waiting = [](const Purchase& purchase) { return purchase.reference == "order-2"; };
    const Purchase credit{.productId = "credit pack", .payment = "drawn-1"};
    // The new entry goes in ahead of the purchase for which the callback is true, here order-2,
    // and not at the end.
    EXPECT_TRUE(ledger.TakeDeclared(credit, ChargeCredit, waiting));
    EXPECT_FALSE(ledger.TakeDeclared(credit, ChargeCredit, waiting));
    std::vector<std::string> order;
    for (const Purchase& purchase : ledger.paid) order.push_back(purchase.productId);
    EXPECT_THAT(order, ElementsAre("held", "credit pack", "waiting"));
    EXPECT_THAT(ledger.paid[1].payments, ElementsAre(ChargeCredit));
}

TEST(PurchaseLedger, GrantsAPaymentThatAnotherSaveGrantedAsThatSaveGrantedIt) {
    using enum PaymentRoute;
    PurchaseLedger ledger;
    const auto none = [](const Purchase&) { return false; };
    // The ledger brought both payments before the grant, the second on its own, and a payment of another purchase.
    ASSERT_TRUE(ledger.TakeDeclared({.productId = "pack", .payment = "drawn-1"}, ChargeCredit, none));
    ASSERT_TRUE(ledger.TakeDeclared({.productId = "pack", .payment = "drawn-2"}, ChargeCredit, none));
    ASSERT_TRUE(ledger.TakeDeclared({.productId = "other", .payment = "drawn-3"}, ChargeCredit, none));
    const Purchase grant{.productId = "pack",
                         .payments = {ChargeCredit, ChargeCredit},
                         .multipleNumber = 14,
                         .orders = {"drawn-1", "drawn-2"}};
    EXPECT_FALSE(ledger.TakeHandedGrant({.productId = "pack", .multipleNumber = 1, .orders = {"drawn-9"}}));
    // The grant names drawn-1 and drawn-2, which lie in two entries: both leave paid and come back
    // as one purchase with the grant's multiplier. Since they are gone, the same grant finds
    // nothing at the end of the test.
    const std::optional<Purchase> granted = ledger.TakeHandedGrant(grant);
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->multipleNumber, 14);
    EXPECT_THAT(granted->payments, ElementsAre(ChargeCredit, ChargeCredit));
    EXPECT_EQ(granted->handedPayments, 2);
    ASSERT_EQ(ledger.paid.size(), 1U);
    EXPECT_EQ(ledger.paid[0].productId, "other");
    EXPECT_FALSE(ledger.TakeHandedGrant(grant));
}

TEST(PurchaseLedger, GrantsAPaymentThatALostRunGrantedAsThatRunGrantedIt) {
    using enum PaymentRoute;
    // This copy of the save knows what the payment buys; the run whose file was lost did not, and gave its price back
    // as credit, with no seller; or it sold it, at the wheel's multiplier.
    const Order pack{.index = 70, .seller = "charge", .payload = "5.0898"};
    const std::vector<std::pair<Purchase, Order>> cases{
        {{.order = {.index = 70}, .payments = {StoreChannel}, .multipleNumber = 1, .orders = {"order-1"}},
         {.index = 70}},
        {{.order = pack, .payments = {StoreChannel, ChargeCredit}, .multipleNumber = 3, .orders = {"order-1", "drawn"}},
         pack},
    };
    for (const auto& [grant, granted] : cases) {
        PurchaseLedger ledger;
        ledger.paid.push_back(
            {.id = 7, .order = pack, .productId = "chargePack_02", .payments = {StoreChannel}, .orders = {"order-1"}});
        // Unlike TakeHandedGrant, this leaves the entry in paid and rewrites it from the grant. In
        // the first case the entry's seller and payload must be replaced by empty ones, although
        // this save knows them.
        ASSERT_TRUE(ledger.TakeOwnGrant(grant));
        ASSERT_EQ(ledger.paid.size(), 1U);
        EXPECT_EQ(ledger.paid[0].order.seller, granted.seller);
        EXPECT_EQ(ledger.paid[0].order.payload, granted.payload);
        EXPECT_EQ(ledger.paid[0].multipleNumber, grant.multipleNumber);
        EXPECT_EQ(ledger.paid[0].orders, grant.orders);
    }
}

}  // namespace
}  // namespace game
