#include "game/startup/game_open_record.h"

#include "engine/runtime.h"
#include "game/core/save/encrypted_save_load_manager.h"
#include "tests/core/player.h"

namespace game {
namespace {

/// Starts recorded as the loader records them, and read as the device lock reads them.
struct GameOpenRecordTest : CoreTest {
    void SetUp() override { Boot(); }

    void Boot() {
        ASSERT_TRUE(sam.SignIn());
        if (auto kept = sam.game->SaveFile().LoadData()) sam.game->Save() = *kept;
        openings = sam.game->Outbox().Read(
            std::string(OpeningLetter),
            [this](const Outbox::Letter&, const Outbox::Answer& answer) { OpenGameDataRecorded(*sam.game, answer); });
        sam.game->Outbox().Open();
    }
    /// Dies at once and starts again from what is in the files.
    void Kill() {
        openings = {};
        sam.Restart();
        Boot();
    }

    Outbox::Subscription openings;
};

// The device lock compares the start's id with the account's newest: a start recorded twice would stand for two, and
// one never recorded would let another device's start pass unseen.
TEST_F(GameOpenRecordTest, AStartIsRecordedOnceAndItsIdKeptWhateverHappensToItsTrip) {
    using enum CoreTest::Fault;
    // The kill comes before the record leaves, or after the server has carried it out and before the answer arrives.
    const std::tuple<std::optional<CoreTest::Fault>, bool> trips[] = {
        {std::nullopt, false}, {Repeat, false},      {Delay, false}, {Lose, false},
        {Drop, false},         {std::nullopt, true}, {Lose, true},
    };
    int rows = 0;
    for (const auto& [fault, kill] : trips) {
        const auto trip = testing::Message() << (fault ? static_cast<int>(*fault) : -1) << " kill " << kill;
        if (fault) sam.network.Spoil(*fault, "insert_open_game_data");
        OpenGameDataAdd(*sam.game);
        ++rows;
        EXPECT_EQ(sam.runtime.prefs.GetString("pOpenRowId"), "") << trip;
        if (kill) {
            sam.runtime.Advance(30ms);
            Kill();
        }
        sam.Settle();
        EXPECT_EQ(backend.Sql("select count(*) from \"OpenGameData\""), std::to_string(rows)) << trip;
        EXPECT_EQ(sam.runtime.prefs.GetString("pOpenRowId"), backend.Sql("select max(id) from \"OpenGameData\""))
            << trip;
        sam.network.ClearFaults();
    }
}

// A start that a kill left unsent goes before the next start's record, so the id that stays is the newest.
TEST_F(GameOpenRecordTest, TheNewestStartsIdStaysWhenAnEarlierRunsRecordGoesFirst) {
    OpenGameDataAdd(*sam.game);
    Kill();
    EXPECT_EQ(sam.game->Outbox().Waiting().size(), 1);
    OpenGameDataAdd(*sam.game);
    sam.Settle();
    EXPECT_EQ(backend.Sql("select count(*) from \"OpenGameData\""), "2");
    EXPECT_EQ(sam.runtime.prefs.GetString("pOpenRowId"), backend.Sql("select max(id) from \"OpenGameData\""));
}

}  // namespace
}  // namespace game
