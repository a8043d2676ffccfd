#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/save/main_save_data.h"

namespace game {

/// What an edit leaves to the running features.
enum class EditCall {
    Coins,
    Elixir,
    PetXp,
    PetFood,
    Tokens,
    Charge,
    DirectCharge,
    Accelerator,
    ShowVillage,
    ShowCards,
    ShowLevel,
    ShowBan,
    MarathonPack,
    WayScore,
    TaskSlider,
    TaskCancel,
};

/// An operator's edit, worked out on a copy of the save, so that a mistake in it changes nothing.
struct SaveEdit {
    struct Call {
        EditCall what;
        int64_t value = 0;
        bool operator==(const Call&) const = default;
    };

    MainSaveData save;
    /// To be made in this order, once the edited save is in place.
    std::vector<Call> calls;
};

/// The payloads that add amounts and that set values. A missing key is neutral. Both throw for an unfit payload.
SaveEdit AddingEdit(const MainSaveData& save, std::string_view payload);
SaveEdit SettingEdit(const MainSaveData& save, std::string_view payload);

}  // namespace game
