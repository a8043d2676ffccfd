#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "game/hooks/destinations.h"
#include "game/hooks/event_edits.h"
#include "game/hooks/event_stars.h"
#include "game/hooks/features.h"
#include "game/hooks/golden_season.h"
#include "game/hooks/profile_cards.h"
#include "game/hooks/progress_hook.h"
#include "game/hooks/purchase_gifts.h"
#include "game/hooks/score_taker.h"
#include "game/hooks/team_news.h"
#include "game/hooks/weekly_challenge.h"
#include "game/hooks/word_filter.h"
#include "tools/drive/verbs.h"

namespace game::hooks {
namespace {

namespace fs = std::filesystem;

/// Whether the enumeration has a member of this value: the compiler spells a member by its name, and any other
/// value as a cast.
template <auto Value>
constexpr bool IsMember() {
    return std::string_view(__PRETTY_FUNCTION__).find("Value = (") == std::string_view::npos;
}

template <class Key, int... Values>
std::vector<Key> MembersAmong(std::integer_sequence<int, Values...> /*values*/) {
    std::vector<Key> keys;
    ((IsMember<static_cast<Key>(Values)>() ? keys.push_back(static_cast<Key>(Values)) : void()), ...);
    return keys;
}

constexpr int mostKeys = 100;

/// Every member that the enumeration declares, whatever its last is called.
template <class Key>
std::vector<Key> KeysOf() {
    return MembersAmong<Key>(std::make_integer_sequence<int, mostKeys>());
}

TEST(Keys, AreFoundAsDeclared) {
    enum class Sample { A, B, C = 7 };
    EXPECT_THAT(KeysOf<Sample>(), testing::ElementsAre(Sample::A, Sample::B, Sample::C));
}

/// The classes and structures that the hooks declare, as their headers spell them.
std::set<std::string> DeclaredInHooks() {
    // A definition, not a declaration ahead of one.
    const std::regex declaration(R"(^(?:class|struct) (\w+) *(?:[:{].*)?$)");
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(TOLLBRISK_ROOT) / "game/hooks")) {
        std::ifstream header(entry.path());
        std::smatch match;
        for (std::string line; std::getline(header, line);) {
            if (std::regex_match(line, match, declaration)) names.insert(match[1]);
        }
    }
    return names;
}

/// The main scene as the game puts it together, reached from a cold start. A hook that no room fills is a feature
/// that never starts, a button that opens nothing, or a caller that finds nobody.
class MainSceneTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        world = new drive::World({});
        drive::Perform(*world, {.where = "cold start", .line = "start", .verb = "start"});
    }
    static void TearDownTestSuite() { delete std::exchange(world, nullptr); }

    static engine::Scene& Scene() { return *world->Current().Runtime().CurrentScene(); }

    /// Each declaration of the hooks, and what the scene must have for it. A new one fails until it is here.
    static std::map<std::string, std::function<void()>> Checks() {
        const auto nothing = [] {};
        return {
            {"FeatureStarts", [] { EveryKeyIsFilled<Feature>(Scene().Get<FeatureStarts>()); }},
            {"Destinations", [] { EveryKeyIsFilled<Destination>(Scene().Get<Destinations>()); }},
            {"EventEdits", EveryEditIsFilled},
            {"ScoreTakers", EveryTakerIsFilled},
            {"ProgressHook",
             [] {
                 Provided<ProgressHook<TaskItemType>>();
                 Provided<ProgressHook<MissionType>>();
             }},
            {"EventStars", Provided<EventStars>},
            {"GoldenSeason", Provided<GoldenSeason>},
            {"ProfileCards", Provided<ProfileCards>},
            {"PurchaseGifts", Provided<PurchaseGifts>},
            {"TeamNews", Provided<TeamNews>},
            {"WeeklyChallenge", Provided<WeeklyChallenge>},
            {"WordFilter", Provided<WordFilter>},
            // What the others are made of, or carry.
            {"Slots", nothing},
            {"ScoreTaker", nothing},
            {"FlyIn", nothing},
            {"PurchaseGift", nothing},
        };
    }

    template <class Key, class Filled>
    static void EveryKeyIsFilled(const Filled& slots) {
        for (const Key key : KeysOf<Key>()) {
            EXPECT_TRUE(slots.Has(key)) << typeid(Key).name() << " " << static_cast<int>(key);
        }
    }

    static void EveryEditIsFilled() {
        const auto& edits = Scene().Get<EventEdits>();
        for (const EventEdit edit : KeysOf<EventEdit>()) {
            EXPECT_TRUE(edits.contains(edit) && edits.at(edit)) << "edit " << static_cast<int>(edit);
        }
    }

    /// Each of the takers' fields, counted by their size, so that a new one counts too.
    static void EveryTakerIsFilled() {
        size_t taking = 0;
        Scene().Get<ScoreTakers>().ForEach([&](ScoreTaker&) { ++taking; });
        EXPECT_EQ(taking, sizeof(ScoreTakers) / sizeof(ScoreTaker*));
    }

    template <class Interface>
    static void Provided() {
        EXPECT_NE(Scene().Find<Interface>(), nullptr) << typeid(Interface).name();
    }

    static drive::World* world;
};

drive::World* MainSceneTest::world = nullptr;

TEST_F(MainSceneTest, EveryHookIsFilled) {
    const auto checks = Checks();
    const std::set<std::string> declared = DeclaredInHooks();
    ASSERT_FALSE(declared.empty());
    for (const std::string& name : declared) {
        const auto check = checks.find(name);
        if (check == checks.end()) {
            ADD_FAILURE() << name << " is declared among the hooks, and nothing here says what fills it";
        } else {
            SCOPED_TRACE(name);
            check->second();
        }
    }
    for (const auto& [name, check] : checks) EXPECT_TRUE(declared.contains(name)) << name << " is no longer declared";
}

}  // namespace
}  // namespace game::hooks
