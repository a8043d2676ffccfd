#include "tools/soak/book.h"

#include <gtest/gtest.h>

#include "game/core/dates.h"
#include "game/core/save/main_save_data.h"

namespace soak {
namespace {

/// A player past the opening, as the scenarios' veteran is.
constexpr std::array veteran{"save CurrentSpineCount=200 AttackCount=5 RaidCount=5 threeDiceItemDice=5",
                             "save CurrentCoin=1000000 CurrentElixir=500 CurrentStar=1 RateCount=1"};

struct BookTest : testing::Test {
    BookTest() {
        recorder.afterEach = [this] { book.Watch(); };
        for (const char* line : veteran) recorder.Do("{}", line);
        recorder.Do("start");
        recorder.Do("dismiss");
        // Past the recount after the start, the player comes back to the game, which sends the star total.
        recorder.Do("wait 8s");
        SendStars();
        recorder.Do("await sql \"select count(*) from leaderboard_scores where user_id = $me\" == 1");
    }
    void SendStars() {
        recorder.Do("focus off");
        recorder.Do("focus on");
        recorder.Do("wait 3s");
    }
    /// The player's scores on every board.
    std::string Boards() {
        return recorder.world.backend.Sql(fmt::format(
            "select coalesce(string_agg(leaderboard_id || '=' || score, ' ' order by leaderboard_id), 'none') from "
            "leaderboard_scores where user_id = '{}'",
            recorder.world.Current().Save().uId));
    }

