#include "game/startup/game_open_record.h"

#include "engine/runtime.h"
#include "tests/core/player.h"

namespace game {
namespace {

engine::Task<bool> Record(Game& game) {
    co_await OpenGameDataAdd(game);
    co_return true;
}

// The device lock compares the start's id with the account's newest: a start recorded twice would stand for two.
TEST(GameOpenRecordTest, AStartIsRecordedOnceAndItsIdKept) {
    driver::LocalBackend backend{harness::Template::Bare};
    Player sam{backend, "the-long-random-secret-of-sam-s-device"};
    ASSERT_TRUE(sam.SignIn());
    using enum CoreTest::Fault;
    const std::tuple<std::optional<CoreTest::Fault>, int> trips[] = {{std::nullopt, 1}, {Repeat, 2}, {Delay, 3}};
    for (const auto& [fault, rows] : trips) {
        if (fault) sam.network.Spoil(*fault, "insert_open_game_data");
        sam.Await(Record(*sam.game));
        EXPECT_EQ(backend.Sql("select count(*) from \"OpenGameData\""), std::to_string(rows));
        EXPECT_EQ(sam.runtime.prefs.GetString("pOpenRowId"), backend.Sql("select max(id) from \"OpenGameData\""));
    }
}

}  // namespace
}  // namespace game
