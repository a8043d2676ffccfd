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
                       from unnest(array['top-1', 'top-2', 'grant', 'record', 'stay']) as board)");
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
    EXPECT_EQ(sam.game->Save().Outbox.Text(), "");
    EXPECT_EQ(sam.game->SaveFile().LoadData()->Outbox.Text(), "");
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
    EXPECT_EQ(sam.game->SaveFile().LoadData().value_or(MainSaveData()).Outbox.Text(), "");
}

TEST_F(OutboxTest, AGivenUpSaveSendsWhatTheAccountKeepsAndTakesNothingIn) {
    sam.network.Spoil(driver::LocalTransport::Fault::Drop, "submit_score", 100);
    Add("stay", 10);
    Add("record", 10, "", Record);
    Add("grant", 10, "", Paying);
    // As a device that has lost its account does.
    sam.game->Outbox().GiveUp();
    sam.game->SaveFile().DeleteSave();
    sam.network.ClearFaults();
    sam.Wait(30s);
    EXPECT_EQ(Total("record"), "10");
    EXPECT_EQ(Total("grant"), "10");
    EXPECT_EQ(Total("stay"), "0");
    // A record is read as anywhere; what pays is for the save that plays the account on, not for this one.
    EXPECT_EQ(answers, std::vector<std::string>{"record ok"});
    // The letter that only this save reads waits with it, and no answer was written into a file.
    EXPECT_EQ(sam.game->Outbox().Waiting().size(), 1U);
    EXPECT_FALSE(sam.game->SaveFile().LoadData().has_value());
}

/// The account's other device.
struct TakeOverTest : OutboxTest {
    /// Signs the tablet in, with a save that the server stored: its cursor, and the letters that waited in it.
    void PlayOn(int64_t cursor, const std::vector<Outbox::Letter>& waiting = {}) {
        SignIn(tablet);
        if (HasFatalFailure()) return;
        tablet.game->Save().LedgerCursor = cursor;
        SavedLetters.Put(tablet.game->Save(), waiting);
    }
    /// The phone plays the account again, from the save that the tablet keeps.
    void PhonePlaysAgain() {
        Dying();
        sam.Restart();
        ASSERT_TRUE(sam.SignIn());
        sam.game->Save() = tablet.game->Save();
        Opening();
        sam.game->Outbox().Open();
    }

    Player tablet{backend, sam.phone.secret};
};

TEST_F(TakeOverTest, WhatAGivenUpSaveWasPaidOrMayHaveBeenIsPaidOnceWhereTheAccountPlaysOn) {
    using enum driver::LocalTransport::Fault;
    // Paid before an upload that the server stored.
    Add("top-1", 1, "", Paying);
    sam.Settle();
    const int64_t stored = sam.game->Save().LedgerCursor;
    // Paid after it, and kept through a kill; carried out with the answer lost; and not arrived when the save is given
    // up, so that it goes from the phone afterwards.
    Add("top-1", 10, "", Paying);
    sam.Settle();
    Kill();
    sam.network.Spoil(Lose, "submit_score", 1);
    sam.network.Spoil(Drop, "submit_score", 100);
    const std::string lostAnswer = Add("top-2", 100, "", Paying);
    Add("grant", 1000, "", Paying);
    sam.Wait(1s);
    EXPECT_EQ(Total("top-2"), "100");
    const std::vector<Outbox::Letter> waiting = sam.game->Outbox().Waiting();
    sam.game->Outbox().GiveUp();

    // The tablet plays on from a save that was stored while the letter whose answer was lost waited.
    PlayOn(stored, {*std::ranges::find(waiting, lostAnswer, &Outbox::Letter::Id)});
    if (HasFatalFailure()) return;
    std::vector<std::string> paid;
    const auto pay = [&](const Outbox::Letter& letter, const Outbox::Answer& answer) {
        paid.push_back(letter.Lane + (answer.Ok() ? " ok" : " refused"));
    };
    Outbox::Subscription tablets = tablet.game->Outbox().Read(Paying, pay);
    tablet.game->Outbox().Open();
    tablet.Settle();
    sam.network.ClearFaults();
    // The grant reaches the server from the phone, and the tablet's next reading of the ledger brings it.
    sam.Wait(30s);
    EXPECT_EQ(Total("grant"), "1000");
    tablet.Wait(70s);
    tablet.Settle();
    std::ranges::sort(paid);
    EXPECT_EQ(paid, (std::vector<std::string>{"grant ok", "top-1 ok", "top-2 ok"}));
    EXPECT_EQ(Total("top-1"), "11");
    EXPECT_EQ(Total("top-2"), "100");
    EXPECT_EQ(Total("grant"), "1000");
    // The given-up save took nothing after it was given up.
    EXPECT_EQ(answers, std::vector<std::string>{});

    // Started again from its file, the tablet is paid nothing again.
    paid.clear();
    tablets = {};
    tablet.Restart();
    ASSERT_TRUE(tablet.SignIn());
    tablet.game->Save() = *tablet.game->SaveFile().LoadData();
    const Outbox::Subscription again = tablet.game->Outbox().Read(Paying, pay);
    tablet.game->Outbox().Open();
    tablet.Wait(70s);
    EXPECT_EQ(paid, std::vector<std::string>{});
}

