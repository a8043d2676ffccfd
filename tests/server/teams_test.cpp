/*
 * Plays the team rules through the server's functions: seats, roles, chat, gifts and referrals.
 * The fixture's helpers wrap one server call each, mostly for team "t", and the tests combine
 * them, reading the tables through Sql to see what was really stored. Where players compete, Race
 * sends the calls together and Count tells how many of them won. Several helpers claim the role
 * "creator" whoever calls, so that a server that believed the claim would fail the tests. Steps
 * within a test build on each other, since they share one database and one clock.
 */
#include <fmt/core.h>

#include "tests/server/backend.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

/// Ann leads the team "t" and Bob is a member. It has three seats, and four from ten rubies on.
class Teams : public BackendTest {
protected:
    // Ann's seat is written directly, while Bob takes his by applying and being accepted. The
    // check is an EXPECT because a fatal assertion cannot stand in a constructor.
    Teams() {
        Sql("insert into configs (config_name, config_values12, config_values13) values ('teamConfig', '3-4', '10')");
        Found("t", ann);
        EXPECT_TRUE(Accept(ann, Apply(bob)).Ok());
    }

    // Founds a team by writing its two rows directly, without a server function, so a test can set
    // up a second team under a creator of its choice.
    void Found(const std::string& team, const Player& creator) {
        Sql(fmt::format("insert into parties (id, name, description, creator_id) values ('{}', 'Team', '', '{}')", team,
                        creator.id));
        Sql(fmt::format("insert into party_members (party_id, user_id, role) values ('{}', '{}', 'creator')", team,
                        creator.id));
    }
    /// Gives the request's id.
    int Apply(const Player& player, const std::string& team = "t") {
        Call(player, "party_request_join",
             {{"p_party_id", team},
              {"p_user_id", player.id},
              {"p_username", ""},
              {"p_party_name", ""},
              {"p_viplevel", 0},
              {"p_avatar_index", 0},
              {"p_score", 0}})
            .Value();
        // The newest id in the whole table is taken for this request's, so calls of Apply must
        // follow one another and never race.
        return std::stoi(Sql("select max(id) from party_join_requests"));
    }
    Reply Accept(const Player& officer, int request) {
        return Call(officer, "party_accept_join_request", {{"p_request_id", request}});
    }
    Reply ActOn(const Player& actor, const std::string& function, const Player& target) {
        return Call(actor, function, {{"p_party_id", "t"}, {"p_user_id", target.id}});
    }
    // The role "creator" is claimed for every player. RolesAreTheServersOwn lets Bob publish this
    // way and then expects him to be refused as a plain member.
    Reply Publish(const Player& player, int rubies) {
        return Call(player, "party_update_member_and_totals",
                    {{"p_user_id", player.id},
                     {"p_party_id", "t"},
                     {"p_username", ""},
                     {"p_party_name", ""},
                     {"p_role", "creator"},
                     {"p_score", 1},
                     {"p_ruby", rubies},
                     {"p_viplevel", 0},
                     {"p_avatar_index", 0}});
    }
    // The claimed role is again "creator", though Bob's message is read back as a "member" one.
    // The text "1" matters for a card_request, where it is the card asked for: a gift of card 1
    // passes and one of card 2 is refused.
    Reply Say(const Player& player, const std::string& type) {
        return Call(player, "party_chat_send_message",
                    {{"p_party_id", "t"},
                     {"p_user_id", player.id},
                     {"p_username", ""},
                     {"p_avatar_index", 0},
                     {"p_viplevel", 0},
                     {"p_role", "creator"},
                     {"p_message", "1"},
                     {"p_event_type", type},
                     {"p_created_at", ""},
                     {"p_reply_data", nullptr},
                     {"p_is_visible", true}});
    }
    Reply Read(const Player& player) {
        return Call(player, "party_chat_get_messages", {{"p_party_id", "t"}, {"p_limit_count", 50}});
    }
    // Gifts go from Ann to Bob. The defaults make a gift that the rules allow, so a test need give
    // only the key, and the same key again stores no second gift.
    Reply Send(const std::string& key, const std::string& type = "Coin", const std::string& amount = "5",
               const Json& other = "coinPack_01") {
        return Call(ann, "party_gift_send",
                    {{"p_sender_id", ann.id},
                     {"p_sender_data", ""},
                     {"p_getter_id", bob.id},
                     {"p_getter_name", ""},
                     {"p_donate_type", type},
                     {"p_main_data", amount},
                     {"p_other_data", other},
                     {"p_time_send", ""},
                     {"p_send_key", key}});
    }
    /// Ann answers the request under her errand's key.
    Json Answer(const Json& request, const std::string& key) {
        // The reply data is JSON as text, not an object, hence the dump. The code given back is
        // "000" when the answer is agreed to and "409" when another key has already answered.
        const std::string reply = Json{{"userId", ann.id}}.dump();
        return Call(ann, "party_chat_reply", {{"p_message_id", request}, {"p_reply_data", reply}, {"p_send_key", key}})
            .Value()["error_code"];
    }
    static int Count(const std::vector<Reply>& replies, bool (*counts)(const Reply&)) {
        return static_cast<int>(std::ranges::count_if(replies, counts));
    }
    static bool Accepted(const Reply& reply) { return reply.Ok(); }
    // A function that settles nothing can still answer normally, with false. Whoever asks who won
    // must therefore look at the body, since Accepted would count the losers too.
    static bool SaidYes(const Reply& reply) { return reply.body == true; }

