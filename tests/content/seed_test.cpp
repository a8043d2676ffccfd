/*
 * Runs the seeds against a real test database at chosen times, to see that they can be run again
 * and that their time windows roll forward. The game's own seeds are checked by row counts, the
 * window function by direct queries, and a small project's configuration by rendering its seed and
 * running it twice.
 */
#include <gmock/gmock.h>

#include "server/database/setup.h"
#include "tests/content/project.h"
#include "tools/harness/test_database.h"

namespace content {
namespace {

using namespace std::chrono_literals;
using harness::kStartTime;
using harness::TestDatabase;

// query_to_xml runs a count for a table named only at run time, and xpath takes the number out of
// its answer. Sorted by table name, two results can be compared as text.
constexpr auto kRowCounts = R"(
    select string_agg(tablename || ' ' || (xpath('//count/text()',
        query_to_xml(format('select count(*) from %I.%I', schemaname, tablename), false, false, '')))[1],
        E'\n' order by tablename)
    from pg_tables where schemaname in ('public', 'private'))";

TEST(Seeds, OfTheGameAddNothingWhenRunAgainAndStillLoadWeeksLater) {
    TestDatabase database;
    const std::string once = database.Sql(kRowCounts);
    server::Seed(database.Url(), server::ShareFolder(), server::Rivals::With, kStartTime);
    EXPECT_EQ(database.Sql(kRowCounts), once);
    // 1000 hours are almost six weeks, so weekly windows have moved on several times.
    EXPECT_NO_THROW(server::Seed(database.Url(), server::ShareFolder(), server::Rivals::With, kStartTime + 1000h));
}

TEST(Seeds, AWindowRollsOnAtItsStartWhateverTheTimeZone) {
    TestDatabase database;
    database.Sql("set timezone = 'America/New_York'");
    // The daily cases place kStartTime at 09:00 on 01/07/2030: a second short of an hour later the
    // window of the day before still counts, and at 10:00 the new one starts. Nine weeks on, 03/11
    // lies past New York's change of clocks on 03/10, yet the window still starts at midnight.
    const struct {
        std::string arguments;
        std::chrono::seconds later;
        std::string window;
    } cases[] = {
        {"'every 7d'", 0s, "315 01/07/2030 00:00:00 01/14/2030 00:00:00"},
        {"'every 7d', -1", 0s, "314 12/31/2029 00:00:00 01/07/2030 00:00:00"},
        {"'every 7d', 9", 0s, "324 03/11/2030 00:00:00 03/18/2030 00:00:00"},
        {"'every 7d from 4d for 36h'", 0s, "314 01/04/2030 00:00:00 01/05/2030 12:00:00"},
        {"'every 1d from 10h for 90m'", 1h - 1s, "2198 01/06/2030 10:00:00 01/06/2030 11:30:00"},
        {"'every 1d from 10h for 90m'", 1h, "2199 01/07/2030 10:00:00 01/07/2030 11:30:00"},
    };
    for (const auto& [arguments, later, window] : cases) {
        const auto query = "select concat_ws(' ', number, start_text, end_text) from seed.rolling(" + arguments + ")";
        EXPECT_EQ(database.Sql(query, kStartTime + later), window) << arguments;
    }
    EXPECT_THROW(database.Sql("select seed.rolling('weekly')"), std::runtime_error);
}

TEST(Seeds, ConfigurationRowsAreStoredAsWrittenAndRollForward) {
    Project project({{"content/config/deal.json", R"([
        {"config_name": "dated", "window": "every 7d for 2d", "occurrences": ["current", "next"],
         "config_amount": "{number}", "1": "{start}", "2": "{end}", "3": "top-{number-1}"},
        // Every form of value.
        {"config_name": "plain", "config_amount": {"sql": "6 * 7"},
         "1": "it's {0}", "2": [[1, 2.5], ["a", 3]], "3": {"json": {"odds": [1]}}}])"}});
    const std::string seed = project.Load().Render().at("seed/content/50_configs.sql");
    ASSERT_THAT(project.problems.Lines(), testing::IsEmpty());

    TestDatabase database;
    // The row put in by hand is unknown to the seed and must outlive both runs.
    database.Sql("delete from configs; insert into configs (config_name) values ('by hand')");
    database.Sql(seed);
    // A week on, the current window is 316 and the next 317, so "top-{number-1}" gives top-315 and
    // top-316. Two dated rows, not four, show that the second run replaces those of the first.
    database.Sql(seed, kStartTime + 7 * 24h);
    EXPECT_EQ(database.Sql(R"(select string_agg(concat_ws('|', config_name, config_amount, config_values1,
                              config_values2, config_values3, config_values4), E'\n' order by id) from configs)"),
              "by hand|0\n"
              "dated|316|01/14/2030 00:00:00|01/16/2030 00:00:00|top-315\n"
              "dated|317|01/21/2030 00:00:00|01/23/2030 00:00:00|top-316\n"
              "plain|42|it's {0}|1-2.5*a-3|{\"odds\":[1]}");
}

}  // namespace
}  // namespace content
