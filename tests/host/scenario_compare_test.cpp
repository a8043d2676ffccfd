#include <gmock/gmock.h>

#include "tools/drive/script.h"

namespace drive {
namespace {

struct Case {
    const char* left;
    const char* op;
    const char* right;
    bool holds;
};

// What a scenario's `expect` decides. A label's sign and its digit grouping are part of what the player reads, so a
// check of a text must not pass on a number that only reads the same.
TEST(ScenarioCompare, NumbersAsNumbersAndLabelsAsTheyRead) {
    const Case cases[] = {
        {"10", "==", "10", true},
        {" 10", "==", "10", true},
        {"12", ">", "9", true},
        {"-3", "<", "2", true},
        {"+10", "==", "10", false},
        {"10", "==", "+10", false},
        {"+10", "!=", "10", true},
        {"+16", "==", "+16", true},
        {"+18%", "==", "+18%", true},
        {"+12", ">", "9", true},
        {"1.000", "==", "1", false},
        {"1.5", ">", "1.25", true},
        {"50 Thousand", "==", "50 Thousand", true},
        {"+50 Thousand", "==", "50 Thousand", false},
        {"+50 Thousand", "contains", "50", true},
        {"50 Thousand", "lacks", "+", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compare(c.left, c.op, c.right), c.holds) << c.left << ' ' << c.op << ' ' << c.right;
}

}  // namespace
}  // namespace drive
