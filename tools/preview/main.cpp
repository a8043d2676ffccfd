// Takes a picture of one layout without running the game, for work on the screen kit.

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QTimer>
#include <fstream>

#include "app/shell/view.h"
#include "engine/runtime.h"

namespace {

// Splits each line at its first dash: "buy-Pay - now" gives the tag "buy" and the text "Pay -
// now". A line needs a dash, or its tag runs on into the next line. A later duplicate wins, and a
// file that cannot be opened gives an empty map.
std::map<std::string, std::string, std::less<>> ReadTexts(const std::filesystem::path& file) {
    std::map<std::string, std::string, std::less<>> texts;
    std::ifstream lines(file);
    for (std::string tag, text; std::getline(lines, tag, '-') && std::getline(lines, text);) texts[tag] = text;
    return texts;
}

}  // namespace

int main(int argc, char** argv) {
    std::string layout, picture, language = "en";
    int delay = 900;
    CLI::App options("Takes a picture of one layout.");
    options.add_option("layout", layout, "Such as kit/Sampler")->required();
    options.add_option("picture", picture, "The PNG file to write")->required();
    options.add_option("--language", language)->check(CLI::IsMember({"fa", "en", "ar"}));
    options.add_option("--after", delay, "Milliseconds to let it move first");
    CLI11_PARSE(options, argc, argv);

    // Qt picks its platform as the application object is constructed, so this has to come first.
    if (!qEnvironmentVariableIsSet("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const auto share = std::filesystem::path(QGuiApplication::applicationDirPath().toStdString()) / "../share";

    engine::Runtime runtime({.package = share / "package"}, 0);
    runtime.language = language;
    // The texts are read once, as the lambda is made; a tag without a text shows as empty.
    runtime.textOf = [texts = ReadTexts(share / "package/texts" / (language + ".txt"))](std::string_view tag) {
        return texts.contains(tag) ? texts.find(tag)->second : "";
    };

    QQuickWindow window;
    window.resize(app::View::pageSize);
    app::View view(runtime, window, share / "screens");
    const auto item = view.Load(view.Widgets().LayoutUrl(layout), {{"width", 540}, {"height", 960}});
    if (!item) return 1;
    window.show();
    // The timer fires only inside exec, which keeps the captured locals alive. A saved picture
    // makes the exit status 0, and a failed save 1.
    QTimer::singleShot(delay, [&] { QGuiApplication::exit(!window.grabWindow().save(picture.c_str())); });
    return QGuiApplication::exec();
}