    // Both are signed up before the constructor's body runs, and neither is in the team until a
    // test brings them in.
    Player cat = SignUp("cat");
    Player dan = SignUp("dan");
};

// Ann and Bob hold two of three seats, so the two acceptances compete for one. Bob's ten rubies
// then reach the threshold for a fourth seat, and the loser's same request is accepted: being
// refused for a full team does not use a request up.
TEST_F(Teams, OneOfTwoGetsTheLastSeatAndRubiesOpenAnother) {
    const int requests[] = {Apply(cat), Apply(dan)};
    const auto replies = Race("party_members", 2, [&](int i) { return Accept(ann, requests[i]); });
    // This must be fatal: the loser's index below means something only if exactly one acceptance
    // went through.
    ASSERT_EQ(Count(replies, Accepted), 1);
    const int loser = replies[0].Ok() ? 1 : 0;
    EXPECT_THAT(replies[loser], IsRefused(400, "full"));

    EXPECT_EQ(Publish(bob, 10).Value()["party_ruby"], 10);
    EXPECT_TRUE(Accept(ann, requests[loser]).Ok());
    EXPECT_EQ(Sql("select current_members || '/' || max_members from parties"), "4/4");
}

// The game sends a team step again under its id until it is answered: the step is taken once, and a refusal stays one,
// so that the price that the game gave back for it is never owed after all.
TEST_F(Teams, AStepSentAgainUnderItsIdIsTakenOnceAndAnsweredAsAtFirst) {
    const Json toggle{{"p_party_id", "t"}, {"p_user_id", bob.id}};
    const Json edit{{"p_party_id", "t"},  {"p_name", "Mine!"},         {"p_description", ""}, {"p_logo_index", 0},
                    {"p_status", "open"}, {"p_required_vip_level", 0}, {"p_max_members", 9}};
    // The first pass makes Bob an admin and refuses Cat's edit, as she is not in the team. Cat is
    // then made an admin, and the second pass sends the same ids. Taken again, the toggle would
    // turn Bob back into a member and the edit would rename the team, which the checks after the
    // loop would show.
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_EQ(Post(ann, "/function/party_toggle_member_admin", toggle, "role-1").Value(), "admin");
        EXPECT_THAT(Post(cat, "/function/party_update_info", edit, "edit-1"), IsRefused(403, "role"));
        if (copy > 0) continue;
        // Now the edit would be allowed, were it taken again.
        Accept(ann, Apply(cat)).Value();
        Sql(fmt::format("update party_members set role = 'admin' where user_id = '{}'", cat.id));
    }
    EXPECT_EQ(Sql(fmt::format("select role from party_members where user_id = '{}'", bob.id)), "admin");
    EXPECT_EQ(Sql("select name from parties"), "Team");
}

