#pragma once

#include "game/slot/manager.h"

namespace game {

/// The three lines of a bank card. What is stored stays in memory until the app closes, and is never logged.
class BankCardForm {
public:
    BankCardForm(const Manager& owner, ui::Panel& panel);

    /// Shows what was stored last.
    void Fill();
    /// Marks each line that is too short, and is true when none is.
    bool Check();
    void Store() const;

private:
    struct Line {
        Line(ui::Panel& panel, const std::string& name, int shortest, std::string ConfigSaveData::*stored);

        ui::Input input;
        ui::Panel error;
        int shortest;
        std::string ConfigSaveData::*stored;
    };

    const Manager& owner;
    std::array<Line, 3> lines;
};

/// Lets a player enter a bank card ahead of winning, so that a claim finds it filled in.
class BankDataPanel : public Manager {
public:
    explicit BankDataPanel(slotManager& hub) : Manager(hub, "BankDataPanel") {}
    void BankCardPanelOpen();

private:
    void BankDataSet();
    /// The card is confirmed under the loading cover, and then said to be kept.
    engine::Task<> DeActiveBankDataPanel();

    ui::Dialog panel{*this, "panel", "leagues/BankData"};
    BankCardForm form{*this, panel};
    ui::Button saveButton{panel, "saveButton", [this] { BankDataSet(); }};
};

}  // namespace game
