/*
 * Runs a small scene on a real Runtime, with time moved by hand, and compares the notes its page
 * leaves with the order expected. Clicks, lifecycle calls and delayed tasks all write to one list
 * owned by the fixture, so their relative order can be checked. Scene loads and settings take
 * effect through Advance, which a test must call before it looks at their results.
 */
#include "engine/runtime.h"

#include <gmock/gmock.h>

#include "engine/files.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Row : ui::Group {
    using Group::Group;
    ui::Button remove{*this, "remove"};
};

// The controls differ in their parent: spin sits on the page itself, buy in the shop dialog and
// collect in the gift dialog. Which of them answers a click therefore tells which surface is on
// top.
struct Page : Component {
    Page(Scene& scene, std::vector<std::string>& notes) : Component(scene, "Page"), notes(notes) {}
    void OnAwake() override { notes.push_back("awake"); }
    void OnStart() override { notes.push_back("start"); }
    void OnDestroy() override { notes.push_back("destroy"); }
    void OnBack() override { notes.push_back("back"); }
    // The name is copied, but the page is captured by pointer, so the function must not be run
    // after the page is gone.
    std::function<void()> Note(std::string name) {
        return [this, name] { notes.push_back(name); };
    }

    std::vector<std::string>& notes;
    ui::Button spin{*this, "spin", Note("spin")};
    ui::Dialog shop{*this, "shop", "Shop"};
    ui::Button buy{shop, "buy", Note("buy")};
    ui::Dialog gift{*this, "gift", "Gift"};
    ui::Button collect{gift, "collect", Note("collect")};
    ui::Screen cover{*this, "cover", "Cover", ui::Layer::Alert};
    ui::Screen banner{*this, "banner", "Banner", ui::Layer::Effect};
    ui::List<Row> rows{*this, "rows"};
};

class RuntimeTest : public testing::Test {
protected:
    RuntimeTest() {
        // The pointer is set anew each time the scene is built, so after a reload it leads to the
        // new page.
        runtime.DefineScene("page", [this](Scene& scene) { page = &scene.Add<Page>(scene, notes); });
        runtime.LoadScene("page");
        // The scene is in place only after a frame. Its awake and start notes are then dropped, so
        // that each test begins with an empty list.
        runtime.Advance(1ms);
        notes.clear();
    }
    // Clicks in a fixed order and empties the list, so each call reports only what was noted since
    // the last one.
    std::vector<std::string> PressAll() {
        for (ui::Button* button : {&page->spin, &page->buy, &page->collect}) button->Click();
        return std::exchange(notes, {});
    }

    // The folder and the notes are declared before the runtime and so outlive it, as its pages
    // hold a reference to the notes.
    tests::TemporaryFolder folder;
    std::vector<std::string> notes;
    Runtime runtime{{folder.Path(), {}}, 1};
    Page* page = nullptr;
};

TEST_F(RuntimeTest, OnlyControlsOfTheTopDialogHearThePlayer) {
    page->banner.Show();
    EXPECT_THAT(PressAll(), ElementsAre("spin"));
    page->gift.Show();
    page->shop.Show();
    EXPECT_THAT(PressAll(), ElementsAre("buy"));
    {
        // The cover stays up until this object leaves its block. Meanwhile neither a click nor the
        // back press gets through, yet the gift dialog can still be moved in front of the shop.
        const auto cover = page->cover.Hold();
        page->gift.BringToFront();
        runtime.PressBack();
        EXPECT_THAT(PressAll(), ElementsAre());
    }
    EXPECT_THAT(PressAll(), ElementsAre("collect"));
    // Two presses are used up by the two open dialogs, and the third reaches the page, which notes
    // it.
    for (int press = 0; press < 3; ++press) runtime.PressBack();
    EXPECT_THAT(PressAll(), ElementsAre("back", "spin"));
}

TEST_F(RuntimeTest, AButtonCoveredWhileHeldIsReleasedButNotClicked) {
    page->spin.onRelease = page->Note("release");
    page->spin.Press();
    page->shop.Show();
    page->spin.Release();
    EXPECT_THAT(notes, ElementsAre("release"));
}

TEST_F(RuntimeTest, ARowMayRebuildItsOwnList) {
    Row& row = page->rows.Add();
    row.After(1s, page->Note("stale task"));
    // The handler destroys the row whose button is calling it. It captures the fixture and not the
    // row, and the reference above must not be used after the click.
    row.remove.onClick = [this] {
        page->rows.Clear();
        page->rows.Resize(2);
    };
    row.remove.Click();
    runtime.Advance(2s);
    EXPECT_EQ(runtime.stage.Find("Page.rows.0.remove"), &page->rows[0].remove);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(RuntimeTest, ASceneIsReplacedWhenTheFrameEndsAndTakesItsTasksWithIt) {
    page->After(1s, page->Note("stale task"));
    // Both requests fall in the same frame and the later one wins, so the callback of the first
    // never runs. The callback of the second runs after the old page is destroyed and before the
    // new one awakes.
    runtime.LoadScene("page", page->Note("unused"));
    runtime.LoadScene("page", [this] { notes.push_back("between"); });
    EXPECT_THAT(notes, ElementsAre());
    runtime.Advance(1ms);
    runtime.Advance(2s);
    EXPECT_THAT(notes, ElementsAre("destroy", "between", "awake", "start"));
}

TEST_F(RuntimeTest, SettingsAreTypedAndOnDiskAfterTheFrame) {
    // The same key is kept apart for each type: the float does not overwrite the integer, and the
    // text, never set, gives its default.
    runtime.prefs.SetInt("key", 3);
    runtime.prefs.SetFloat("key", 1.01f);
    runtime.Advance(1ms);

    const Prefs stored(folder.Path() / "prefs.json");
    EXPECT_EQ(stored.GetInt("key"), 3);
    EXPECT_EQ(stored.GetFloat("key"), 1.01f);
    EXPECT_EQ(stored.GetString("key", "none"), "none");

    // An entry of the wrong type, or a whole section of one, must not cost the sound entries
    // beside it.
    WriteFile(folder.Path() / "prefs.json", R"({"integers": {"bad": "x", "good": 2}, "texts": 5})");
    EXPECT_EQ(Prefs(folder.Path() / "prefs.json").GetInt("good"), 2);
}

TEST(RandomTest, RangesExcludeTheirTopAndAnEmptyOneGivesItsBottom) {
    Random random(5);
    std::set<int> seen;
    // The seed is fixed, so these 200 draws over four values come out the same in each run.
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 3));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
}

}  // namespace
}  // namespace engine
