/*
 * Builds two components from the kit's types, shows them in a real window drawn offscreen, and
 * checks what a player would see and press. A test changes a component through calls such as Show,
 * Set, Play or Resize, lets the view catch up with Settle, and then reads places, lettering and
 * properties back from the Qt items. Presses and keys go the other way, from the window to the
 * component. Paths such as "Stall.rows.2.take" join the two sides, and items without a path are
 * sought by object name or property in the tree under the window. Tests of animations wait in real
 * time.
 */
#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include "app/shell/link.h"
#include "app/shell/view.h"
#include "engine/runtime.h"
#include "tests/kit/offscreen.h"

namespace {

// A row of Stall's list. `taken` counts the presses of this row's own button, so a test can tell
// which row a tap reached.
struct Prize : ui::Group {
    Prize(ui::Place place, std::string_view name) : Group(place, name) {
        icon.Set("icon/coin");
        text.Set(std::string(name));
    }

    int taken = 0;
    ui::Picture icon{*this, "icon"};
    ui::Label text{*this, "text"};
    // The handler holds this row's address, so a row must stay where it was made for as long as
    // its button can be pressed.
    ui::Button take{*this, "take", [this] { ++taken; }};
};

// Members are made in the order of their declaration, so `panel` has to come before the parts that
// take it as their parent.
struct Stall : engine::Component {
    explicit Stall(engine::Scene& scene) : Component(scene, "Stall") {}

    // The leading ".." climbs out of the folder of screens that the view is given, to a layout
    // that belongs to the tests.
    ui::Dialog panel{*this, "panel", "../tests/kit/Stall"};
    ui::Label coins{panel, "coins"};
    ui::Input name{panel, "name"};
    ui::List<Prize> rows{panel, "rows"};
    ui::Motion turn{panel, "turn"};
    ui::Cue won{panel, "won"};
};

/// A page with its title at the top, coins that fly over it, and the game's notice, which lie above every dialog.
struct Shade : engine::Component {
    explicit Shade(engine::Scene& scene) : Component(scene, "Shade") {}

    ui::Dialog page{*this, "page", "../tests/kit/Page"};
    // Both cues below hang on this one screen, so a test shows it before it plays either.
    ui::Screen effects{*this, "effects", "../tests/kit/Flight", ui::Layer::Effect};
    ui::Cue won{effects, "won"};
    ui::Cue flyIn{effects, "flyIn"};
    // Layouts named without the "../tests" prefix are the game's own, so the checks of place
    // measure those very screens.
    ui::Screen notice{*this, "notice", "slot/MessageBox", ui::Layer::Toast};
    ui::Label messageText{notice, "messageText"};
    ui::Dialog offer{*this, "offer", "../tests/kit/Offer"};
    ui::Screen taskNotice{*this, "taskNotice", "events/tasks/Finished", ui::Layer::Effect};
    ui::Label completeNotifyIndexText{taskNotice, "completeNotifyIndexText"};
    ui::Screen cardScore{*this, "cardScore", "store/cards/Score", ui::Layer::Effect};
    ui::Label fadeCardScoreText{cardScore, "fadeCardScoreText"};
    ui::Screen loading{*this, "loading", "slot/Loading", ui::Layer::Alert};
    ui::Dialog prize{*this, "prize", "social/outreach/InviteReward"};
    ui::Label rewardGetText{prize, "rewardGetText"};
    ui::Screen deviceNotice{*this, "deviceNotice", "desktop/Notice", ui::Layer::Toast};
    ui::Label titleText{deviceNotice, "titleText"};
    ui::Label bodyText{deviceNotice, "bodyText"};
    ui::Button openButton{deviceNotice, "openButton"};
};

/// A dialog made of the kit, over real widgets. Any warning of Qt's fails the test.
class KitTest : public testing::Test {
protected:
    // A QGuiApplication has to exist before any window is made. The handler comes second, so it
    // reports what Qt says once the application stands, as a failure of the test then running.
    static void SetUpTestSuite() {
        application = tests::OffscreenApplication();
        qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { ADD_FAILURE() << text.toStdString(); });
    }
    // Ends the application here and not with the program's statics, since Qt allows one at a time
    // and another suite may want its own.
    static void TearDownTestSuite() { application.reset(); }

    KitTest() {
        // Each tag stands for its own text, so no check depends on the wording of a language.
        runtime.textOf = [](std::string_view tag) { return std::string(tag); };
        window.resize(app::View::pageSize);
        window.show();
        // Each test begins with this panel open. What it needs of Shade it shows itself.
        stall.panel.Show();
        Settle();
    }

