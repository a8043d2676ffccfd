#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QTest>

#include "app/shell/link.h"
#include "app/shell/view.h"
#include "engine/runtime.h"
#include "tests/kit/offscreen.h"

namespace {

struct Prize : ui::Group {
    Prize(ui::Place place, std::string_view name) : Group(place, name) {
        icon.Set("icon/coin");
        text.Set(std::string(name));
    }

    int taken = 0;
    ui::Picture icon{*this, "icon"};
    ui::Label text{*this, "text"};
    ui::Button take{*this, "take", [this] { ++taken; }};
};

struct Stall : engine::Component {
    explicit Stall(engine::Scene& scene) : Component(scene, "Stall") {}

    ui::Dialog panel{*this, "panel", "../tests/kit/Stall"};
    ui::Label coins{panel, "coins"};
    ui::Input name{panel, "name"};
    ui::List<Prize> rows{panel, "rows"};
    ui::Motion turn{panel, "turn"};
    ui::Cue won{panel, "won"};
};

/// A dialog made of the kit, over real widgets. Any warning of Qt's fails the test.
class KitTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        application = tests::OffscreenApplication();
        qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { ADD_FAILURE() << text.toStdString(); });
    }
    static void TearDownTestSuite() { application.reset(); }

    KitTest() {
        runtime.textOf = [](std::string_view tag) { return std::string(tag); };
        window.resize(app::View::pageSize);
        window.show();
        stall.panel.Show();
        Settle();
    }

    void Settle() {
        view.Widgets().Flush();
        runtime.stage.Sweep();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // One frame lays the items out, and the next shows what follows from that.
        for (int frame = 0; frame < 2; ++frame) {
            window.grabWindow();
            QCoreApplication::processEvents();
        }
    }

    void Tap(const QString& path) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, view.Widgets().centreOf(path, window.contentItem()).toPoint());
        Settle();
    }

    std::string LetteringOf(const std::string& path) {
        return view.Widgets().Links().find(path)->second->Item()->property("text").toString().toStdString();
    }

    static inline std::unique_ptr<QGuiApplication> application;
    engine::Runtime runtime{{.package = SHARE_FOLDER "/package"}, 0};
    Stall& stall = runtime.kept.Add<Stall>(runtime.kept);
    QQuickWindow window;
    app::View view{runtime, window, SHARE_FOLDER "/screens"};
};

TEST_F(KitTest, RowsFollowTheirListAndKeepItsEndInReach) {
    for (const int size : {3, 12, 5, 0, 7}) {
        stall.rows.Resize(size);
        Settle();
        if (size == 0) continue;
        Tap(QString("Stall.rows.%1.take").arg(size - 1));
        EXPECT_EQ(stall.rows[size - 1].taken, 1) << size;
    }
}

TEST_F(KitTest, TypingAndClosingReachTheRules) {
    Tap("Stall.name");
    QTest::keyClick(&window, 'a');
    EXPECT_EQ(stall.name.Text(), "a");
    Settle();

    stall.name.Set("");
    Settle();
    QTest::keyClick(&window, 'b');
    EXPECT_EQ(stall.name.Text(), "b");

    Tap("Stall.panel.close");
    EXPECT_FALSE(stall.panel.Shown());
}

TEST_F(KitTest, AWalletCountsUpAndEndsOnTheTextOfTheRules) {
    stall.coins.Set("5 million", 5'000'000);
    stall.won.Play("+5", "icon/elixir");
    Settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return LetteringOf("Stall.coins").size() > 3; }));
    EXPECT_THAT(LetteringOf("Stall.coins"), testing::MatchesRegex(R"([0-9]{1,3}(\.[0-9]{3})*)"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return LetteringOf("Stall.coins") == "5 million"; }));
}

TEST_F(KitTest, TheSamplerLoadsWithoutAWarning) {
    const auto sampler = view.Load(view.Widgets().LayoutUrl("kit/Sampler"));
    EXPECT_TRUE(sampler);
    Settle();
}

}  // namespace