TEST_F(Teams, APlayerAcceptedByTwoTeamsAtOnceJoinsOne) {
    Found("u", dan);
    const int requests[] = {Apply(cat), Apply(cat, "u")};
    // Index 0 is Ann accepting for "t" and 1 is Dan accepting for "u", in the order of the
    // requests. The request that loses must not stay pending either, or Cat could be accepted into
    // a second team later.
    EXPECT_EQ(Count(Race("party_members", 2, [&](int i) { return Accept(i ? dan : ann, requests[i]); }), Accepted), 1);
    EXPECT_EQ(Sql("select count(*) from party_join_requests where status = 'pending'"), "0");
}

TEST_F(Teams, RolesAreTheServersOwn) {
    // This request outlives every refusal below and is accepted by Bob once he is an admin, so
    // those refusals came from his role and not from the request.
    const int request = Apply(cat);
    Publish(bob, 0).Value();
    EXPECT_EQ(Accept(bob, request).status, 403);
    EXPECT_EQ(Call(bob, "party_reject_join_request", {{"p_request_id", request}}).status, 403);
    EXPECT_EQ(Call(bob, "party_get_pending_join_requests", {{"p_party_id", "t"}}).status, 403);
    EXPECT_EQ(ActOn(bob, "party_remove_member", ann).status, 403);
    EXPECT_EQ(Call(bob, "party_update_info",
                   {{"p_party_id", "t"},
                    {"p_name", "Mine!"},
                    {"p_description", ""},
                    {"p_logo_index", 0},
                    {"p_status", "open"},
                    {"p_required_vip_level", 0},
                    {"p_max_members", 9}})
                  .status,
              403);
    EXPECT_EQ(Say(bob, "DeleteTeam_message").status, 403);
    Say(bob, "user_message").Value();
    EXPECT_EQ(Column(Read(ann).Value(), "role"), Json({"member"}));

    // From here Bob is an admin. He may accept requests, but may not change roles, delete the
    // team, or remove another admin or the creator.
    EXPECT_EQ(ActOn(ann, "party_toggle_member_admin", bob).Value(), "admin");
    EXPECT_TRUE(Accept(bob, request).Ok());
    EXPECT_EQ(ActOn(bob, "party_toggle_member_admin", cat).status, 403);
    EXPECT_EQ(Call(bob, "party_delete_team", {{"p_party_id", "t"}}).status, 403);
    // Cat is raised first, so that Bob's failure to remove her is about her rank.
    ActOn(ann, "party_toggle_member_admin", cat).Value();
    EXPECT_FALSE(ActOn(bob, "party_remove_member", cat).Ok());
    EXPECT_FALSE(ActOn(bob, "party_remove_member", ann).Ok());
    EXPECT_FALSE(ActOn(ann, "party_leave_team", ann).Ok());
    // The column exists in parties, yet it is not accepted as an order for the list.
    EXPECT_FALSE(Call(ann, "party_get_top_teams", {{"limit_count", 5}, {"order_by_field", "creator_id"}}).Ok());
}

