#include "game/leagues/prizes/bank_card_form.h"

#include "game/core/texts.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/startup/config_save_data.h"

namespace game {
namespace {

constexpr int ShortestNumber = 16;
constexpr int ShortestName = 5;
constexpr int ShortestBank = 3;

}  // namespace

BankCardForm::Line::Line(ui::Panel& panel, const std::string& name, int shortest, std::string ConfigSaveData::*stored)
    : input(panel, name, [this] { error.Hide(); }), error(panel, name + "Error"), shortest(shortest), stored(stored) {}

BankCardForm::BankCardForm(const Manager& owner, ui::Panel& panel)
    : owner(owner),
      lines{{{panel, "bankCardNumber", ShortestNumber, &ConfigSaveData::bankCardNumber},
             {panel, "bankCardName", ShortestName, &ConfigSaveData::bankCardName},
             {panel, "bankCardBankName", ShortestBank, &ConfigSaveData::bankName}}} {}

void BankCardForm::Fill() {
    for (Line& line : lines) {
        line.input.Set(owner.Config().*line.stored);
        line.error.Hide();
    }
}

bool BankCardForm::Check() {
    for (Line& line : lines) line.error.SetShown(Utf16Length(Trim(line.input.Text())) < line.shortest);
    return std::ranges::none_of(lines, [](const Line& line) { return line.error.Shown(); });
}

void BankCardForm::Store() const {
    ConfigSaveData& config = owner.runtime.kept.Get<ConfigDataManager>().configSaveData;
    for (const Line& line : lines) config.*line.stored = Trim(line.input.Text());
}

void BankDataPanel::BankCardPanelOpen() {
    form.Fill();
    panel.Show();
}

void BankDataPanel::BankDataSet() {
    if (!form.Check()) return;
    form.Store();
    panel.Hide();
    Start(DeActiveBankDataPanel());
}

engine::Task<> BankDataPanel::DeActiveBankDataPanel() {
    constexpr auto covered = 3.4s;
    constexpr auto beforeMessage = 0.14s;
    {
        const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
        co_await engine::RealTime(covered);
    }
    co_await engine::RealTime(beforeMessage);
    MessageSet(Text("bankDataSet1"));
}

}  // namespace game
