#include "game/core/backend/letter_kinds.h"

#include <set>

#include "tests/core/player.h"

namespace game {
namespace {

TEST(LetterKindsTest, EachKindIsDeclaredOnceAndWhole) {
    std::set<std::string_view> names;
    for (const LetterKind& kind : LetterKinds()) {
        SCOPED_TRACE(kind.name);
        EXPECT_TRUE(names.insert(kind.name).second);
        EXPECT_FALSE(kind.name.empty());
        EXPECT_EQ(kind.name.find(':'), std::string_view::npos);
        EXPECT_FALSE(kind.what.empty());
        // What left the save at the post is what a costing reader charges elsewhere, and all that a refusal gives back.
        EXPECT_EQ(kind.costs, kind.reading == LetterReading::Costs);
        EXPECT_TRUE(kind.costs || !kind.refunds);
        // Only a claim carries bank details.
        EXPECT_EQ(kind.inMemory, kind.name == "claim");
        EXPECT_EQ(FindLetterKind(kind.name), &kind);
    }
}

TEST(LetterKindsTest, AFamilyTakesEachNameAfterItsColonAndNothingElseDoes) {
    const std::tuple<std::string_view, std::string_view> cases[] = {
        {"score", "score"},
        {"score:3", "score"},
        {"lastScore:days-7", "lastScore"},
        {"score:", "score"},
        {"giftCode:3", ""},
        {"scoreboard", ""},
        {"", ""},
        {"Score", ""},
        {"party_gift_send", ""},
        {"team_gift", "team_gift"},
        {"claim", "claim"},
        {"claim:league-1", ""},
    };
    for (const auto& [kind, declared] : cases) {
        const LetterKind* found = FindLetterKind(kind);
        EXPECT_EQ(found ? found->name : "", declared) << kind;
    }
}

using LetterKindsOutboxTest = CoreTest;

TEST_F(LetterKindsOutboxTest, AKindIsPostedAndReadOnlyAsItIsDeclared) {
    Outbox& outbox = sam.game->Outbox();
    const auto read = [](const Outbox::Letter&, const Outbox::Answer&) {};
    const auto charge = [](const Outbox::Letter&) {};
    const auto post = [&](std::string kind, Outbox::Posting posting = Outbox::Posting::Append,
                          Outbox::Keeping keeping = Outbox::Keeping::Save) {
        return [&outbox, kind, posting, keeping] {
            outbox.Post(kind, kind, "/function/submit_score", Json(), Json(), posting, keeping);
        };
    };
    const auto refused = [](std::string_view kind) {
        return testing::ThrowsMessage<std::logic_error>(testing::HasSubstr(fmt::format("'{}'", kind)));
    };

    EXPECT_THAT([&] { (void)outbox.Read("bonus", read); }, refused("bonus"));
    EXPECT_THAT(post("bonus"), refused("bonus"));
    EXPECT_THAT(post("giftCode:3"), refused("giftCode:3"));
    // A costing kind read without its charge could never charge a save that takes one of its letters in.
    EXPECT_THAT([&] { (void)outbox.Read("team_gift", read); }, refused("team_gift"));
    EXPECT_NO_THROW((void)outbox.Read("team_gift", read, charge));
    // Posted otherwise than declared.
    EXPECT_THAT(post("statistics"), refused("statistics"));
    EXPECT_THAT(post("giftCode", Outbox::Posting::ReplaceWaiting), refused("giftCode"));
    EXPECT_THAT(post("giftCode", Outbox::Posting::Append, Outbox::Keeping::Memory), refused("giftCode"));
    EXPECT_TRUE(outbox.Waiting().empty());

    // A score says with each post how it goes, and a claim whether it is kept in memory.
    EXPECT_NO_THROW(post("score:3")());
    EXPECT_NO_THROW(post("score", Outbox::Posting::ReplaceWaiting)());
    EXPECT_NO_THROW(post("claim", Outbox::Posting::Append, Outbox::Keeping::Memory)());
    EXPECT_EQ(outbox.Waiting().size(), 3U);
}

}  // namespace
}  // namespace game
