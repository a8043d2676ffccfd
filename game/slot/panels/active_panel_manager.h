#pragma once

#include <deque>

#include "game/slot/manager.h"

namespace game {

/// Decides which panel shows when. Each queue waits for its panel to be hidden and then goes on by itself, so no
/// panel has to report back, and none can stall it.
class ActivePanelManager : public Manager {
public:
    /// Shows a panel, or does nothing if it has nothing to offer just now.
    using Opener = std::function<void()>;

    explicit ActivePanelManager(slotManager& hub) : Manager(hub, "ActivePanelManager") {}

    /// Appends to the opening queue, whose panels show one at a time whenever the pages are free.
    /// A panel that is waiting already keeps its place.
    void AddPanel(ui::Panel& panel);
    /// The same for a panel that has to be filled, or may have lapsed, by the time its turn comes.
    void AddPanel(Opener opener);
    /// Appends to the help queue, which follows when the opening queue is empty.
    void AddHelp(ui::Panel& panel);

    /// Members of the rounds that run when elixir or coins run short; a lower `order` comes first.
    void AddElixirEndPanel(int order, Opener opener) { elixirEndPanel.emplace(order, std::move(opener)); }
    void AddCoinEndPanel(int order, Opener opener) { coinEndPanel.emplace(order, std::move(opener)); }
    /// Runs the out-of-elixir round.
    void EndProcess();
    /// Runs the out-of-coin round, after whatever dialog is open.
    void EndCoinCall();
    /// Runs when an out-of-elixir round is over.
    std::function<void()> onElixirRoundEnd;

    void OnStart() override;
    void OnBack() override;

    /// Covers the scene while something loads: `const auto cover = loadingPanel.Hold();`
    ui::Screen loadingPanel{*this, "loadingPanel", "slot/Loading", ui::Layer::Alert};
    ui::Dialog quitPanel{*this, "quitPanel", "slot/Quit"};

private:
    struct Entry {
        const ui::Panel* panel;
        Opener open;
    };
    using Round = std::multimap<int, Opener>;

    static void Append(std::deque<Entry>& queue, ui::Panel& panel);
    engine::Task<> ProcessPanels();
    engine::Task<> RunRound(const Round* round, std::function<bool()> stillShort);
    engine::Task<> RunElixirRound();
    engine::Task<> QuitApp();

    std::deque<Entry> startPanel;
    std::deque<Entry> listOfPanelForView;
    Round elixirEndPanel;
    Round coinEndPanel;
    engine::TaskHandle runningRound;

    ui::Button quitButton{quitPanel, "quitButton", [this] { Start(QuitApp()); }};
    ui::Button stayButton{quitPanel, "stayButton", [this] { quitPanel.Hide(); }};
    ui::Screen loadingPanelQuit{*this, "loadingPanelQuit", "slot/Farewell", ui::Layer::Alert};
};

}  // namespace game