// A player who has left may still post one news message, and only soon after leaving: Cat posts at
// once and succeeds, then fails the second time, while Dan fails after two minutes. The message
// about a deleted team is likewise accepted only once the team is gone.
TEST_F(Teams, OneWhoLeavesOrDeletesPostsOnceMore) {
    Accept(ann, Apply(cat)).Value();
    ActOn(cat, "party_leave_team", cat).Value();
    EXPECT_FALSE(Say(cat, "user_message").Ok());
    EXPECT_TRUE(Say(cat, "news_message").Ok());
    EXPECT_FALSE(Say(cat, "news_message").Ok());

    Accept(ann, Apply(dan)).Value();
    ActOn(dan, "party_leave_team", dan).Value();
    now += 2min;
    EXPECT_FALSE(Say(dan, "news_message").Ok());

    EXPECT_FALSE(Say(ann, "DeleteTeam_message").Ok());
    Call(ann, "party_delete_team", {{"p_party_id", "t"}}).Value();
    EXPECT_TRUE(Say(ann, "DeleteTeam_message").Ok());
    // Bob was a member when the team was deleted and can still read its chat, newest first. Cat
    // had left before and cannot.
    EXPECT_EQ(Column(Read(bob).Value(), "event_type"), Json({"DeleteTeam_message", "news_message"}));
    EXPECT_FALSE(Read(cat).Ok());
    EXPECT_EQ(Call(bob, "party_get_user_active_party_id", {{"p_user_id", bob.id}}).Value(), "");
}

TEST_F(Teams, ARequestIsAnsweredOnceAndNotByItsAuthor) {
    Accept(ann, Apply(cat)).Value();
    const Json request = Say(cat, "item_request").Value();
    const auto answer = [&](const Player& donor) {
        return Call(donor, "party_chat_reply",
                    {{"p_message_id", request}, {"p_reply_data", Json{{"userId", donor.id}}.dump()}});
    };
    EXPECT_NE(answer(cat).Value()["error_code"], "000");
    // Ann and Bob answer twice each, all at once and without a key. The losers also get a normal
    // reply, so the winner is told by its error code.
    const auto replies = Race("party_chat", 4, [&](int i) { return answer(i % 2 ? ann : bob); });
    EXPECT_EQ(Count(replies, [](const Reply& reply) { return reply.Value()["error_code"] == "000"; }), 1);
}

// An errand is known by its key. Once "first" has answered, "second" is turned away, while "first"
// may repeat its answer and its gift even after Bob has left. Taking the gift works the same way:
// the key that took it is told true again, and another key is told false.
TEST_F(Teams, OnlyTheSameErrandIsAgreedToAgainEvenAfterItsMateHasLeft) {
    const Json request = Say(bob, "item_request").Value();
    const auto take = [&](const std::string& key) {
        return Call(bob, "donate_consume", {{"p_gift_id", 1}, {"p_user_id", bob.id}, {"p_take_key", key}}).Value();
    };
    EXPECT_EQ(Answer(request, "first"), "000");
    EXPECT_EQ(Answer(request, "second"), "409");
    Send("first", "Item", "1", "1").Value();
    ActOn(bob, "party_leave_team", bob).Value();
    EXPECT_EQ(Answer(request, "first"), "000");
    EXPECT_TRUE(Send("first", "Item", "1", "1").Ok());
    EXPECT_FALSE(Send("second", "Item", "1", "1").Ok());

    EXPECT_EQ(take("first"), true);
    EXPECT_EQ(take("second"), false);
    EXPECT_EQ(take("first"), true);
}