    // Brings the items level with the components. Call it after a change and before reading places
    // or visibility, or the check may see the state before the change.
    void Settle() {
        view.Widgets().Flush();
        runtime.stage.Sweep();
        // With no event loop running, processEvents does not carry out deleteLater, so these
        // events are sent by name. Items left waiting could still turn up in ItemsUnder.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // One frame lays the items out, and the next shows what follows from that.
        for (int frame = 0; frame < 2; ++frame) {
            // Renders at once, which makes the scene lay itself out before the call returns. The
            // events that this sets off are then handled below.
            window.grabWindow();
            QCoreApplication::processEvents();
        }
    }

    // Clicks through the window and not on the item, so whatever lies on top at that point gets
    // the press. A target that is covered or scrolled away is missed, as it would be by a finger.
    void Tap(const QString& path) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, view.Widgets().centreOf(path, window.contentItem()).toPoint());
        Settle();
    }

    // Walks the tree breadth first, `top` included: a top with children a and b, where a holds c,
    // gives top, a, b, c. Hidden items are listed too, so callers test isVisible where it matters.
    // The pointers last only as long as the items do.
    static std::vector<QQuickItem*> ItemsUnder(QQuickItem* top) {
        std::vector<QQuickItem*> items{top};
        // Goes by index because push_back may move the vector's storage while it is being walked.
        for (size_t next = 0; next < items.size(); ++next) {
            for (QQuickItem* child : items[next]->childItems()) items.push_back(child);
        }
        return items;
    }

    // Scene coordinates let items of different screens be compared. The item's own scale counts,
    // so one that is still popping in measures smaller than it will be.
    QRectF PlaceOf(const QQuickItem& item) const { return item.mapRectToScene(item.boundingRect()); }

    // A path without a link gives an empty rectangle. That intersects nothing, so a check that two
    // things keep apart would pass unmeasured; hence the tests assert first that what they measure
    // is not empty.
    QRectF PlaceOf(const std::string& path) const {
        const auto found = view.Widgets().Links().find(path);
        return found == view.Widgets().Links().end() ? QRectF() : PlaceOf(*found->second->Item());
    }

    // Reads what the item shows at this moment, which may differ from what the label was last set
    // to. The path must be linked, as the result of the search is used directly.
    std::string LetteringOf(const std::string& path) {
        return view.Widgets().Links().find(path)->second->Item()->property("text").toString().toStdString();
    }

    static inline std::unique_ptr<QGuiApplication> application;
    engine::Runtime runtime{{.package = SHARE_FOLDER "/package"}, 0};
    // Both components are added before `view` is made, and live in the runtime; these are
    // references to them.
    Stall& stall = runtime.kept.Add<Stall>(runtime.kept);
    Shade& shade = runtime.kept.Add<Shade>(runtime.kept);
    QQuickWindow window;
    // Declared last, as it is made from the runtime and the window, and so it is destroyed before
    // them.
    app::View view{runtime, window, SHARE_FOLDER "/screens"};
};

TEST_F(KitTest, RowsFollowTheirListAndKeepItsEndInReach) {
    for (const int size : {3, 12, 5, 0, 7}) {
        // The sizes make the list grow, shrink, empty and fill again from nothing.
        stall.rows.Resize(size);
        Settle();
        // An empty list has no last row to look for.
        if (size == 0) continue;
        // They glide to the end in four tenths of a second.
        const auto inView = [&] {
            // In view means that the whole button lies within the item that holds the rows; one
            // cut off at the edge does not count.
            const QQuickItem& rows = *view.Widgets().Links().find("Stall.rows")->second->Item();
            return PlaceOf(*rows.parentItem()).contains(PlaceOf(fmt::format("Stall.rows.{}.take", size - 1)));
        };
        // Right after Settle the twelfth row is still out of sight, which shows that the list
        // glides there and does not jump.
        if (size == 12) EXPECT_FALSE(inView());
        QTest::qWait(450);
        Settle();
        EXPECT_TRUE(inView()) << size;
        Tap(QString("Stall.rows.%1.take").arg(size - 1));
        // The rows tapped are 2, 11, 4 and 6, each for the first time, so one press is right. A
        // tap that landed on a neighbour would leave 0.
        EXPECT_EQ(stall.rows[size - 1].taken, 1) << size;
    }
}

