/*
 * Keeps the last server time together with the local clock's time at which it came.
 * TimePeriodCycle asks for readings in an endless loop; Read fetches one, stores it, starts the
 * features if it is the first, and then calls the listeners. The cycle and the retry button both
 * go through GetTimer, which lets one Read run at a time.
 */
#include "game/slot/server_clock.h"

#include "engine/ports/transport.h"
#include "game/core/backend/backend_client.h"
#include "game/core/texts.h"
#include "game/hooks/features.h"
#include "game/slot/machine/spin_turn.h"
#include "game/startup/scene_names.h"

namespace game {

DateTime ServerClock::Estimate() const {
    // A reading of 12:00:00 taken 7 s ago gives 12:00:07. Before the first reading the result is
    // DateTime::Min, with nothing added.
    return HasReading() ? serverDateTime + (runtime.clock.Now() - readAt) : serverDateTime;
}

engine::Task<> ServerClock::FirstReading() const {
    return engine::Until([this] { return HasReading(); });
}

void ServerClock::GetTimer() {
    if (!reading.Running()) reading = Start(Read());
}

void ServerClock::ShowConnectionError() {
    ConnetionErrorPanel.Show();
    Get<SpinTurn>().StopAutoSpin();
}

engine::Task<> ServerClock::TimePeriodCycle() {
    for (;;) {
        if (runtime.ports.transport->Reachable()) {
            GetTimer();
            co_await engine::RealTime(15s);
        } else {
            Log("Error. Check internet connection!");
            ShowConnectionError();
            Analytics().DesignEvent("error Connection ");
            co_await engine::RealTime(6s);
        }
    }
}

engine::Task<> ServerClock::Read() {
    std::optional<DateTime> time;
    try {
        // An answer that does not parse is asked for again every half second, without a limit. An
        // exception ends this Read instead, and the next cycle or the retry button starts another.
        while (!(time = co_await GetServerTimeAsync())) {
            Log("[Time] Invalid server response, retrying...");
            co_await engine::RealTime(500ms);
        }
    } catch (const std::exception& error) {
        Log("[Time] RPC/Network exception: {}", error.what());
        Log("[Time] Network error while getting time.");
        ShowConnectionError();
        co_return;
    }

    // Worked out before serverDateTime is overwritten, since HasReading looks at that very field.
    const bool first = !HasReading();
    serverDateTime = *time;
    readAt = runtime.clock.Now();
    Log("[Time] Server Time: {} | State: Success", serverDateTime.ToString());
    ConnetionErrorPanel.Hide();
    if (first) OtherProcessCall();
    for (const auto& listener : readingListeners) runtime.stage.Call(listener);
}

engine::Task<std::optional<DateTime>> ServerClock::GetServerTimeAsync() {
    const std::string answer = co_await Client().Rpc("get_server_time");
    Log("[Time] Raw response: {}", answer);
    // The double quotes are taken out of the answer before it is parsed.
    co_return DateTime::TryParse(Replace(answer, "\"", ""));
}

void ServerClock::OtherProcessCall() {
    Log(".....................  call OtherProcessCall  ");
    // The steps run in the enum's order up to and including MainLeague; a feature numbered after
    // it would not start here.
    for (int step = 0; step <= static_cast<int>(hooks::Feature::MainLeague); ++step) {
        // One feature's bad table must not keep the others from starting.
        runtime.stage.Call([&] { Get<hooks::FeatureStarts>().Run(static_cast<hooks::Feature>(step)); });
    }
}

void ServerClock::ReStartError() {
    slManager.FuncSaveForce();
    runtime.LoadScene(LoaderScene);
    Analytics().DesignEvent("error Conection ReStart");
}

void ServerClock::QuitAppForce() {
    Analytics().DesignEvent("Quit App : Error");
    runtime.Quit();
}

}  // namespace game