TEST_F(TakeOverTest, WhatAGivenUpSavePaidForALetterIsPaidOnceWhereTheAccountPlaysOn) {
    using enum driver::LocalTransport::Fault;
    // A letter whose cost leaves the save at its post, through the same charge as another save's letter, and comes
    // back on a refusal.
    std::vector<std::string> costs;
    const Outbox::Subscription phones = sam.game->Outbox().Read(
        Costing,
        [&](const Outbox::Letter& letter, const Outbox::Answer& answer) {
            if (!answer.Ok()) costs.push_back("back " + letter.Lane);
        },
        [&](const Outbox::Letter& letter) { costs.push_back("charged " + letter.Lane); });
    const int64_t stored = sam.game->Save().LedgerCursor;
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
    sam.Settle();
    EXPECT_EQ(costs, (std::vector<std::string>{"charged top-1", "charged top-2", "charged grant", "back grant"}));
    costs.clear();
    sam.game->Outbox().GiveUp();
    sam.Wait(10s);
    EXPECT_EQ(costs, std::vector<std::string>{});

    // The device that plays on pays for what the server carried out, once, and for nothing that it refused.
    PlayOn(stored);
    if (HasFatalFailure()) return;
    std::vector<std::string> charged;
    const auto read = [&](const Outbox::Letter& letter, const Outbox::Answer& answer) {
        if (!answer.Ok()) charged.push_back("back " + letter.Lane);
    };
    const auto charge = [&](const Outbox::Letter& letter) { charged.push_back("charged " + letter.Lane); };
    Outbox::Subscription tablets = tablet.game->Outbox().Read(Costing, read, charge);
    tablet.game->Outbox().Open();
    tablet.Wait(5s);
    tablet.Settle();
    std::ranges::sort(charged);
    EXPECT_EQ(charged, (std::vector<std::string>{"charged top-1", "charged top-2"}));
    EXPECT_EQ(Total("top-1"), "10");
    EXPECT_EQ(Total("top-2"), "100");

    // A letter that the tablet posts itself is paid for at its post, and is not charged again at its answer.
    charged.clear();
    tablet.game->Outbox().Post(Costing, "top-1", "/function/submit_score",
                               ScoreOf("top-1", 1, tablet.Client().UserId()));
    EXPECT_EQ(charged, std::vector<std::string>{"charged top-1"});
    charged.clear();
    tablet.Settle();
    EXPECT_EQ(charged, std::vector<std::string>{});

    // Nor is anything charged again after a restart, from the file.
    tablets = {};
    tablet.Restart();
    ASSERT_TRUE(tablet.SignIn());
    tablet.game->Save() = *tablet.game->SaveFile().LoadData();
    const Outbox::Subscription again = tablet.game->Outbox().Read(Costing, read, charge);
    tablet.game->Outbox().Open();
    tablet.Wait(70s);
    EXPECT_EQ(charged, std::vector<std::string>{});
}