    Recorder recorder{{}};
    Book book{recorder};
};

TEST_F(BookTest, OwesNoLastScoreThatASaveGivenUpToATakeOverKept) {
    const std::string before = Boards();
    // The next star score never arrives, and then another device opens the account.
    recorder.Do("fault drop submit_score 1000");
    recorder.Do("save CurrentStar=77");
    SendStars();
    recorder.Do("sql \"insert into \\\"OpenGameData\\\" (userid, deviceid) values ($me, 'other')\"");
    recorder.Do("await limitedPanel.shown == true within 61s");
    recorder.Do("fault none");
    recorder.Do("wait 60s");

    // The board keeps the score that it had, as the rules say, and so does the book.
    EXPECT_EQ(Boards(), before);
    EXPECT_NO_THROW(book.CheckScores());
    EXPECT_EQ(book.Scores(), 2);
}

TEST_F(BookTest, StillOwesALastScoreThatTheGameSendsAgain) {
    recorder.Do("fault drop submit_score 1000");
    recorder.Do("save CurrentStar=77");
    SendStars();
    // While it cannot arrive, the book finds it missing.
    EXPECT_THROW(book.CheckScores(), drive::Failure);
    EXPECT_EQ(book.Scores(), 2);
    recorder.Do("fault none");
    recorder.Do("wait 60s");
    EXPECT_NO_THROW(book.CheckScores());
}

TEST_F(BookTest, BooksEachClaimOfCreditOnceOnBothSides) {
    recorder.Do("quit");
    recorder.Do("language fa");
    recorder.Do("save VillageNumber=4 VillageNumberGift=4");
    recorder.Do("sql \"select seed.end_league('League')\"");
    recorder.Do("start");
    recorder.Do("sql \"select seed.place_in_league('League', $me, 12)\"");
    recorder.Do("dismiss");
    recorder.Do("tap LeagueManager.iconButton");
    recorder.Do("tap LeagueManager.rulesButton");
    recorder.Do("tap LeagueManager.boardButton");
    // Its answer is lost, and the claim sent again under its id.
    recorder.Do("fault lose claim_prize");
    recorder.Do("tap LeagueManager.board.meLead.setDataButton");
    recorder.Do("tap WinnerDataManager.chargeButton");
    recorder.Do("tap getChargePanel.close");
    recorder.Do("await save.Outbox == \"\" within 1m");
    recorder.Do("expect sql \"select count(*) from \\\"WinnerData\\\" where requestcharge = 'chargeGet'\" == 1");
    EXPECT_NO_THROW(book.CheckGoods());
    EXPECT_NO_THROW(book.CheckClaims());

    // A claim of credit on the server that the game never paid is found.
    recorder.Do(
        "sql \"insert into \\\"WinnerData\\\" (userid, requestcharge, rank, rewardamount, leaguetype, leaguenumber) "
        "values ($me, 'chargeGet', 1, 500, 'SkyLeague', 3)\"");
    EXPECT_THROW(book.CheckClaims(), drive::Failure);
}

/// A mate's gift of elixir waits in the player's inbox, which is open.
struct GiftBookTest : BookTest {
    GiftBookTest() {
        recorder.Do(
            "sql \"insert into party_gifts (senderid, senderdata, getterid, donatetype, maindata, otherdata) values "
            "('mate', '{{}}', $me, 'Elixir', '300', 'elixirPack_01')\"");
        recorder.Do("dismiss");
        recorder.Do("tap MenuManager.menuButton");
        recorder.Do("tap MenuManager.gifts");
        recorder.Do("await GiftInbox.donateGiftItemList.count == 1");
    }
};

TEST_F(GiftBookTest, BooksATakeThatTheNextStartSettles) {
    // The take is carried out and the game dies before its answer, which the start then reads.
    recorder.Do("fault kill-lost donate_consume");
    recorder.Do("tap donateGiftItemList.0.takeButton");
    recorder.Do("wait 1s");
    recorder.Do("expect running == false");
    recorder.Do("start");
    recorder.Do("await save.Outbox == \"\" within 1m");

    EXPECT_EQ(book.GiftsTaken(), 1);
    EXPECT_NO_THROW(book.CheckGoods());
    EXPECT_NO_THROW(book.CheckGifts());
}

TEST_F(GiftBookTest, BooksTheBalanceOfElixirBeyondItsMaximum) {
    // Far above the village's maximum, a gift of elixir still adds all of it.
    recorder.Do("save CurrentElixir=5000");
    recorder.Do("tap donateGiftItemList.0.takeButton");
    recorder.Do("await save.Outbox == \"\" within 1m");
    EXPECT_EQ(book.GiftsTaken(), 1);
    EXPECT_NO_THROW(book.CheckGoods());
    EXPECT_NO_THROW(book.CheckGifts());

    // A gift that the server holds as taken, of which the game was never told, never reached the save.
    recorder.Do(
        "sql \"insert into party_gifts (senderid, senderdata, getterid, donatetype, maindata, donatestate, take_key) "
        "values ('mate', '{{}}', $me, 'Coin', '1000', 2, 'elsewhere')\"");
    EXPECT_THROW(book.CheckGifts(), drive::Failure);
}

TEST_F(BookTest, BooksEachRequestOfTheTeamOnceOnBothSides) {
    recorder.Do("quit");
    recorder.Do("save VillageNumber=5 VillageNumberGift=5 cardLeagueOpenPanel=10 cardLeagueOpenLead=1 countBrick=0");
    recorder.Do("start");
    recorder.Do("dismiss");
    recorder.Do("tap PartyManager.iconButton");
    recorder.Do("tap teamItemList.0.openButton");
    recorder.Do("tap buttonJoin");
    recorder.Do("await save.partyRole == member");
    // The answer is lost, and the request made again under its id.
    recorder.Do("fault lose party_chat_send_message");
    recorder.Do("tap TeamRequests.itemButton");
    recorder.Do("tap materials.1.pickButton");
    recorder.Do("tap TeamRequests.requestButton");
    recorder.Do("await save.Outbox == \"\" within 1m");
    EXPECT_NO_THROW(book.CheckRequests());

    // A row that the player's game never asked for is found, as a request made twice would be.
    recorder.Do(
        "sql \"insert into party_chat (party_id, user_id, role, message, event_type) select party_id, user_id, role, "
        "message, event_type from party_chat where user_id = $me\"");
    EXPECT_THROW(book.CheckRequests(), drive::Failure);
}

TEST_F(BookTest, CountsAPaymentThatTheLedgerBringsBackOnceItIsGranted) {
    recorder.Do("quit");
    recorder.Do("save VillageNumber=2 VillageNumberGift=2");
    recorder.Do("start");
    recorder.Do("dismiss");
    const auto pay = [this] {
        recorder.Do("dismiss");
        recorder.Do("tap coinPlusButton");
        recorder.Do("tap Shop.elixirPacks.0.buy");
        recorder.Do("try cashButton");
        recorder.Do("tap TestStore.payButton");
        recorder.Do("wait 2s");
        recorder.Do("try takeOnceButton");
        recorder.Do("await save.MultiplePurchaseState == 0");
        recorder.Do("await save.Outbox == \"\"");
        recorder.Do("tap Rewards.panel.close");
    };
    pay();
    recorder.Do("upload");
    // The second payment is granted and reported, and no upload carries it; then the copy from before it comes back.
    recorder.Do("keep-file before save");
    recorder.Do("fault drop user_saves 50");
    pay();
    recorder.Do("kill");
    recorder.Do("fault none");
    recorder.Do("restore-file before");
    // The store's first check of the run waits for the server's time, and the payment that the ledger booked with it;
    // the book counts it once it is granted.
    recorder.Do("fault delay get_server_time 2");
    recorder.Do("start");
    recorder.Do("await save.Outbox == \"\"");
    EXPECT_NO_THROW(book.CheckPayments());
    recorder.Do("expect save.BuyCount == 2");

    // A report that the save never made is found.
    recorder.Do(
        "sql \"insert into purchase_list (buyer_id, product_id, purchase_type, buy_number) values ($me, "
        "'elixirPack_01', 'Real', 3)\"");
    EXPECT_THROW(book.CheckPayments(), drive::Failure);
}

TEST_F(BookTest, TakesAMainSceneThatBeginsInPlaceForARunOfItsOwn) {
    // A score waits in the file for its answer, which is read once the file cannot be written; the server's clock is
    // then lost, and the player restarts the game in place, which loads the file, with the score still waiting, and
    // reads it again.
    recorder.Do("fault drop submit_score 1000");
    recorder.Do("save CurrentStar=77");
    SendStars();
    recorder.Do("unwritable save");
    recorder.Do("fault none");
    recorder.Do("await save.Outbox == \"\" within 1m");
    recorder.Do("fault drop get_server_time 1000");
    recorder.Do("focus off");
    recorder.Do("focus on");
    recorder.Do("await ServerClock.ConnetionErrorPanel.shown == true within 2m");
    recorder.Do("fault none");
    recorder.Do("tap ServerClock.restartButton");
    recorder.Do("unwritable off");
    recorder.Do("await save.Outbox == \"\" within 2m");
    recorder.Do("wait 30s");
    EXPECT_NO_THROW(book.CheckGoods());
    EXPECT_NO_THROW(book.CheckScores());
}

TEST_F(BookTest, OwesNoTurnOfTheDailyWheelThatWentWithItsFile) {
    recorder.Do("quit");
    recorder.Do("save VillageNumber=5 VillageNumberGift=5");
    recorder.Do("start");
    recorder.Do("dismiss");
    const auto turn = [this] {
        recorder.Do("tap dailySpinIcon");
        recorder.Do("wait 1s");
        recorder.Do("await dailySpinnerManager.rotButton.pressable == true");
        recorder.Do("tap dailySpinnerManager.rotButton");
        recorder.Do("wait 5s");
        recorder.Do("dismiss");
    };
    // The file is copied before the first turn, whose upload never arrives; then the copy comes back, and with it a
    // wheel that has never turned, and without the coins of that turn.
    recorder.Do("keep-file older save");
    recorder.Do("fault drop user_saves 100");
    turn();
    recorder.Do("expect save.TimeDailyGift != \"\"");
    recorder.Do("kill");
    recorder.Do("restore-file older");
    recorder.Do("fault none");
    recorder.Do("start");
    recorder.Do("dismiss");
    recorder.Do("expect save.TimeDailyGift == \"\"");
    turn();
    EXPECT_NO_THROW(book.CheckDailySpins());

    // A save that holds a second turn an hour after the last is found.
    game::MainSaveData& save = recorder.world.Current().Save();
    const auto next = game::DateTime::TryParse(save.TimeDailyGift);
    ASSERT_TRUE(next.has_value());
    save.TimeDailyGift = (*next + std::chrono::hours(1)).ToString();
    book.Watch();
    EXPECT_THROW(book.CheckDailySpins(), drive::Failure);
}

}  // namespace
}  // namespace soak