TEST_F(Teams, AGiftIsSentAndSettledOnce) {
    const auto settle = [&](const Player& player, const std::string& function) {
        // The gift's id is read when settle is called, not when the returned function runs, so
        // settle must come after the Send it is meant for. The function's name is copied because
        // the parameter is gone by the time the calls are made.
        return [&, function, id = std::stoi(Sql("select max(id) from party_gifts"))](int) {
            return Call(player, function, {{"p_gift_id", id}, {"p_user_id", player.id}});
        };
    };
    // All three copies are answered as accepted, though only one gift is stored: a sender who
    // missed the answer can safely ask again.
    EXPECT_EQ(Count(Race("party_gifts", 3, [&](int) { return Send("first"); }), Accepted), 3);
    EXPECT_EQ(Sql("select count(*) from party_gifts"), "1");
    const auto take = settle(bob, "donate_consume");
    const auto refuse = settle(bob, "donate_reject");
    // Two takings and two refusals compete for one gift, and exactly one of the four may settle
    // it.
    EXPECT_EQ(Count(Race("party_gifts", 4, [&](int i) { return i % 2 ? take(i) : refuse(i); }), SaidYes), 1);

    Send("second").Value();
    // Ann can take her gift back only after Bob has rejected it, and then only once, however many
    // of her calls arrive together.
    EXPECT_FALSE(SaidYes(settle(ann, "donate_consume_rejected")(0)));
    EXPECT_TRUE(SaidYes(settle(bob, "donate_reject")(0)));
    EXPECT_EQ(Count(Race("party_gifts", 3, settle(ann, "donate_consume_rejected")), SaidYes), 1);
}

TEST_F(Teams, AGiftHoldsToTheKindsAndAmountsThatTheRulesGive) {
    const Json request = Say(bob, "card_request").Value();
    EXPECT_EQ(Answer(request, "answer"), "000");
    struct Case {
        const char *type, *amount;
        Json other;
        const char* key;
        const char* refusal;  // none for a gift that goes
    };
    // The cases run in order on one database. Key "a" is refused many times and then carries a
    // good gift, so a refusal does not use up a key. For Charge, 20000000 passes and 20000001 does
    // not, and the pack's name is matched whatever its case.
    const Case cases[] = {
        // Credit that no pack holds, passed on to a second account in the team, as was tried.
        {"Charge", "999999999999999999", "chargePack_05", "a", "holds that much"},
        {"Charge", "20000001", "chargePack_05", "a", "holds that much"},
        {"Charge", "-5", "chargePack_05", "a", "holds that much"},
        {"Coin", "1000", "chargePack_01", "a", "pack of its kind"},
        {"Coin", "1000", "", "a", "pack of its kind"},
        {"Coin", "1000", nullptr, "a", "pack of its kind"},
        {"Xp", "1000", "fxPack_07", "a", "pack of its kind"},
        {"Gem", "1", "coinPack_01", "a", "no gift of that kind"},
        {"Charge", "20000000", "chargepack_05", "a", nullptr},
        {"Coin", "900000", "coinPack_06_X30", "b", nullptr},
        // A card is one, of the card asked for, by the answer given under the gift's key.
        {"Card", "5", 1, "answer", "in answer"},
        {"Card", "1", 2, "answer", "in answer"},
        {"Item", "1", 1, "answer", "in answer"},
        {"Card", "1", 1, "unanswered", "in answer"},
        {"Card", "1", 1, "answer", nullptr},
        {"Card", "1", 1, "again", "in answer"},
    };
    for (const Case& gift : cases) {
        // Names the case in a failure, as all of them share the same checks.
        SCOPED_TRACE(testing::Message() << gift.type << " " << gift.amount << " " << gift.other << " " << gift.key);
        const Reply reply = Send(gift.key, gift.type, gift.amount, gift.other);
        if (gift.refusal) {
            EXPECT_THAT(reply, IsRefused(400, gift.refusal));
        } else {
            EXPECT_TRUE(reply.Ok()) << reply;
        }
    }
    EXPECT_EQ(Sql("select string_agg(donatetype || ' ' || maindata, ', ' order by id) from party_gifts"),
              "Charge 20000000, Coin 900000, Card 1");
}

