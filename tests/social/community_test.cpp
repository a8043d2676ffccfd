/*
 * Checks the social features at two depths. Hearts, invitations and rating pages are plain rules
 * tried on texts and tables. Friendships and messages run between two signed-in players on one
 * local backend, where a change made by one is read back through the other. Changes that cannot be
 * sent wait in the sender's outbox, so the order in which they leave matters.
 */
#include "game/slot/server_clock.h"
#include "game/social/friends/friendship_manager.h"
#include "game/social/friends/hearts.h"
#include "game/social/messages/push_event_manager.h"
#include "game/social/outreach/invitations.h"
#include "tests/core/player.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The last two fields are the flags, so an id may itself contain a hyphen, as 0f-9c does. The
// first row of an id wins, and a flag that is no number reads as 0.
TEST(Hearts, TheListDropsBrokenRowsAndRepeats) {
    EXPECT_EQ(HeartList("ann-0-1*ann-1-0*xy*bob-x-1*0f-9c-1-0*").ToString(), "ann-0-1*bob-0-1*0f-9c-1-0*");
}

TEST(Hearts, AHeartIsCollectedOnceAndOutlastsTheDay) {
    HeartList hearts("0f-9c-1-1*bob-1-0*");
    EXPECT_FALSE(hearts.AnyToSend());
    // The reset clears the first flag, so hearts can be sent again, but keeps the second, which
    // marks a heart waiting to be collected.
    hearts.ResetDayProcess();
    EXPECT_TRUE(hearts.AnyToSend());
    EXPECT_TRUE(hearts.Collect("0f-9c"));
    for (const char* id : {"0f-9c", "bob", "stranger"}) EXPECT_FALSE(hearts.Collect(id)) << id;
    EXPECT_FALSE(hearts.AnyWaiting());
}

// Step sizes add up, and the ladder starts over after 60. A total of 95 leaves 35 for the second
// round; the steps of 10 and 20 use 30 of it, so 5 count towards the step of 30.
TEST(Hearts, TheLadderPaysEachStepThatIsFinished) {
    const HeartLadder ladder("10-2-1000\n20-3-5\n30-1-100 \n", {2, 1.5F}, 5);
    for (const auto& [total, step, progress] : {std::tuple(0, 10, 0), {10, 20, 0}, {25, 20, 15}, {95, 30, 5}}) {
        EXPECT_EQ(ladder.ProcessCheckPoint(total).step.ChekPoint, step) << total;
        EXPECT_EQ(ladder.ProcessCheckPoint(total).progress, progress) << total;
    }
    EXPECT_THAT(ladder.Earned(25, 4), IsEmpty());
    // Adding 21 to 9 reaches 30, which finishes the steps of 10 and 20 together, so both pay. The
    // coins are 1000 times 1.5 squared.
    EXPECT_EQ(ladder.Earned(9, 21), (std::vector<Reward>{{RewardKind::Coin, 2250}, {RewardKind::Token, 1}}));
}

// A default step has a count of 0 and stands here for no step: nothing is reached at 0 uses, and
// nothing follows once 5 is reached.
TEST(Invitations, TheLastThresholdIsReachedToo) {
    const ReferralStep ladder[] = {{1, 10}, {3, 20}, {5, 30}};
    for (const auto& [uses, reached, next] : {std::tuple(0, 0, 1), {2, 1, 3}, {4, 3, 5}, {5, 5, 0}, {9, 5, 0}}) {
        const ReferralStanding standing = StandingOn(ladder, uses);
        EXPECT_EQ(standing.reached.value_or(ReferralStep()).count, reached) << uses;
        EXPECT_EQ(standing.next.value_or(ReferralStep()).count, next) << uses;
    }
}

TEST(Invitations, EachChannelIsRatedInItsStore) {
    const Settings settings{.packageId = "app", .pages = {"bazaar/", "myket/", "play/", "links"}};
    for (const auto& [store, web, android] : {std::tuple(0, "", ""),
                                              {1, "bazaar/app", "bazaar://details?id=app"},
                                              {2, "myket/app", "myket://comment?id=app"},
                                              {4, "play/app", "market://details?id=app"}}) {
        EXPECT_EQ(RatingPage(settings, store, false), web);
        EXPECT_EQ(RatingPage(settings, store, true), android);
    }
}

/// A signed-in player with the services that no screen leads to.
struct Member : Player {
    // The base class and the members below are built before this body runs. The id is read after
    // signing in, since it comes from the signed-in client.
    Member(driver::LocalBackend& backend, std::string secret) : Player(backend, std::move(secret)) {
        hub.Add<ServerClock>();
        SignIn();
        id = Client().UserId();
        game->Outbox().Open();
    }

