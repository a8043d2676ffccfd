#include <fmt/format.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "game/slot/machine/spin_turn.h"
#include "game/startup/download_manager.h"
#include "game/startup/game_start.h"
#include "game/startup/load_game.h"
#include "game/startup/scene_names.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/mix.h"
#include "tools/soak/bot.h"

namespace bench {
namespace {

/// A player in a late village, for whom every feature is on.
class Veteran {
public:
    explicit Veteran(bool screens) : recorder({.screens = screens, .lookedAt = true}) {
        recorder.Do("save VillageNumber=12 VillageNumberGift=12 CurrentSpineCount=200 CurrentElixir=1000000");
        recorder.Do("start");
        recorder.Do("dismiss");
    }

    /// One frame of auto-spin. When something has stopped it or asks for the player, this first sees to that.
    /// Gives the seconds of work that the frame itself took.
    double Frame() {
        const engine::Runtime& runtime = recorder.world.Current().Runtime();
        const bool away = !recorder.world.Widget("MainPages.hud").Shown();
        if (away || runtime.stage.TopModal() || !runtime.CurrentScene()->Get<game::SpinTurn>().AutoSpinning()) Resume();
        return SecondsOf([this] {
            recorder.world.Pass(drive::World::frame);
            recorder.world.Current().Touch().Draw();
        });
    }

    soak::Recorder recorder;

private:
    void Resume() {
        recorder.world.Current().Runtime().CurrentScene()->Get<game::SpinTurn>().StopAutoSpin();
        bot.Recover();
        recorder.Do("hold SpinTurn.spinButton 2.02s");
        recorder.world.Current().Touch().Draw();
    }

    soak::Bot bot{recorder, 1, false};
};

double ResidentMegabytes() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(getpagesize()) / (1 << 20);
}

double EmptyWindowMegabytes() {
    const drive::Screens toolkit(true);
    QQuickWindow window;
    window.resize(540, 960);
    window.show();
    window.grabWindow();
    return ResidentMegabytes();
}

double Seconds(engine::Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

Mix RecordMix(double warmUp, double seconds) {
    Veteran veteran(false);
    drive::Player& player = veteran.recorder.world.Current();
    const engine::Clock& clock = player.Runtime().clock;
    const double began = Seconds(clock.Now());
    while (Seconds(clock.Now()) < began + warmUp + seconds) veteran.Frame();

    Mix mix{.player = player.Save().uId, .seconds = seconds};
    const double from = began + warmUp;
    const auto within = [&](engine::Duration at) { return Seconds(at) >= from && Seconds(at) < from + seconds; };
    for (const auto& said : player.network.said) {
        if (within(said.at)) {
            mix.said.push_back({Seconds(said.at) - from, said.text});
        } else if (Seconds(said.at) < from) {
            // The token is the recorded player's, and each simulated player signs in with its own.
            nlohmann::json message = nlohmann::json::parse(said.text);
            if (message.value("type", "") == "auth") message["token"] = "@token@";
            if (std::ranges::find(mix.opening, message.dump()) == mix.opening.end())
                mix.opening.push_back(message.dump());
        }
    }
    std::vector<std::string> answers, stretchAnswers;
    for (const auto& sent : player.network.sent) {
        // A simulated player signs in once, before it plays; and a veteran's device keeps the files of its start.
        const bool before = Seconds(sent.at) < from;
        if (sent.path.starts_with("/auth/") || (before && sent.method == "GET") || Seconds(sent.at) >= from + seconds)
            continue;
        const Mix::Request request{.at = Seconds(sent.at) - (before ? began : from),
                                   .method = sent.method,
                                   .path = sent.path,
                                   .body = sent.body,
                                   .once = !sent.requestId.empty(),
                                   .letter = sent.letter,
                                   .status = sent.status};
        (before ? mix.prelude : mix.requests).push_back(request);
        (before ? answers : stretchAnswers).push_back(sent.answer);
    }
    answers.insert(answers.end(), stretchAnswers.begin(), stretchAnswers.end());
    LearnAnswers(mix, answers);
    return mix;
}

double SimSpeedup() {
    constexpr int frames = 90'000;
    Veteran player(false);
    double work = 0;
    for (int frame = 0; frame < frames; ++frame) work += player.Frame();
    return frames * drive::World::frame.Seconds() / work;
}

double FrameP99Ms() {
    Veteran player(true);
    std::vector<double> frames(4'000);
    for (double& frame : frames) frame = 1000 * player.Frame();
    std::sort(frames.begin(), frames.end());
    fmt::print(stderr, "  median {:.2f} ms, longest {:.2f} ms\n", frames[frames.size() / 2], frames.back());
    return frames[frames.size() * 99 / 100];
}

double RssVsEmptyWindow() {
    const double empty = EmptyWindowMegabytes();
    Veteran player(true);
    player.Frame();
    player.recorder.Do("audit");
    fmt::print(stderr, "  {:.0f} MB, with the gateway in the same process, over {:.0f} MB\n", ResidentMegabytes(),
               empty);
    return ResidentMegabytes() / empty;
}

/// The waits that a start makes on purpose, whatever the machine: the splash's two, the loader's two before it signs
/// in, the pause before the configuration is read, and the fade of the loader's music.
constexpr engine::Duration FixedStartWaits = game::GameStart::NetworkCheckDelay + game::GameStart::LoaderDelay +
                                             game::loadGame::StartDelay + game::loadGame::SavePickDelay +
                                             game::DownloadManager::ConfigDelay + game::loadGame::MusicFade;

/// From the launch until a spin has begun, for a player who presses the spin button as soon as it can be pressed.
/// In real time, with every frame drawn, and with no more delay on the way to the server than loopback has.
double StartOverheadS() {
    constexpr engine::Duration tick = 16ms;
    constexpr engine::Duration longest = 60s;
    Veteran veteran(true);
    drive::World& world = veteran.recorder.world;
    drive::Player& player = world.Current();
    veteran.recorder.Do("quit");
    player.network.latency = 50us;

    bool spun = false;
    std::string scene;
    std::string phases;
    const auto launched = std::chrono::steady_clock::now();
    auto last = launched;
    world.Launch();
    while (!spun) {
        if (last - launched > longest.Ticks()) throw std::runtime_error("the first spin never came");
        std::this_thread::sleep_until(last + tick.Ticks());
        const auto now = std::chrono::steady_clock::now();
        const engine::Duration step = now - std::exchange(last, now);
        world.backend.Advance(step);
        player.Advance(step);
        player.Touch().Draw();

        if (player.Runtime().SceneName() != scene) {
            scene = player.Runtime().SceneName();
            phases += fmt::format(" {} {:.2f} s,", scene, std::chrono::duration<double>(last - launched).count());
            if (scene == game::MainScene)
                player.Runtime().CurrentScene()->Get<game::SpinTurn>().OnSpin([&] { spun = true; });
        }
        if (scene != game::MainScene) continue;
        auto& spinButton = dynamic_cast<ui::Button&>(world.Widget("SpinTurn.spinButton"));
        if (!spinButton.Reachable()) continue;
        player.Touch().Press(spinButton);
        player.Touch().Release();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - launched).count();
    fmt::print(stderr, " {} the spin {:.2f} s, less {:.2f} s of fixed waits\n", phases, seconds,
               FixedStartWaits.Seconds());
    return seconds - FixedStartWaits.Seconds();
}

}  // namespace bench
