#include "game/core/backend/outbox.h"
#include "game/core/save/encrypted_save_load_manager.h"
#include "game/core/save/main_save_data.h"
#include "tests/core/player.h"

namespace game {
namespace {

/// Kinds of the game's own, one read each way, for the outbox takes a kind's policy from its declaration.
constexpr auto IntoSave = "support";
constexpr auto Record = "purchase";
/// May be kept in memory only, too.
constexpr auto Paying = "claim";
constexpr auto Costing = "team_request";

/// A score that adds to a board that takes scores all year.
Json ScoreOf(const std::string& board, int64_t score, const std::string& user) {
    return Json{{"p_leaderboard_id", board}, {"p_score", score},    {"p_score_time", "01/07/2030 09:00:00"},
                {"p_update_type", "sum"},    {"p_user_data", "{}"}, {"p_user_id", user}};
}

std::vector<std::string> LanesOf(const std::vector<Outbox::Letter>& letters) {
    std::vector<std::string> lanes;
    for (const Outbox::Letter& letter : letters) lanes.push_back(letter.Lane);
    return lanes;
}

/// The account's other device, signed in, with a save of its own.
void SignIn(Player& tablet) {
    ASSERT_TRUE(tablet.SignIn());
    tablet.game->Save().uId = tablet.Client().UserId();
}

/// Letters that add to a board, so that the board shows how often each was carried out.
struct OutboxTest : StartedTest {
    void SetUp() override {
        // Boards that take scores all year.
        backend.Sql(R"(insert into league_data (leaderboard_id, league_start, league_end)
                       select board, '01/01/2030 00:00:00', '01/01/2031 00:00:00'
                       from unnest(array['top-1', 'top-2', 'grant', 'record']) as board)");
        StartedTest::SetUp();
    }
    void Opening() override {
        answers.clear();
        Subscribe();
    }
    void Subscribe() {
        const auto read = [this](const Outbox::Letter& letter, const Outbox::Answer& answer) {
            answers.push_back(letter.Note["board"].As<std::string>() + (answer.Ok() ? " ok" : " refused"));
        };
        reading = sam.game->Outbox().Read(IntoSave, read);
        recording = sam.game->Outbox().Read(Record, read);
        paying = sam.game->Outbox().Read(Paying, read);
    }
    void Dying() override {
        reading = {};
        recording = {};
        paying = {};
    }

    std::string Add(const std::string& board, int64_t score, const std::string& user = "",
                    const std::string& kind = IntoSave) {
        const Json body = ScoreOf(board, score, user.empty() ? sam.Client().UserId() : user);
        return sam.game->Outbox().Post(kind, board, "/function/submit_score", body, {{"board", board}});
    }
    std::string Total(const std::string& board) {
        return backend.Sql(
            fmt::format("select coalesce(sum(score), 0) from leaderboard_scores where leaderboard_id = '{}'", board));
    }