TEST_F(KitTest, TypingAndClosingReachTheRules) {
    // The tap gives the input the focus. The keys below are sent to the window, which passes them
    // to the item that has it.
    Tap("Stall.name");
    QTest::keyClick(&window, 'a');
    // Read before any Settle: a key has to reach the component at once.
    EXPECT_EQ(stall.name.Text(), "a");
    Settle();

    // Clears the text from the component's side. The next key comes without another tap, so the
    // input must have kept its focus, and "b" instead of "ab" shows that the old letter is gone
    // from the item too.
    stall.name.Set("");
    Settle();
    QTest::keyClick(&window, 'b');
    EXPECT_EQ(stall.name.Text(), "b");

    Tap("Stall.panel.close");
    EXPECT_FALSE(stall.panel.Shown());
}

TEST_F(KitTest, AWalletCountsUpAndEndsOnTheTextOfTheRules) {
    // Gives the text to end on and the number to count towards.
    stall.coins.Set("5 million", 5'000'000);
    stall.won.Play("+5", "icon/elixir");
    Settle();
    // More than three characters means that the count has passed 999, so it must show grouping. A
    // bare "0" would fit the pattern below and prove nothing about it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return LetteringOf("Stall.coins").size() > 3; }));
    // Fits "12.345", but neither "12345" nor the final "5 million", so the label must be caught
    // while it counts.
    EXPECT_THAT(LetteringOf("Stall.coins"), testing::MatchesRegex(R"([0-9]{1,3}(\.[0-9]{3})*)"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return LetteringOf("Stall.coins") == "5 million"; }));
}

TEST_F(KitTest, NoticesAndFlightsKeepOffAnOpenDialog) {
    shade.page.Show();
    shade.effects.Show();
    shade.notice.Show();
    shade.messageText.Set("Not enough coins");
    shade.won.Play("+5", "icon/coin");
    Settle();

    // The notice keeps clear of the dialog's title and of its close.
    QRectF ribbon;
    // The title may be made of several items, so their places are joined; joining to an empty
    // rectangle gives the other one.
    for (const QQuickItem* item : ItemsUnder(window.contentItem())) {
        if (item->property("tag").toString() == "rules") ribbon |= PlaceOf(*item);
    }
    ASSERT_FALSE(ribbon.isEmpty());
    const QRectF notice = PlaceOf("Shade.messageText");
    ASSERT_FALSE(notice.isEmpty());
    EXPECT_FALSE(notice.intersects(ribbon));
    EXPECT_FALSE(notice.intersects(PlaceOf("Shade.page.close")));
    // The foot is the lowest 160 of the page's 960, so the notice must end above 800.
    EXPECT_LT(notice.bottom(), 960 - 160) << "over the foot of the page";

    // The coins wait for the page over their counter to go, and then fly.
    const auto items = ItemsUnder(window.contentItem());
    // The same item is watched to the end of the test, through each opening and closing of the
    // page.
    const auto flight =
        std::find_if(items.begin(), items.end(), [](auto* item) { return item->objectName() == "flight"; });
    ASSERT_NE(flight, items.end());
    // Play has been called, yet the flight must not have begun while the page is open.
    EXPECT_FALSE((*flight)->property("playing").toBool());
    shade.page.Hide();
    Settle();
    EXPECT_TRUE((*flight)->property("playing").toBool());

    // Coins on their way when a dialog comes over their counter stop and hide, and go on once it has gone.
    shade.page.Show();
    Settle();
    EXPECT_FALSE((*flight)->isVisible());
    const double stopped = (*flight)->property("progress").toDouble();
    QTest::qWait(300);
    Settle();
    // An exact comparison will do, as a stopped animation leaves its value alone. Had it run on
    // unseen, 300 ms would have moved it.
    EXPECT_EQ((*flight)->property("progress").toDouble(), stopped);
    shade.page.Hide();
    Settle();
    EXPECT_TRUE((*flight)->isVisible());
    EXPECT_TRUE((*flight)->property("playing").toBool());
}