TEST_F(TakeOverTest, ALetterTakenBackFromAGivenUpSaveIsNotTakenAgainWhereTheLedgerBroughtIt) {
    // The phone's claim is carried out with its answer lost, and the phone, given up, is killed before it hears more.
    sam.network.Spoil(driver::LocalTransport::Fault::Lose, "submit_score", 1);
    sam.network.Spoil(driver::LocalTransport::Fault::Drop, "submit_score", 100);
    const int64_t stored = sam.game->Save().LedgerCursor;
    Add("top-1", 10, "", Paying);
    sam.Wait(1s);
    sam.game->Outbox().GiveUp();
    sam.game->SaveFile().DeleteSave();
    Dying();
    sam.Restart();

    // The tablet takes it in from the ledger and is paid.
    PlayOn(stored);
    if (HasFatalFailure()) return;
    int paid = 0;
    const auto pay = [&](const Outbox::Letter& letter, const Outbox::Answer&) { paid += letter.Lane == "top-1"; };
    Outbox::Subscription tablets = tablet.game->Outbox().Read(Paying, pay);
    tablet.game->Outbox().Open();
    tablet.Wait(5s);
    tablet.Settle();
    EXPECT_EQ(paid, 1);

    // Much later the phone plays the account again, from the tablet's save, and takes the claim back from the file
    // that outlasted its save: the server answers it as the entry that the save has taken in already.
    for (int letter = 0; letter < 20; ++letter) {
        tablet.game->Outbox().Post(Paying, "grant", "/function/submit_score",
                                   ScoreOf("grant", 1, tablet.Client().UserId()));
    }
    tablet.Settle();
    tablets = {};
    sam.network.ClearFaults();
    PhonePlaysAgain();
    const Outbox::Subscription phones = sam.game->Outbox().Read(Paying, pay);
    EXPECT_EQ(sam.game->Outbox().Waiting().size(), 1U);
    sam.Settle();
    sam.Wait(5s);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Total("top-1"), "10");
}

TEST_F(TakeOverTest, WhatTheLedgerBroughtAGivenUpSaveIsLeftToTheLedger) {
    // Paid, and taken in by a save that the server stores.
    const int64_t before = sam.game->Save().LedgerCursor;
    Add("top-1", 10, "", Paying);
    sam.Settle();
    ASSERT_EQ(answers, std::vector<std::string>{"top-1 ok"});
    const MainSaveData stored = sam.game->Save();

    // An older copy of the file starts: the ledger brings the claim before its reader has come, and the save is given
    // up while the claim waits for it.
    Dying();
    sam.Restart();
    ASSERT_TRUE(sam.SignIn());
    sam.game->Save() = stored;
    sam.game->Save().LedgerCursor = before;
    sam.game->Outbox().Open();
    sam.Wait(5s);
    ASSERT_EQ(sam.game->Outbox().Waiting().size(), 1U);
    EXPECT_TRUE(sam.game->Outbox().Waiting().front().Answered);
    sam.game->Outbox().GiveUp();
    sam.game->SaveFile().DeleteSave();
    sam.Wait(5s);
    // Nothing is left to send, and nothing waits for a reader that a given-up save never has.
    EXPECT_TRUE(sam.game->Outbox().Waiting().empty());

    // Played here again, from the save that the server stored, which holds the claim: it is paid no second time.
    Dying();
    sam.Restart();
    ASSERT_TRUE(sam.SignIn());
    sam.game->Save() = stored;
    Opening();
    sam.game->Outbox().Open();
    sam.Wait(70s);
    EXPECT_EQ(answers, std::vector<std::string>{});
    EXPECT_TRUE(sam.game->Outbox().Waiting().empty());
    EXPECT_EQ(Total("top-1"), "10");
}

TEST_F(TakeOverTest, AGivenUpSaveSendsARecordOnceWhereverTheLedgerHasGone) {
    sam.network.Spoil(driver::LocalTransport::Fault::Drop, "submit_score", 100);
    const std::string id = Add("record", 10, "", Record);
    sam.Wait(1s);
    sam.game->Outbox().GiveUp();
    // The account plays on elsewhere, and its ledger goes on past this save's cursor, which stays where it was.
    PlayOn(sam.game->Save().LedgerCursor);
    if (HasFatalFailure()) return;
    const Outbox::Subscription tablets = tablet.game->Outbox().Read(Record, [](const auto&, const auto&) {});
    tablet.game->Outbox().Open();
    tablet.game->Outbox().Post(Record, "grant", "/function/submit_score",
                               ScoreOf("grant", 1, tablet.Client().UserId()));
    tablet.Settle();

    sam.network.ClearFaults();
    sam.Wait(30s);
    EXPECT_EQ(Total("record"), "10");
    EXPECT_EQ(std::ranges::count_if(sam.network.sent,
                                    [&](const auto& sent) { return sent.requestId == id && sent.status != 0; }),
              1);
    EXPECT_TRUE(sam.game->Outbox().Waiting().empty());
}