    std::vector<std::string> answers;
    Outbox::Subscription reading;
    Outbox::Subscription recording;
    Outbox::Subscription paying;
};

TEST_F(OutboxTest, ALetterIsCarriedOutAndReadOnceWhateverHappensToItsTrip) {
    using enum driver::LocalTransport::Fault;
    // The kill comes before the letter leaves, or after the server has carried it out and before the answer arrives.
    const std::tuple<std::optional<driver::LocalTransport::Fault>, bool> trips[] = {
        {std::nullopt, false}, {Drop, false}, {Lose, false}, {Repeat, false}, {Delay, false},
        {std::nullopt, true},  {Drop, true},  {Lose, true},  {Delay, true},
    };
    int64_t total = 0;
    for (const auto& [fault, kill] : trips) {
        if (fault) sam.network.Spoil(*fault, "submit_score", 3);
        Add("top-1", 10);
        total += 10;
        if (kill) {
            sam.runtime.Advance(30ms);
            Kill();
        }
        sam.Settle();
        EXPECT_EQ(Total("top-1"), std::to_string(total)) << (fault ? static_cast<int>(*fault) : -1) << kill;
        EXPECT_EQ(answers, std::vector<std::string>{"top-1 ok"}) << (fault ? static_cast<int>(*fault) : -1) << kill;
        answers.clear();
        sam.network.ClearFaults();
    }
    EXPECT_EQ(sam.game->Save().Outbox, "");
    EXPECT_EQ(sam.game->SaveFile().LoadData()->Outbox, "");
}

TEST_F(OutboxTest, ARefusalIsAnAnswerAndIsNotSentAgain) {
    Add("top-1", 10, "someone-else");
    sam.Settle();
    EXPECT_EQ(answers, std::vector<std::string>{"top-1 refused"});
    EXPECT_EQ(Total("top-1"), "0");
}

TEST_F(OutboxTest, ALetterWhoseSessionRanOutGoesAgainOnceItIsRenewed) {
    backend.Advance(2h);
    sam.network.Spoil(driver::LocalTransport::Fault::Drop, "/auth/refresh", 1);
    const std::string id = Add("top-1", 10);
    EXPECT_EQ(sam.Await(sam.game->Outbox().FirstAnswer(id)), std::nullopt);
    sam.Settle();
    EXPECT_EQ(answers, std::vector<std::string>{"top-1 ok"});
    EXPECT_EQ(Total("top-1"), "10");
}

TEST_F(OutboxTest, ALetterOverThePlayersLimitGoesAgainLater) {
    backend.Sql("insert into private.request_limits values ('player', 'submit_score', 0, null, null)");
    const std::string id = Add("top-1", 10);
    EXPECT_EQ(sam.Await(sam.game->Outbox().FirstAnswer(id)), std::nullopt);
    sam.Wait(10s);
    EXPECT_EQ(answers, std::vector<std::string>{});
    backend.Sql("delete from private.request_limits where target = 'submit_score'");
    sam.Settle();
    EXPECT_EQ(answers, std::vector<std::string>{"top-1 ok"});
    EXPECT_EQ(Total("top-1"), "10");
}

TEST_F(OutboxTest, LettersOfALaneGoInOrderAndOtherLanesDoNotWait) {
    sam.network.Spoil(driver::LocalTransport::Fault::Drop, "submit_score", 1);
    Add("top-1", 1);
    Add("top-1", 2);
    Add("top-2", 3);
    sam.Wait(1s);
    EXPECT_EQ(answers, std::vector<std::string>{"top-2 ok"});
    sam.Settle();
    EXPECT_EQ(answers, (std::vector<std::string>{"top-2 ok", "top-1 ok", "top-1 ok"}));
    EXPECT_EQ(Total("top-1"), "3");
}

TEST_F(OutboxTest, ALetterWaitsForItsReaderAndItsAccount) {
    reading = {};
    Add("top-1", 10);
    sam.Wait(10s);
    EXPECT_EQ(Total("top-1"), "0");
    EXPECT_EQ(sam.game->Outbox().Waiting().size(), 1U);
    Kill();
    sam.Settle();
    EXPECT_EQ(answers, std::vector<std::string>{"top-1 ok"});
    EXPECT_EQ(Total("top-1"), "10");

    // A reader that goes while its letter is on the way gets the answer when it is back, and the server counts once.
    Add("top-1", 5);
    sam.runtime.Advance(30ms);
    reading = {};
    sam.Wait(10s);
    EXPECT_EQ(Total("top-1"), "15");
    EXPECT_EQ(sam.game->Outbox().Waiting().size(), 1U);
    Subscribe();
    sam.Settle();
    EXPECT_EQ(answers, (std::vector<std::string>{"top-1 ok", "top-1 ok"}));
    EXPECT_EQ(Total("top-1"), "15");
}

TEST_F(OutboxTest, AClosedOutboxSendsNothingAndLeavesTheFileAlone) {
    sam.game->Outbox().Close();
    Add("top-1", 10);
    sam.Wait(10s);
    EXPECT_EQ(Total("top-1"), "0");
    EXPECT_EQ(sam.game->SaveFile().LoadData().value_or(MainSaveData()).Outbox, "");
}

TEST_F(OutboxTest, AGivenUpSaveSendsOnlyItsRecordsAlsoAfterAKill) {
    int64_t recorded = 0;
    for (const bool kill : {false, true}) {
        sam.network.Spoil(driver::LocalTransport::Fault::Drop, "submit_score", 100);
        Add("grant", 10);
        Add("record", 10, "", Record);
        // As a device that has lost its account does.
        sam.game->Outbox().GiveUp();
        sam.game->SaveFile().DeleteSave();
        if (kill) Kill();
        sam.network.ClearFaults();
        sam.Wait(30s);
        recorded += 10;
        EXPECT_EQ(Total("record"), std::to_string(recorded)) << kill;
        EXPECT_EQ(Total("grant"), "0") << kill;
        EXPECT_EQ(answers, std::vector<std::string>{"record ok"}) << kill;
        // The grant waits for nobody but the save that was given up, and no answer was written into a file.
        EXPECT_EQ(sam.game->Outbox().Waiting().size(), kill ? 0U : 1U) << kill;
        EXPECT_EQ(sam.game->SaveFile().LoadData().has_value(), kill) << kill;
        Kill();
        sam.Wait(30s);
        EXPECT_EQ(Total("record"), std::to_string(recorded)) << kill;
        EXPECT_EQ(answers, std::vector<std::string>{}) << kill;
    }
}

TEST_F(OutboxTest, WhatAGivenUpSaveWasPaidOrMayHaveBeenIsPaidOnceWhereTheAccountPlaysOn) {
    using enum driver::LocalTransport::Fault;
    MainSaveData& save = sam.game->Save();
    // Paid before an upload that the server stored.
    save.SaveUploads = 2;
    Add("top-1", 1, "", Paying);
    sam.Settle();
    save.SaveUploads = save.SaveUploadsStored = 3;
    const int64_t storedCursor = save.LedgerCursor;
    // Paid after it, and kept through a kill; carried out with the answer lost; and never arrived.
    Add("top-1", 10, "", Paying);
    sam.Settle();
    Kill();
    sam.network.Spoil(Lose, "submit_score", 1);
    sam.network.Spoil(Drop, "submit_score", 100);
    Add("top-2", 100, "", Paying);
    Add("grant", 1000, "", Paying);
    Add("record", 5, "", IntoSave);
    sam.Wait(1s);
    EXPECT_EQ(Total("top-2"), "100");
    sam.game->Outbox().GiveUp();
    const std::vector<Outbox::Letter> lost = sam.game->Outbox().LostWithSave();
    EXPECT_EQ(LanesOf(lost), (std::vector<std::string>{"top-1", "top-2", "grant"}));

    // The other device plays the account on, from a save that has the letter whose answer was lost waiting already.
    Player tablet{backend, sam.phone.secret};
    SignIn(tablet);
    if (HasFatalFailure()) return;
    tablet.game->Save().Outbox = ToJson(std::vector<Outbox::Letter>{lost.at(1)});
    tablet.game->Save().LedgerCursor = storedCursor;
    std::vector<std::string> paid;
    const auto pay = [&](const Outbox::Letter& letter, const Outbox::Answer& answer) {
        paid.push_back(letter.Lane + (answer.Ok() ? " ok" : " refused"));
    };
    Outbox::Subscription tablets = tablet.game->Outbox().Read(Paying, pay);
    tablet.game->Outbox().Open();
    Outbox::Letter foreign = lost.back();
    foreign.Id = NewRequestId();
    foreign.UserId = "someone-else";
    std::vector<Outbox::Letter> handed = lost;
    handed.push_back(foreign);
    tablet.game->Outbox().Adopt(handed);
    tablet.game->Outbox().Adopt(handed);
    EXPECT_EQ(tablet.game->Outbox().Waiting().size(), 3U);
    tablet.Settle();
    std::ranges::sort(paid);
    EXPECT_EQ(paid, (std::vector<std::string>{"grant ok", "top-1 ok", "top-2 ok"}));
    EXPECT_EQ(Total("top-1"), "11");
    EXPECT_EQ(Total("top-2"), "100");
    EXPECT_EQ(Total("grant"), "1000");

    // Handed back once more, say to a device that took the tablet's save, nothing is paid again.
    paid.clear();
    tablets = {};
    tablet.Restart();
    ASSERT_TRUE(tablet.SignIn());
    tablet.game->Save() = *tablet.game->SaveFile().LoadData();
    const Outbox::Subscription again = tablet.game->Outbox().Read(Paying, pay);
    tablet.game->Outbox().Open();
    tablet.game->Outbox().Adopt(lost);
    EXPECT_EQ(tablet.game->Outbox().Waiting().size(), 0U);
    tablet.Wait(10s);
    EXPECT_EQ(paid, std::vector<std::string>{});
    // And the given-up save took nothing after it was given up.
    EXPECT_EQ(answers, std::vector<std::string>{});
}

TEST_F(OutboxTest, WhatAGivenUpSavePaidForALetterIsPaidOnceWhereTheAccountPlaysOn) {
    using enum driver::LocalTransport::Fault;
    // A letter whose cost left the save at its post, and comes back on a refusal.
    std::vector<std::string> costs;
    const Outbox::Subscription phones = sam.game->Outbox().Read(
        Costing,
        [&](const Outbox::Letter& letter, const Outbox::Answer& answer) {
            if (!answer.Ok()) costs.push_back("back " + letter.Lane);
        },
        [&](const Outbox::Letter& letter) { costs.push_back("charged " + letter.Lane); });
    MainSaveData& save = sam.game->Save();
    save.SaveUploads = save.SaveUploadsStored = 3;
    // Carried out and answered since the last stored upload; carried out with the answer lost; refused, and so given
    // back here already.
    Add("top-1", 10, "", Costing);
    sam.Settle();
    sam.network.Spoil(Lose, "submit_score", 1);
    sam.network.Spoil(Drop, "submit_score", 100);
    Add("top-2", 100, "", Costing);
    sam.Wait(1s);
    sam.network.ClearFaults();
    Add("grant", 1, "someone-else", Costing);
    sam.game->Outbox().GiveUp();
    sam.Wait(10s);
    EXPECT_EQ(costs, std::vector<std::string>{});
    const std::vector<Outbox::Letter> lost = sam.game->Outbox().LostWithSave();
    EXPECT_EQ(LanesOf(lost), (std::vector<std::string>{"top-1", "top-2", "grant"}));

    // The device that plays on pays for what the server carried out, once, and for nothing that it refused.
    Player tablet{backend, sam.phone.secret};
    SignIn(tablet);
    if (HasFatalFailure()) return;
    std::vector<std::string> charged;
    const auto read = [&](const Outbox::Letter& letter, const Outbox::Answer& answer) {
        if (!answer.Ok()) charged.push_back("back " + letter.Lane);
    };
    const auto charge = [&](const Outbox::Letter& letter) { charged.push_back("charged " + letter.Lane); };
    Outbox::Subscription tablets = tablet.game->Outbox().Read(Costing, read, charge);
    tablet.game->Outbox().Open();
    tablet.game->Outbox().Adopt(lost);
    tablet.Settle();
    tablet.game->Outbox().Adopt(lost);
    tablet.Settle();
    std::ranges::sort(charged);
    EXPECT_EQ(charged, (std::vector<std::string>{"back grant", "charged grant", "charged top-1", "charged top-2"}));
    EXPECT_EQ(Total("top-1"), "10");
    EXPECT_EQ(Total("top-2"), "100");

    // A letter that the tablet posts itself was paid for at its post, and is not charged at its answer.
    charged.clear();
    tablet.game->Outbox().Post(Costing, "top-1", "/function/submit_score",
                               ScoreOf("top-1", 1, tablet.Client().UserId()));
    tablet.Settle();
    EXPECT_EQ(charged, std::vector<std::string>{});

    // Nor is what was handed over charged again after a restart, from the file.
    tablets = {};
    tablet.Restart();
    ASSERT_TRUE(tablet.SignIn());
    tablet.game->Save() = *tablet.game->SaveFile().LoadData();
    const Outbox::Subscription again = tablet.game->Outbox().Read(Costing, read, charge);
    tablet.game->Outbox().Open();
    tablet.game->Outbox().Adopt(lost);
    tablet.Wait(10s);
    EXPECT_EQ(charged, std::vector<std::string>{});
}

TEST_F(OutboxTest, ALetterHandedBackLongAfterItWasTakenIsNotTakenAgain) {
    // The phone gives a claim up with its save; the tablet takes it in and is paid.
    sam.network.Spoil(driver::LocalTransport::Fault::Drop, "submit_score", 100);
    Add("top-1", 10, "", Paying);
    sam.game->Outbox().GiveUp();
    const std::vector<Outbox::Letter> lost = sam.game->Outbox().LostWithSave();
    ASSERT_EQ(lost.size(), 1U);
    sam.network.ClearFaults();

    Player tablet{backend, sam.phone.secret};
    SignIn(tablet);
    if (HasFatalFailure()) return;
    int paid = 0;
    const Outbox::Subscription tablets = tablet.game->Outbox().Read(
        Paying, [&](const Outbox::Letter& letter, const Outbox::Answer&) { paid += letter.Lane == "top-1"; });
    tablet.game->Outbox().Open();
    tablet.game->Outbox().Adopt(lost);
    tablet.Settle();
    EXPECT_EQ(paid, 1);

    // Many more paying letters later, before any upload has carried them, the same claim comes once more.
    for (int letter = 0; letter < 140; ++letter) {
        tablet.game->Outbox().Post(Paying, "grant", "/function/submit_score",
                                   ScoreOf("grant", 1, tablet.Client().UserId()));
    }
    tablet.Settle();
    EXPECT_EQ(Total("grant"), "140");
    tablet.game->Outbox().Adopt(lost);
    EXPECT_EQ(tablet.game->Outbox().Waiting().size(), 0U);
    tablet.Settle();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Total("top-1"), "10");
}

TEST_F(OutboxTest, ALetterKeptInMemoryNeverReachesTheFileAndIsForgottenByAKill) {
    const Json secret{{"p_leaderboard_id", "top-1"}, {"p_score", 1},        {"p_score_time", "01/07/2030 09:00:00"},
                      {"p_update_type", "sum"},      {"p_user_data", "{}"}, {"p_user_id", sam.Client().UserId()}};
    const auto post = [&] {
        return sam.game->Outbox().Post(Paying, "top-1", "/function/submit_score", secret, {{"board", "memory"}},
                                       Outbox::Posting::Append, Outbox::Keeping::Memory);
    };
    sam.network.Spoil(driver::LocalTransport::Fault::Lose, "submit_score");
    post();
    Add("top-1", 10);
    sam.Wait(1s);
    EXPECT_EQ(sam.game->Outbox().Waiting().size(), 2U);
    const std::string file = sam.game->SaveFile().LoadData()->Outbox;
    EXPECT_THAT(file, testing::HasSubstr(R"(\"p_score\":10)"));
    EXPECT_THAT(file, testing::Not(testing::HasSubstr("memory")));
    sam.Settle();
    // In a lane, the letters in the save go first.
    EXPECT_EQ(answers, (std::vector<std::string>{"top-1 ok", "memory ok"}));
    EXPECT_EQ(Total("top-1"), "11");

    sam.network.Spoil(driver::LocalTransport::Fault::Drop, "submit_score");
    post();
    Kill();
    sam.Settle();
    EXPECT_EQ(Total("top-1"), "11");
    EXPECT_EQ(answers, std::vector<std::string>{});
}

}  // namespace
}  // namespace game