TEST_F(KitTest, TheNoticesOfATaskAndOfACardScoreKeepOffTheTitleOfADialogOfAnySize) {
    shade.taskNotice.Show();
    shade.completeNotifyIndexText.Set("Task 5 is done!");
    shade.cardScore.Show();
    shade.fadeCardScoreText.Set("+11");
    // A page whose title lies at the top, and an offer's dialog whose title lies a little way down.
    for (ui::Dialog* dialog : {&shade.page, &shade.offer}) {
        dialog->Show();
        Settle();
        QRectF ribbon;
        QRectF lead;
        // Items of a hidden dialog may still be in the tree, so only visible ones are measured.
        for (const QQuickItem* item : ItemsUnder(window.contentItem())) {
            const QString tag = item->property("tag").toString();
            if (item->isVisible() && (tag == "rules" || tag == "offer")) ribbon |= PlaceOf(*item);
            if (item->isVisible() && item->objectName() == "lead") lead = PlaceOf(*item);
        }
        ASSERT_FALSE(ribbon.isEmpty()) << dialog->Path();
        for (const std::string path : {"Shade.completeNotifyIndexText", "Shade.fadeCardScoreText"}) {
            const QRectF notice = PlaceOf(path);
            ASSERT_FALSE(notice.isEmpty()) << path;
            EXPECT_FALSE(notice.intersects(ribbon)) << path << " over " << dialog->Path();
            EXPECT_FALSE(notice.intersects(PlaceOf(dialog->Path() + ".close"))) << path << " over " << dialog->Path();
            // A dialog without such words leaves `lead` empty, and then this check passes by
            // itself.
            EXPECT_FALSE(notice.intersects(lead)) << path << " over the words under the title of " << dialog->Path();
            // Nor does it lie over the dialog's foot, where its own row and its buttons are.
            EXPECT_LT(notice.bottom(), 960 - 160) << path << " over " << dialog->Path();
        }
        // Closes this dialog so that the next one is measured alone.
        dialog->Hide();
    }
}

TEST_F(KitTest, NoticesKeepOffTheCardOfTheCoverThatWaitsForTheServer) {
    // The cover opens over a dialog that is already there, so making room for the dialog alone may
    // not be enough.
    shade.offer.Show();
    shade.loading.Show();
    shade.notice.Show();
    shade.messageText.Set("A new level of tasks is open!");
    Settle();

    QRectF card;
    for (const QQuickItem* item : ItemsUnder(window.contentItem())) {
        if (item->isVisible() && item->objectName() == "loadingCard") card = PlaceOf(*item);
    }
    ASSERT_FALSE(card.isEmpty());
    const QRectF notice = PlaceOf("Shade.messageText");
    ASSERT_FALSE(notice.isEmpty());
    EXPECT_FALSE(notice.intersects(card)) << "the notice at " << notice.y() << ", the card at " << card.y();
}

TEST_F(KitTest, NoticesKeepOffThePrizeAndWordsOfAPrizePopUp) {
    shade.prize.Show();
    shade.rewardGetText.Set("1 $");
    shade.notice.Show();
    shade.messageText.Set("It is on its way, and will arrive as soon as you are connected.");
    Settle();

    const QRectF notice = PlaceOf("Shade.messageText");
    ASSERT_FALSE(notice.isEmpty());
    for (const std::string path : {"Shade.rewardGetText", "Shade.prize.close"}) {
        const QRectF words = PlaceOf(path);
        ASSERT_FALSE(words.isEmpty()) << path;
        EXPECT_FALSE(notice.intersects(words)) << path << " at " << words.y() << ", the notice at " << notice.y();
    }
    // Found by the picture's name. Its position and size are mapped through the parent, which
    // leaves out its own scale: at half scale, a picture 100 wide still measures 100 here, where
    // PlaceOf would give 50.
    QRectF picture;
    for (const QQuickItem* item : ItemsUnder(window.contentItem())) {
        // Where it stands once it has popped in, whatever its scale is now.
        if (item->isVisible() && item->property("name").toString() == "charge")
            picture = item->parentItem()->mapRectToScene(QRectF(item->position(), item->size()));
    }
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_FALSE(notice.intersects(picture)) << "the prize at " << picture.y() << ", the notice at " << notice.y();
}

TEST_F(KitTest, ADevicesNoticeShowsHowALongTextBeginsAndEndsItWithOneMark) {
    // Each pair is the text given and the text shown. Cuts fall between words, and only a mark
    // right at the cut goes: in the third pair the comma after "you" stays and the one after
    // "back" is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"Bob was here", "Bob was here"},
        // Cut after a full stop or a comma: the mark gives way to the ellipsis, which it would double.
        {"Tollbrisk is an exciting game with thrilling competitions! Install it. \n Use my code 1234 as yours.",
         "Tollbrisk is an exciting game with thrilling competitions! Install it…"},
        {"The wheel has turned again and your village waits for you, come back, your turn is here.",
         "The wheel has turned again and your village waits for you, come back…"},
        {"Your village is waiting for you and the wheel has turned again and it is your turn now, come on",
         "Your village is waiting for you and the wheel has turned again and it is…"},
    };
    shade.deviceNotice.Show();
    shade.titleText.Set("Shared");
    for (const auto& [body, shown] : cases) {
        shade.bodyText.Set(body);
        Settle();
        // Title and body are lettered by one item, as "Shared", a line break and the body, so the
        // first seven characters are taken off. If no item matches, this stays empty and the
        // comparison fails.
        std::string lettering;
        for (const QQuickItem* item : ItemsUnder(window.contentItem())) {
            const QString text = item->property("text").toString();
            if (item->isVisible() && text.startsWith("Shared\n")) lettering = text.mid(7).toStdString();
        }
        EXPECT_EQ(lettering, shown);
    }
}

