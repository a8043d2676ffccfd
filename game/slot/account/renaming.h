#pragma once

#include "game/slot/manager.h"

namespace game {

/// Whether a name is free of "*" and "-", which separate the stored lists.
bool CheckVillageName(std::string_view name);
/// The name without them, and without white space around it.
std::string WithoutSeparators(std::string_view name);
/// The elixir that a renaming costs after so many earlier ones.
int64_t RenameCost(int changeNameCount);

/// Changes the village's name: for elixir at the player's wish, or by itself when a stored name is unfit.
class Renaming : public Manager {
public:
    explicit Renaming(slotManager& hub) : Manager(hub, "Renaming") {}

    void Open();
    /// Does nothing to a name that passes CheckVillageName.
    void RenameAutomatic();
    /// Whether the word filter finds nothing in a name without separators.
    bool IsDecent(const std::string& name) const { return CheckVillageName(Filtered(name)); }
    void OnRenamed(std::function<void()> listener) { listeners.push_back(std::move(listener)); }

private:
    void ChangVillageName();
    /// The tag of the reason why the name cannot be taken now; empty when it can.
    std::string_view Objection(const std::string& name) const;
    std::string Filtered(const std::string& name) const;
    void TakeName(std::string name);

    std::vector<std::function<void()>> listeners;

    ui::Dialog changeNamePanel{*this, "changeNamePanel", "slot/account/Rename"};
    ui::Label nameError{changeNamePanel, "nameError"};
    ui::Input villageName{changeNamePanel, "villageName", [this] { nameError.Hide(); }};
    ui::Label changeElixirRequirement{changeNamePanel, "changeElixirRequirement"};
    ui::Button confirmButton{changeNamePanel, "confirmButton", [this] { ChangVillageName(); }};
};

}  // namespace game
