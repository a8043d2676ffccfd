#pragma once

#include "engine/runtime.h"
#include "game/core/analytics.h"
#include "game/core/game.h"
#include "game/core/localize_manager.h"
#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/save/main_save_data.h"
#include "game/hooks/progress_hook.h"
#include "game/slot/slot_manager.h"

namespace game {

struct ConfigSaveData;
namespace hooks {
enum class Destination;
}

/// An object of the main scene, with short roads to what nearly all of them use.
class Manager : public engine::Component {
public:
    Manager(slotManager& hub, std::string_view name) : Component(hub.scene, name), slManager(hub) {}

    /// A neighbour that the scene always has. A constructor may only ask for those that were added before it.
    template <class T>
    T& Get() const {
        return scene.Get<T>();
    }
    /// A hook, or null while the feature behind it is off.
    template <class T>
    T* Find() const {
        return scene.Find<T>();
    }

    MainSaveData& Save() const { return slManager.game.Save(); }
    const ConfigSaveData& Config() const;
    engine::Prefs& Prefs() const { return runtime.prefs; }
    engine::Random& Random() const { return runtime.random; }
    BackendClient& Client() const { return slManager.game.Client(); }
    game::Analytics& Analytics() const { return slManager.game.Analytics(); }
    LocalizeManager& Localize() const { return slManager.game.Localize(); }
    /// The server's time, as last read.
    DateTime Now() const { return slManager.serverDateTime(); }

    std::string Text(std::string_view tag) const { return slManager.LocalizeSetup(tag); }
    std::string AmountStr(int64_t amount, UnitWords words = UnitWords::Long) const {
        return Localize().AmountStr(amount, words);
    }

    /// Plays an effect, unless the player has switched them off.
    void PlaySound(std::string_view sound) const;
    /// Shows a text in the global message box.
    void MessageSet(std::string text) const;
    /// False when there is no such feature.
    bool GoTo(hooks::Destination destination) const;

    /// Tell the task ladder and the Golden Way's missions, which ignore it while they are not running.
    void AddTask(TaskItemType kind, int64_t value = 1) const;
    void AddMissionScore(MissionType kind, int64_t score) const;

    slotManager& slManager;
};

}  // namespace game
