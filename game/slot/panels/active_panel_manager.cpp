#include "game/slot/panels/active_panel_manager.h"

#include "game/slot/panels/help_manager.h"
#include "game/slot/panels/main_pages.h"

namespace game {
namespace {

/// The opening queue shows its next panel on the frame after the last one closed.
constexpr auto nextFrame = 1us;
/// The rounds for elixir and coins give each panel a quarter of a second.
constexpr auto roundPause = 0.25s;

/// Waits until the condition has held for `moment`, and for a frame at least, so that a dialog which leads on to
/// another in the same frame is not cut in on.
engine::Task<> Lull(engine::Duration moment, std::function<bool()> quiet) {
    for (engine::Duration lasted; lasted < moment;) {
        const engine::Duration frame = co_await engine::NextFrame();
        lasted = quiet() ? engine::Duration(lasted + frame) : engine::Duration();
    }
}

}  // namespace

void ActivePanelManager::AddPanel(ui::Panel& panel) {
    Append(startPanel, panel);
}

void ActivePanelManager::AddPanel(Opener opener) {
    startPanel.push_back({nullptr, std::move(opener)});
}

void ActivePanelManager::AddHelp(ui::Panel& panel) {
    Append(listOfPanelForView, panel);
}

void ActivePanelManager::EndProcess() {
    if (!runningRound.Running()) runningRound = Start(RunElixirRound());
}

void ActivePanelManager::EndCoinCall() {
    if (runningRound.Running()) return;
    runningRound = Start(RunRound(&coinEndPanel, [this, had = slManager.Coins()] { return slManager.Coins() <= had; }));
}

void ActivePanelManager::OnStart() {
    const Opener villOneHelp = [this] {
        if (Save().VillageNumber == 0) Get<HelpManager>().villOneHelp.Show();
    };
    constexpr int last = 100;
    AddElixirEndPanel(last, villOneHelp);
    AddCoinEndPanel(last, villOneHelp);
    Start(ProcessPanels());
}

void ActivePanelManager::OnBack() {
    Get<MainPages>().OpenIcon(quitPanel);
}

void ActivePanelManager::Append(std::deque<Entry>& queue, ui::Panel& panel) {
    if (std::any_of(queue.begin(), queue.end(), [&](const Entry& entry) { return entry.panel == &panel; })) return;
    queue.push_back({&panel, [&panel] { panel.Show(); }});
}

engine::Task<> ActivePanelManager::ProcessPanels() {
    const auto& pages = Get<MainPages>();
    for (;;) {
        co_await Lull(nextFrame, [&] { return !(startPanel.empty() && listOfPanelForView.empty()) && pages.Free(); });
        auto& queue = startPanel.empty() ? listOfPanelForView : startPanel;
        const Entry next = queue.front();
        queue.pop_front();
        if (next.panel) Log("######## call startPanel : {}", next.panel->Path());
        runtime.stage.Call(next.open);
    }
}

engine::Task<> ActivePanelManager::RunRound(const Round* round, std::function<bool()> stillShort) {
    const auto busy = Get<MainPages>().Hold();
    const auto uncovered = [this] { return !runtime.stage.TopModal(); };
    co_await Lull(roundPause, uncovered);
    for (const auto& [order, open] : *round) {
        if (!stillShort()) break;
        runtime.stage.Call(open);
        if (!uncovered()) co_await Lull(roundPause, uncovered);
    }
}

engine::Task<> ActivePanelManager::RunElixirRound() {
    co_await RunRound(&elixirEndPanel, [this, bet = slManager.Bet()] { return slManager.Elixir() < bet; });
    Log("###################     all end panel show     ######################");
    if (onElixirRoundEnd) onElixirRoundEnd();
}

engine::Task<> ActivePanelManager::QuitApp() {
    Log(" ..... Call Save Force : Quit ..... ");
    quitPanel.Hide();
    loadingPanelQuit.Show();
    co_await engine::RealTime(4.54s);
    runtime.Quit();
}

}  // namespace game