    // Starts the task on the hub and moves the game on in steps of 50 ms until it ends, so a task
    // that never ends would hang the test.
    void Run(engine::Task<> task) {
        const engine::TaskHandle running = hub.Start(std::move(task));
        while (running.Running()) Wait(50ms);
    }
    // The status is seen from this player's side, and the two sides can differ, as they do under a
    // block.
    std::string StatusOf(const Member& other) { return Await(friends.GetFriendshipStatus(other.id)); }

    std::string id;
    engine::Scene scene{runtime};
    slotManager& hub = scene.Add<slotManager>(scene, *game);
    FriendshipManager& friends = hub.Add<FriendshipManager>();
    PushEventManager& messages = hub.Add<PushEventManager>();
};

// The backend is declared first because both players are built on it, and it outlives them.
// Different secrets give them separate accounts.
struct Community : testing::Test {
    driver::LocalBackend backend{harness::Template::Bare};
    Member ann{backend, "the-long-random-secret-of-ann-s-device"};
    Member bob{backend, "the-long-random-secret-of-bob-s-device"};
};

// Bob's own request to Ann works as his acceptance. Ann's late cancellation must not undo the
// friendship, while a removal by one side ends it for both.
TEST_F(Community, ARequestThatIsReturnedMakesFriends) {
    ann.game->Save().VillageName = "Ann";
    ann.Run(ann.friends.SendFriendRequest(bob.id));
    ann.Run(ann.friends.SendFriendRequest(bob.id));
    EXPECT_EQ(ann.Await(ann.friends.GetSentFriendRequests()).at(0).TargetId, bob.id);
    EXPECT_THAT(bob.Await(bob.friends.GetIncomingFriendRequests()).at(0).RequesterData, HasSubstr("Ann"));
    EXPECT_EQ(bob.Await(bob.friends.GetAllFriendships()).at(0).Status, "pending");
    EXPECT_THAT(ann.Await(ann.friends.GetFriendsList()), IsEmpty());

    bob.Run(bob.friends.SendFriendRequest(ann.id));
    ann.Run(ann.friends.CancelFriendRequest(bob.id));
    EXPECT_EQ(ann.Await(ann.friends.GetFriendsList()).at(0).FriendId, bob.id);
    bob.Run(bob.friends.RemoveFriend(ann.id));
    EXPECT_EQ(ann.StatusOf(bob), "none");
}

// Ann sees no relation instead of the block, and neither her unblocking nor a new request changes
// Bob's side. Once Bob lifts the block, her next request is pending again.
TEST_F(Community, OnlyTheBlockerLiftsABlock) {
    ann.Run(ann.friends.SendFriendRequest(bob.id));
    bob.Run(bob.friends.BlockUser(ann.id));
    ann.Run(ann.friends.UnblockUser(bob.id));
    ann.Run(ann.friends.SendFriendRequest(bob.id));
    EXPECT_EQ(ann.StatusOf(bob), "none");
    EXPECT_EQ(bob.StatusOf(ann), "blocked");

    bob.Run(bob.friends.UnblockUser(ann.id));
    ann.Run(ann.friends.SendFriendRequest(bob.id));
    EXPECT_EQ(bob.StatusOf(ann), "pending");
}

TEST_F(Community, ChangesThatCouldNotLeaveGoLaterInTheirOrder) {
    // Three lost calls match the three changes below, so all of them stay in the outbox. Only the
    // order of request, cancellation and request ends as pending; with the cancellation last,
    // nothing would be left.
    ann.network.Spoil(driver::LocalTransport::Fault::Drop, "friendships_", 3);
    ann.Run(ann.friends.SendFriendRequest(bob.id));
    ann.Run(ann.friends.CancelFriendRequest(bob.id));
    ann.Run(ann.friends.SendFriendRequest(bob.id));
    EXPECT_EQ(ann.game->Outbox().Waiting().size(), 3U);
    ann.Settle();
    EXPECT_EQ(bob.StatusOf(ann), "pending");
}

TEST_F(Community, ADirectMessageReachesOnlyItsReceiver) {
    // Ann subscribes too, so the missing line in her log shows that the message was not delivered
    // to her, and not merely that she was not listening.
    for (Member* member : {&ann, &bob}) member->Run(member->messages.InitializeAndSubscribeToMessages());
    ann.Run(ann.messages.SendUserMessage(bob.id, "Bob", "12-3"));
    for (Member* member : {&ann, &bob}) member->Wait(2s);
    EXPECT_THAT(bob.log, HasSubstr("New user message : test message"));
    EXPECT_THAT(ann.log, testing::Not(HasSubstr("New user message")));
}

}  // namespace
}  // namespace game