TEST_F(Teams, AReferralIsEnteredFromALinkedAccountForTheOwnerOfARealCodeUnderTheirName) {
    const Json code = Insert(bob, "user_referrals", {{"user_id", bob.id}, {"username", "Bob"}}).Value().at(0);
    const auto use = [&](const Player& player, const std::string& target, const std::string& name) {
        return Insert(player, "user_referral_history",
                      {{"user_id", player.id}, {"target_user_id", target}, {"target_user_name", name}});
    };
    // A device's account, of which anyone can make as many as they like, is not offered the entry.
    EXPECT_THAT(use(ann, bob.id, "Bob"), IsRefused(400, "linked account"));
    // Bob is linked as well, so his failed try at his own code below does not come from lacking a
    // linked account.
    for (const Player* player : {&ann, &bob}) {
        Sql(fmt::format(
            "insert into private.identities (provider, subject, account_id) values ('google', '{0}', '{0}')",
            player->id));
    }
    EXPECT_THAT(use(ann, cat.id, "Cat"), IsRefused(400, "no such referral code")) << "cat has no code";
    // Ann sends "Anyone", but the stored name is the one registered with Bob's code.
    EXPECT_EQ(use(ann, bob.id, "Anyone").Value().at(0)["target_user_name"], code["username"]);
    EXPECT_FALSE(use(ann, bob.id, "Bob").Ok()) << "a player enters one code";
    EXPECT_FALSE(use(bob, bob.id, "Bob").Ok()) << "nobody enters their own";
}

// The attack: the owner of a code enters it from other accounts of their own, which share their sign-in.
TEST_F(Teams, NobodyEntersTheCodeOfAnAccountThatSharesAnIdentityOrADeviceWithTheirs) {
    Insert(bob, "user_referrals", {{"user_id", bob.id}, {"username", "Bob"}}).Value();
    const auto link = [&](const Player& player, const std::string& subject, const std::string& email) {
        // Without a column list the values depend on the table's order: provider, subject,
        // account, email.
        Sql(fmt::format("insert into private.identities values ('google', '{}', '{}', '{}')", subject, player.id,
                        email));
    };
    const auto open = [&](const Player& player, const std::string& device) {
        Call(player, "insert_open_game_data",
             {{"p_userid", player.id},
              {"p_username", ""},
              {"p_deviceid", device},
              {"p_time_val", ""},
              {"p_device", ""},
              {"p_version", ""}})
            .Value();
    };
    Player eve = SignUp("eve");
    link(bob, "g-bob", "bob@example.com");
    // Bob has two identities, and the cases match one or the other, so a check of just one of them
    // would let a case through.
    link(bob, "g-bob-2", "bobby@example.com");
    open(bob, "phone-1");
    // Bob has also opened the game with no device named. Ann does the same below and must not
    // count as sharing a device with him.
    open(bob, "");
    // Each case shares exactly one thing with Bob: a subject, an address that differs only in its
    // capitals, or a device. The other values are distinct, so each refusal proves its own rule.
    const struct {
        const char* attack;
        Player player;
        std::string subject, email, device;
    } cases[] = {
        {"the same Google account", cat, "g-bob-2", "other@example.com", "phone-2"},
        {"the same address under another subject", dan, "g-dan", "Bob@Example.com", "phone-3"},
        {"another Google account on the owner's phone", eve, "g-eve", "eve@example.com", "phone-1"},
    };
    const auto use = [&](const Player& player) {
        return Insert(player, "user_referral_history", {{"user_id", player.id}, {"target_user_id", bob.id}});
    };
    for (const auto& c : cases) {
        link(c.player, c.subject, c.email);
        open(c.player, c.device);
        EXPECT_THAT(use(c.player), IsRefused(400, "shares a sign-in or a device")) << c.attack;
    }
    link(ann, "g-ann", "ann@example.com");
    open(ann, "");
    EXPECT_TRUE(use(ann).Ok()) << "a player of their own, whose phone names no device, is referred";
    // Only Ann's entry is stored; the refused ones left no row.
    EXPECT_EQ(Sql("select string_agg(user_id, ',') from user_referral_history"), ann.id);
}

}  // namespace
}  // namespace tests
