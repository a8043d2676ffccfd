/*
 * Checks how app::Pictures keeps drawn pictures in a folder from one start to the next. A test
 * paints a small SVG, asks for it, changes the source or the kept files, and asks again; the
 * colour that comes back tells whether the picture was kept or drawn afresh. `Shown` makes a new
 * app::Pictures at each call, so what carries over has to come from the `kept` folder. The last
 * test loads a whole layout through a view instead.
 */
#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QQuickWindow>

#include "app/shell/pictures.h"
#include "app/shell/view.h"
#include "engine/files.h"
#include "engine/runtime.h"
#include "tests/kit/offscreen.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

/// A square of one colour, as "#rrggbb".
std::string Square(const std::string& colour) {
    // The colours in use are all seven characters long, so the files are equally long, which Paint
    // relies on.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill=")" +
           colour + R"("/></svg>)";
}

/// Each start of the game makes its pictures afresh, and finds what the starts before it kept.
class PicturesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Warnings are gathered and not failed at once, because one test expects them. The handler
        // is set before the application is made, so it hears that too.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (!text.startsWith("QStandardPaths")) warnings.push_back(text.toStdString());
        });
        application = tests::OffscreenApplication();
    }
    static void TearDownTestSuite() {
        // Gives messages back to Qt's own handler before the application goes.
        qInstallMessageHandler(nullptr);
        application.reset();
    }

    PicturesTest() {
        // The list is shared by the whole suite, so each test has to start it empty.
        warnings.clear();
        create_directories(art);
        Paint(red);
    }

    /// Writes the square again. Unless it is `later`, it has the length and the time that it had.
    void Paint(const std::string& colour, std::chrono::seconds later = {}) {
        // On the first painting there is no file yet, so this sets the error and the time is left
        // as written. Later paintings put the old time back, plus `later`.
        std::error_code none;
        const auto written = last_write_time(source, none);
        engine::WriteFile(source, Square(colour));
        if (!none) last_write_time(source, written + later);
    }

    /// The colour at the centre of the square, as a start that finds `kept` would show it.
    QColor Shown(QSize size = {40, 40}, const QString& effect = {}) const {
        app::Pictures pictures(art, kept);
        QSize natural;
        const QImage image =
            pictures.requestImage(app::Pictures::Address("square", effect).path().mid(1), &natural, size);
        // The centre lies well away from the edges, where smoothing could blend the colour.
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }

    size_t KeptCount() const {
        // A folder that does not exist yet gives an iterator already at its end, and so a count of
        // 0.
        std::error_code missing;
        const fs::directory_iterator files(kept, missing);
        return static_cast<size_t>(std::distance(begin(files), end(files)));
    }

    static constexpr const char* red = "#ff0000";
    static constexpr const char* green = "#00ff00";
    static inline std::unique_ptr<QGuiApplication> application;
    static inline std::vector<std::string> warnings;
    // Comes before the paths, which are made from it.
    tests::TemporaryFolder folder;
    const fs::path art = folder.Path() / "art";
    const fs::path source = art / "square.svg";
    const fs::path kept = folder.Path() / "pictures";
};

TEST_F(PicturesTest, AKeptPictureIsShownWithoutDrawingIt) {
    EXPECT_EQ(Shown(), Qt::red);
    EXPECT_EQ(KeptCount(), 1u);

    // Same length and same time, so the source looks unchanged, and red can only come from the
    // kept picture.
    Paint(green);
    EXPECT_EQ(Shown(), Qt::red) << "kept from the start before";
    EXPECT_EQ(Shown({20, 20}), Qt::green) << "another size is drawn afresh";
    // Qt weighs green by 16 parts in 32, so 255 becomes 127.
    const int grey = qGray(QColor(Qt::green).rgb());
    EXPECT_EQ(Shown({40, 40}, "grey"), QColor(grey, grey, grey)) << "and so is another effect";
    // One at 40, one at 20, and one in grey at 40.
    EXPECT_EQ(KeptCount(), 3u);
}

TEST_F(PicturesTest, APictureWhoseSourceChangesIsDrawnAgain) {
    EXPECT_EQ(Shown(), Qt::red);
    // The length is the same, so the time alone, one second on, gives the change away.
    Paint(green, std::chrono::seconds(1));
    EXPECT_EQ(Shown(), Qt::green);
}

TEST_F(PicturesTest, ADamagedKeptPictureIsDrawnAgain) {
    EXPECT_EQ(Shown(), Qt::red);
    // An empty file, a short text, and 20 bytes of 0xff.
    for (const std::string& damage : {std::string(), std::string("TBP1 and no more"), std::string(20, '\xff')}) {
        for (const auto& file : fs::directory_iterator(kept)) engine::WriteFile(file.path(), damage);
        EXPECT_EQ(Shown(), Qt::red) << damage.size();
    }
    // Only the last byte is missing, so the beginning of the file still reads as it should.
    for (const auto& file : fs::directory_iterator(kept)) resize_file(file.path(), file.file_size() - 1);
    EXPECT_EQ(Shown(), Qt::red) << "cut short";
    // Kept files that cannot be used are replaced without a word.
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(PicturesTest, APictureThatCannotBeDrawnIsNotKeptAndWarnsAtEachStart) {
    engine::WriteFile(source, "<svg");
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(Shown(), QColor(Qt::transparent));
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("There is no picture square")));
        // Cleared so that the second start has to give a warning of its own.
        warnings.clear();
    }
    EXPECT_EQ(KeptCount(), 0u);
}

TEST_F(PicturesTest, WhenTooMuchIsKeptWhatWasShownLeastLatelyGoesFirst) {
    using Clock = fs::file_time_type::clock;
    const auto large = [&](const std::string& name, uintmax_t bytes, fs::file_time_type shown) {
        // The file is stretched without writing its bytes out. The time is set last, since the
        // steps before it change it.
        engine::WriteFile(kept / name, "");
        resize_file(kept / name, bytes);
        last_write_time(kept / name, shown);
    };
    EXPECT_EQ(Shown(), Qt::red);
    const auto longAgo = Clock::now() - std::chrono::hours(24);
    for (const auto& file : fs::directory_iterator(kept)) last_write_time(file.path(), longAgo);
    large("older", 40 << 20, longAgo + std::chrono::hours(1));
    // A day old on disk, the square would be the first to go if showing it did not renew its time.
    EXPECT_EQ(Shown(), Qt::red) << "and so it has been shown lately";

    // Together the two large files come to 70 MiB.
    large("newer", 30 << 20, Clock::now());
    // Made green without a trace in length or time: if the kept square had been removed, the next
    // line would see green.
    Paint(green);
    EXPECT_EQ(Shown(), Qt::red);
    EXPECT_FALSE(exists(kept / "older"));
    EXPECT_TRUE(exists(kept / "newer"));
}

// Each size that a picture passes through while its screen is made would be drawn, and kept.
TEST_F(PicturesTest, APictureIsDrawnOnlyAtItsOwnSize) {
    // The folder serves as the runtime's data folder, so the view's pictures land where KeptCount
    // looks.
    engine::Runtime runtime({.data = folder.Path(), .package = SHARE_FOLDER "/package"}, 0);
    {
        // The block ends the view and the window before the count is taken.
        QQuickWindow window;
        app::View view(runtime, window, SHARE_FOLDER "/screens");
        EXPECT_TRUE(view.Load(view.Widgets().LayoutUrl("../tests/kit/Backdrop")));
    }
    EXPECT_EQ(KeptCount(), 1u);
}

}  // namespace
