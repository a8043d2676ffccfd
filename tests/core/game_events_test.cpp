#include "game/core/analytics.h"
#include "game/core/save/encrypted_save_load_manager.h"
#include "game/core/save/main_save_data.h"
#include "tests/core/player.h"

namespace game {
namespace {

/// Analytics rows, which the operator counts: each event is one row.
struct GameEventsTest : StartedTest {
    std::string Stored() {
        return backend.Sql("select coalesce(string_agg(event_name, ' ' order by id), '') from game_events");
    }
};

TEST_F(GameEventsTest, AnEventIsStoredOnceWhateverHappensToItsTrip) {
    using enum Fault;
    // The kill comes before the row leaves, or after the server has stored it and before the answer arrives.
    const std::tuple<std::optional<Fault>, bool> trips[] = {
        {std::nullopt, false}, {Drop, false}, {Lose, false}, {Repeat, false}, {Drop, true}, {Lose, true},
    };
    std::string expected;
    for (int trip = 0; const auto& [fault, kill] : trips) {
        if (fault) sam.network.Spoil(*fault, "game_events", 3);
        const std::string name = fmt::format("funnel_{}", ++trip);
        sam.game->Analytics().SupabaseEvent(name);
        if (kill) {
            sam.runtime.Advance(30ms);
            Kill();
        }
        sam.Settle();
        sam.Wait(1s);
        expected += (expected.empty() ? "" : " ") + name;
        EXPECT_EQ(Stored(), expected) << trip;
        sam.network.ClearFaults();
    }
}

TEST_F(GameEventsTest, BeforeTheSaveIsTheAccountsAnEventGoesOnceUnderAnIdOfItsOwn) {
    sam.game->Save().uId.clear();
    sam.network.Spoil(Fault::Repeat, "game_events");
    sam.game->Analytics().SupabaseEvent("funnel_loadData");
    sam.Wait(2s);
    EXPECT_EQ(Stored(), "funnel_loadData");
    EXPECT_EQ(sam.game->Save().Outbox.Text(), "");
}

}  // namespace
}  // namespace game