TEST_F(TakeOverTest, AnotherSavesLetterIsReadOrPassedOverAsItsKindIsDeclared) {
    // Kinds that take nothing that pays or costs into the save: one that a save must learn of, one whose own newer
    // post stands for it, and a record.
    constexpr auto Learnt = "referralCode";
    constexpr auto Standing = "opening";
    const std::array kinds{Learnt, Standing, Record};
    const auto skip = [](const Outbox::Letter&, const Outbox::Answer&) {};
    const Outbox::Subscription learnt = sam.game->Outbox().Read(Learnt, skip);
    const Outbox::Subscription standing = sam.game->Outbox().Read(Standing, skip);
    const int64_t stored = sam.game->Save().LedgerCursor;
    for (const char* kind : kinds) Add(kind == Learnt ? "top-1" : "top-2", 10, "", kind);
    // Refused, it carried nothing out.
    Add("grant", 1, "someone-else", Learnt);
    sam.Settle();
    sam.game->Outbox().GiveUp();

    PlayOn(stored);
    if (HasFatalFailure()) return;
    std::vector<std::string> read;
    std::vector<Outbox::Subscription> readers;
    for (const char* kind : kinds) {
        readers.push_back(tablet.game->Outbox().Read(kind, [&, kind](const Outbox::Letter& letter, const auto&) {
            read.push_back(fmt::format("{} {}", kind, letter.Note["board"].As<std::string>()));
        }));
    }
    tablet.game->Outbox().Open();
    tablet.Wait(5s);
    tablet.Settle();
    EXPECT_EQ(read, std::vector<std::string>{"referralCode top-1"});
    EXPECT_EQ(tablet.game->Save().LedgerCursor, stored + 4);
    EXPECT_TRUE(tablet.game->Outbox().Waiting().empty());
}

TEST_F(TakeOverTest, AnAuditorHearsEachReadingAndEachPostAroundAllThatItMoves) {
    // Another save's letter that costs, and a record, which the save that did not post it passes over.
    const auto skip = [](const Outbox::Letter&, const Outbox::Answer&) {};
    const Outbox::Subscription phones = sam.game->Outbox().Read(Costing, skip, [](const Outbox::Letter&) {});
    const int64_t stored = sam.game->Save().LedgerCursor;
    Add("top-1", 10, "", Costing);
    Add("top-2", 10, "", Record);
    sam.Settle();
    sam.game->Outbox().GiveUp();

    PlayOn(stored);
    if (HasFatalFailure()) return;
    std::map<std::string, std::vector<std::string>> heard;
    tablet.game->Outbox().SetAuditor([&](const Outbox::Letter& letter, const Outbox::Answer&, Outbox::Audit audit) {
        constexpr std::array names{"reading", "read", "passed over", "posting", "posted"};
        heard[letter.Lane].emplace_back(names.at(static_cast<size_t>(audit)));
    });
    Outbox::Subscription costs = tablet.game->Outbox().Read(
        Costing, [&](const Outbox::Letter& letter, const auto&) { heard[letter.Lane].emplace_back("reader"); },
        [&](const Outbox::Letter& letter) { heard[letter.Lane].emplace_back("charge"); });
    const Outbox::Subscription records = tablet.game->Outbox().Read(Record, skip);
    tablet.game->Outbox().Open();
    tablet.Wait(5s);
    tablet.Settle();
    // The cost that the letter brings is inside what the auditor hears, so that it can tell what the reading moved.
    EXPECT_EQ(heard["top-1"], (std::vector<std::string>{"reading", "charge", "reader", "read"}));
    EXPECT_EQ(heard["top-2"], (std::vector<std::string>{"reading", "passed over"}));

    // Its own letter that costs is charged at its post, and another kind's post may move something by an effect of
    // its own: each is heard around what it moves, which is in the save before the letter is written with it.
    heard.clear();
    Outbox& outbox = tablet.game->Outbox();
    const auto post = [&](const char* kind, const std::string& board, Outbox::Effect effect = {}) {
        return outbox.Post(kind, board, "/function/submit_score", ScoreOf(board, 1, tablet.Client().UserId()), Json(),
                           Outbox::Posting::Append, Outbox::Keeping::Save, std::move(effect));
    };
    const auto written = [&](const Outbox::Letter& letter) {
        return std::ranges::any_of(outbox.Waiting(), [&](const auto& waiting) { return waiting.Id == letter.Id; });
    };
    post(Costing, "top-1");
    post(Record, "top-2", [&](const Outbox::Letter& letter) {
        heard[letter.Lane].emplace_back(written(letter) ? "effect after the write" : "effect");
    });
    EXPECT_EQ(heard["top-1"], (std::vector<std::string>{"posting", "charge", "posted"}));
    EXPECT_EQ(heard["top-2"], (std::vector<std::string>{"posting", "effect", "posted"}));
    // A cost is said once, by the kind's charge: a post that brings its own, or that finds no reader to charge it, is
    // refused before anything moves.
    heard.clear();
    EXPECT_THROW(post(Costing, "top-1", [&](const Outbox::Letter&) { heard["top-1"].emplace_back("effect"); }),
                 std::logic_error);
    costs = {};
    EXPECT_THROW(post(Costing, "top-1"), std::logic_error);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TakeOverTest, AReaderThatPostsIntoItsLaneReadsALetterOfTheLedgerOnce) {
    const int64_t stored = sam.game->Save().LedgerCursor;
    Add("top-1", 10, "", Paying);
    sam.Settle();
    sam.game->Outbox().GiveUp();

    // As a team's step posts its news: read as the lane's task begins, before the outbox keeps the task.
    PlayOn(stored);
    if (HasFatalFailure()) return;
    int paid = 0;
    Outbox& outbox = tablet.game->Outbox();
    const Outbox::Subscription tablets = outbox.Read(Paying, [&](const Outbox::Letter& letter, const auto&) {
        if (++paid > 1) return;
        outbox.Post(IntoSave, letter.Lane, "/function/submit_score", ScoreOf("top-2", 1, tablet.Client().UserId()));
    });
    const Outbox::Subscription news = outbox.Read(IntoSave, [](const auto&, const auto&) {});
    outbox.Open();
    tablet.Wait(5s);
    tablet.Settle();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Total("top-2"), "1");
}

