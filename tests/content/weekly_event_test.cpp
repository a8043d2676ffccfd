/*
 * Loads a weekly event row together with its picture file and checks which problem, if any, is
 * reported. Row holds the members that stay the same, so a case spells out just its timing and
 * numbering. The first case is sound, and the others differ from it in one respect each.
 */
#include <gmock/gmock.h>

#include "tests/content/project.h"

namespace content {

void CheckWeeklyEvent(const Content&, Problems&);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(WeeklyEventContent, RunsBackToBackWithItsNeighboursAndAWholeSymbol) {
    // Exactly the smallest size that passes; the second case drops one byte and is refused with
    // 999.
    const std::string symbol(1000, ' ');
    const auto Row = [](const std::string& members) {
        return R"([{"config_name": "eventData", "1": "event_a.svg", "2": "{start}", "3": "{end}", )" + members + "}]";
    };
    const std::string sound = R"("window": "every 7d", "occurrences": ["previous", "current", "next"], )"
                              R"("config_amount": "{number}")";
    // An empty problem marks a case that must pass. Lasting 6 of every 7 days leaves a day's gap
    // between events, and a fixed amount of 315 would give successive events the same number.
    const struct {
        std::string row;
        std::string symbol;
        std::string problem;
    } cases[] = {
        {Row(sound), symbol, ""},
        {Row(sound), symbol.substr(1), "storage/Png/event_a.svg must have at least 1000 bytes"},
        {Row(R"("window": "every 7d for 6d", "occurrences": ["previous", "current", "next"], )"
             R"("config_amount": "{number}")"),
         symbol, "weekly events run back to back"},
        {Row(R"("window": "every 7d", "occurrences": ["current", "next"], "config_amount": "{number}")"), symbol,
         "the one before it and the one after it"},
        {Row(R"("window": "every 7d", "occurrences": ["previous", "current", "next"], "config_amount": 315)"), symbol,
         "numbered one after another"},
    };
    for (const auto& [row, bytes, problem] : cases) {
        Project project({{"content/config/weekly_event.json", row}, {"content/storage/Png/event_a.svg", bytes}});
        project.Load({{"weekly event", nullptr, CheckWeeklyEvent}});
        if (problem.empty()) {
            EXPECT_THAT(project.problems.Lines(), IsEmpty());
        } else {
            EXPECT_THAT(project.problems.Lines(), ElementsAre(HasSubstr(problem))) << row;
        }
    }
}

}  // namespace
}  // namespace content