TEST_F(KitTest, AFloatingTextWaitsForItsDelayAndStaysForItsTime) {
    shade.effects.Show();
    Settle();
    const auto items = ItemsUnder(window.contentItem());
    const auto count =
        std::find_if(items.begin(), items.end(), [](auto* item) { return item->objectName() == "count"; });
    ASSERT_NE(count, items.end());
    // The cue's item is there before anything is played, and its first child is the text that
    // comes and goes.
    const QQuickItem& text = *(*count)->childItems().at(0);

    QElapsedTimer since;
    shade.won.Play("+5", "icon/coin");
    since.start();
    Settle();
    EXPECT_TRUE((*count)->property("playing").toBool());
    // Playing but not yet seen: the cue is in its delay.
    EXPECT_FALSE(text.isVisible());
    // The animations' clock goes by frames, which may run a little ahead of this one.
    constexpr qint64 frames = 50;
    ASSERT_TRUE(QTest::qWaitFor([&] { return text.isVisible(); }, 2000));
    const qint64 came = since.elapsed();
    // At least 390 ms, which is the delay of 440 less the allowance.
    EXPECT_GE(came, 440 - frames);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isVisible(); }, 2000));
    // Measured from the text's coming, so the delay does not count: at least 630 ms in sight.
    EXPECT_GE(since.elapsed() - came, 680 - frames);
}

TEST_F(KitTest, AFlyInSetsOutAfterItsWaitAndCountsOnceItsIconsHaveSetOut) {
    shade.effects.Show();
    Settle();
    const auto all = ItemsUnder(window.contentItem());
    const auto flyIn = std::find_if(all.begin(), all.end(), [](auto* item) { return item->objectName() == "flyIn"; });
    ASSERT_NE(flyIn, all.end());
    const auto under = ItemsUnder(*flyIn);
    // Searches under the fly-in alone, so that an item of the same name elsewhere in the window is
    // not taken for its own.
    const auto named = [&](const char* name) {
        return std::find_if(under.begin(), under.end(), [&](auto* item) { return item->objectName() == name; });
    };
    ASSERT_NE(named("icons"), under.end());
    ASSERT_NE(named("count"), under.end());
    const QQuickItem& icons = **named("icons");
    const QQuickItem& text = *(*named("count"))->childItems().at(0);
    // Counts the icons in sight. A Repeater is itself a child item beside those it makes, so it is
    // left out; counted, it would give 1 before any icon had set out.
    const auto iconsOut = [&] {
        int out = 0;
        for (const QQuickItem* icon : icons.childItems()) out += icon->isVisible() && !icon->inherits("QQuickRepeater");
        return out;
    };

    constexpr int flying = 4;
    QElapsedTimer since;
    shade.flyIn.Play("4", "icon/coin", flying);
    since.start();
    Settle();
    EXPECT_TRUE(icons.property("playing").toBool());
    EXPECT_EQ(iconsOut(), 0);
    EXPECT_FALSE(text.isVisible());
    // The animations' clock goes by frames, which may run a little ahead of this one.
    constexpr qint64 frames = 50;
    ASSERT_TRUE(QTest::qWaitFor([&] { return iconsOut() > 0; }, 2000));
    // The first icon may come after 250 ms at the earliest, a wait of 300 less the allowance.
    EXPECT_GE(since.elapsed(), 300 - frames);
    // The count comes 0.14 s after the last icon has set out, and stays 0.68 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return text.isVisible(); }, 2000));
    const qint64 came = since.elapsed();
    // With four icons this is 300 + 200 + 140 - 50, so 590 ms from the start.
    EXPECT_GE(came, 300 + 50 * flying + 140 - frames);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isVisible(); }, 2000));
    EXPECT_GE(since.elapsed() - came, 680 - frames);
}

TEST_F(KitTest, TheSamplerLoadsWithoutAWarning) {
    // No component drives this layout. It is held through Settle, so that a warning which comes
    // only with the first frames fails the test too, by way of the suite's message handler.
    const auto sampler = view.Load(view.Widgets().LayoutUrl("kit/Sampler"));
    EXPECT_TRUE(sampler);
    Settle();
}

}  // namespace
