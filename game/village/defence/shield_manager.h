#pragma once

#include "game/slot/machine/strikes.h"
#include "game/slot/manager.h"

namespace game {

/// The row of shields in the top bar. Shields beyond the row are paid as elixir.
class shieldManager : public Manager, public Shields {
public:
    explicit shieldManager(slotManager& hub);

    void AddShield(int count) override;
    /// Spends a shield. False when there is none.
    bool ReduceShield();
    /// Redraws the row, and cuts the saved count to it.
    void ShieldUi();

    void OnStart() override { ShieldUi(); }

private:
    struct Cell : ui::Group {
        using Group::Group;
        ui::Panel shield{*this, "shield"};
    };

    engine::Task<> Fly(int gained, int64_t elixir);

    /// Saved already, but not yet in the row.
    int flying = 0;

    ui::Screen row;
    ui::List<Cell> shieldCells{row, "shieldCells"};
    ui::Screen effects{*this, "effects", "village/ShieldEffects", ui::Layer::Effect};
    ui::Cue shieldItem{effects, "shieldItem"};
    ui::Cue elixirAddText{effects, "elixirAddText"};
};

}  // namespace game