TEST_F(TakeOverTest, WhatTheLedgerBringsIsReadInTheAccountsOrderWhicheverLaneRunsFirst) {
    // Settled one after the other, in two lanes: what a lane by lane reading, or one that takes turns, would reorder.
    const std::vector<std::pair<const char*, int>> settled{{Paying, 1},  {Paying, 2},  {Costing, 3}, {Paying, 4},
                                                           {Costing, 5}, {Costing, 6}, {Paying, 7}};
    const int64_t stored = sam.game->Save().LedgerCursor;
    const Outbox::Subscription phones = sam.game->Outbox().Read(
        Costing, [](const auto&, const auto&) {}, [](const auto&) {});
    for (const auto& [kind, score] : settled) {
        Add(kind == Paying ? "top-1" : "top-2", score, "", kind);
        sam.Settle();
    }
    sam.game->Outbox().GiveUp();

    PlayOn(stored);
    if (HasFatalFailure()) return;
    std::vector<std::string> order;
    const auto note = [&](const std::string& what, const Outbox::Letter& letter) {
        order.push_back(fmt::format("{} {}", what, Json::Parse(letter.Body)["p_score"].As<int>()));
    };
    const Outbox::Subscription pays =
        tablet.game->Outbox().Read(Paying, [&](const Outbox::Letter& letter, const auto&) { note("paid", letter); });
    Outbox::Subscription costs = tablet.game->Outbox().Read(
        Costing, [&](const Outbox::Letter& letter, const auto&) { note("read", letter); },
        [&](const Outbox::Letter& letter) { note("charged", letter); });
    tablet.game->Outbox().Open();
    tablet.Wait(5s);
    tablet.Settle();
    EXPECT_EQ(order, (std::vector<std::string>{"paid 1", "paid 2", "charged 3", "read 3", "paid 4", "charged 5",
                                               "read 5", "charged 6", "read 6", "paid 7"}));
    EXPECT_EQ(tablet.game->Save().LedgerCursor, stored + std::ssize(settled));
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
    const std::string file = sam.game->SaveFile().LoadData()->Outbox.Text();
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
