/*
 * Runs tables of inputs through free helper functions: number formatting and rounding, lenient
 * reading of lists and enumerations, shuffling, and a scramble that XORs text with a repeating key
 * and writes it as Base64. The tests share nothing, and those that draw random numbers use a fixed
 * seed, so a failure repeats. The scramble is checked by a small worked value, by a round trip,
 * and against libsodium.
 */
#include "game/core/mire_utility.h"

#include <gmock/gmock.h>
#include <sodium.h>

#include "engine/random.h"

namespace game::MireUtility {
namespace {

using testing::ElementsAre;

TEST(MireUtility, GroupsDigitsWithPoints) {
    EXPECT_EQ(DigitNumber(999), "999");
    EXPECT_EQ(DigitNumber(-250'000), "-250.000");
    // This is 2^53 + 1, the first whole number that a double cannot hold, so a detour through
    // double would change the last digit.
    EXPECT_EQ(DigitNumber(int64_t{9'007'199'254'740'993}), "9.007.199.254.740.993");
    EXPECT_EQ(DigitNumber(1000.0), "1.000");
    EXPECT_EQ(DigitNumber(1000.25), "1.000,25");
}

TEST(MireUtility, ShortensAmountsWithUnitWords) {
    // Units start at 10,000, and the unit is chosen before rounding: 999,999 becomes "1000 K", not
    // "1 M". Millions show a decimal, yet 2,040,000 gives "2 M" while 9,960,000 rounds up to "10.0
    // M".
    const std::pair<int64_t, const char*> cases[] = {
        {9999, "9999"},       {10'000, "10 K"},     {12'500, "13 K"},      {999'999, "1000 K"},
        {1'500'000, "1.5 M"}, {2'040'000, "2 M"},   {9'960'000, "10.0 M"}, {250'000'000'000, "250 B"},
        {4'100'000, "4.1 M"}, {INT64_MAX, "9223 Q"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(AmountStr(amount, UnitWords::Short, Language::English), text);
    EXPECT_EQ(AmountStr(10'000, UnitWords::Long, Language::Persian), "10 هزار");
    EXPECT_EQ(AmountStr(2'000'000, UnitWords::Long, Language::Arabic), "2 مليون");
}

TEST(MireUtility, RoundsBySize) {
    // Shares are cut, not rounded: half of 123,456 is 61,728 and gives 61,700. A share of 99 stays
    // whole, but -50 becomes 0. The last row would overflow if the value were multiplied by the
    // percentage first.
    const std::tuple<int64_t, int, int64_t> percentages[] = {{123'456, 50, 61'700},
                                                             {99, 100, 99},
                                                             {-500, 10, 0},
                                                             {9'999'999'999, 100, 9'990'000'000},
                                                             {12'345'678'999, 100, 12'345'678'900},
                                                             {INT64_MAX, 50, INT64_MAX / 2 / 100 * 100}};
    for (const auto& [value, percent, share] : percentages) EXPECT_EQ(PercentProcess(value, percent), share);

    // The unit depends on the size, and the rest is cut toward zero: 9,999,999 gives 9,900,000.
    // Negative values keep the finer unit, so -12,345,678 ends at -12,300,000 where its positive
    // twin ends at 12,000,000.
    const std::pair<int64_t, int64_t> roundings[] = {{99'999, 0},
                                                     {9'999'999, 9'900'000},
                                                     {12'345'678, 12'000'000},
                                                     {-12'345'678, -12'300'000},
                                                     {12'345'678'000'000'000, 12'300'000'000'000'000}};
    for (const auto& [value, rounded] : roundings) EXPECT_EQ(RoundToNearestUnit(value), rounded);
}

TEST(MireUtility, ReadsAndRepairsLists) {
    // An unreadable entry counts as 0, while an empty one between two dashes is skipped.
    EXPECT_THAT(StrToIntList(" 5-x--7 "), ElementsAre(5, 0, 7));
    EXPECT_THAT(StrToLongList(""), ElementsAre());
    // The last three ids are kept, and blank entries do not count toward the three.
    EXPECT_EQ(TrimIdList("4-8- -15-16-", 3), "8-15-16");
    EXPECT_EQ(TrimIdList("  ", 5), "");
    // The letter goes, and the digits come out in pairs; the Persian digit counts as one although
    // it takes two bytes.
    EXPECT_EQ(FixRevengeStringFormat("12-3a۴5"), "12-3۴-5");
}

TEST(MireUtility, ReadsEnumerationsByNameOrNumber) {
    using enum ChestType;
    EXPECT_EQ(StrToChestType("Golden"), Golden);
    EXPECT_EQ(StrToChestType("golden"), Wooden);
    EXPECT_EQ(StrToChestType("9"), Vask);
    EXPECT_EQ(StrToChestType("10"), Wooden);
    // Unlike StrToChestType, the list ignores case and drops what names no chest instead of
    // falling back to Wooden.
    EXPECT_THAT(ChestTypeNames.ParseList("red--Nothing-1- HERO"), ElementsAre(Red, Green, Hero));
}

TEST(MireUtility, ShufflesIntoEveryOrder) {
    engine::Random random(1);
    std::set<std::vector<int>> seen;
    for (int round = 0; round < 100; ++round) seen.insert(RandList(random, 3));
    // Three items have 3! = 6 orders, and a fair shuffle would miss one in 100 rounds less than
    // once in a million tries.
    EXPECT_EQ(seen.size(), 6);
    EXPECT_THAT(seen, testing::Each(testing::UnorderedElementsAre(0, 1, 2)));
}

TEST(MireUtility, ScramblesWithARepeatingKey) {
    // "abcd" XOR "abab" gives the bytes 0, 0, 2, 6, which Base64 writes as "AAAC" and "Bg==".
    EXPECT_EQ(Encrypt("abcd", "ab"), "AAACBg==");
    for (const char* text : {"", "دهکدهٔ من، قريتي"}) EXPECT_EQ(Decrypt(Encrypt(text, "key"), "key"), text);
    EXPECT_THROW(Decrypt("not Base64!", "key"), std::invalid_argument);
}

TEST(MireUtility, WritesTheSameTextAsTheStandardBase64) {
    // Every length of the last group, over every byte value, against libsodium's encoder, which files of earlier
    // versions were written with; and a key that does not divide the text.
    engine::Random random(7);
    for (size_t length = 0; length < 200; ++length) {
        std::string bytes(length, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 256));
        const std::string key = "k3y!" + std::to_string(length % 7);
        std::string scrambled = bytes;
        // The XOR is spelled out here so that the expected text owes nothing to Encrypt.
        for (size_t at = 0; at < scrambled.size(); ++at) scrambled[at] ^= key[at % key.size()];
        std::string expected(sodium_base64_encoded_len(length, sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(expected.data(), expected.size(), reinterpret_cast<const unsigned char*>(scrambled.data()),
                          length, sodium_base64_VARIANT_ORIGINAL);
        // The length that libsodium reports includes the closing zero byte, which is no part of
        // the text.
        expected.pop_back();
        ASSERT_EQ(Encrypt(bytes, key), expected) << length;
        ASSERT_EQ(Decrypt(expected, key), bytes) << length;
    }
}

}  // namespace
}  // namespace game::MireUtility
