#include "game/slot/manager.h"

#include "game/hooks/destinations.h"
#include "game/slot/panels/message_manager.h"
#include "game/slot/sound_manager.h"
#include "game/startup/config_save_data.h"

namespace game {
namespace {

/// A fault in an event must not undo the spin or the purchase that feeds it, so it is only logged.
template <class Kind>
void Report(const Manager& sender, Kind kind, int64_t amount) {
    auto* hook = sender.Find<hooks::ProgressHook<Kind>>();
    if (hook && amount > 0) sender.runtime.stage.Call([&] { hook->AddProgress(kind, amount); });
}

}  // namespace

const ConfigSaveData& Manager::Config() const {
    return runtime.kept.Get<ConfigDataManager>().configSaveData;
}

void Manager::PlaySound(std::string_view sound) const {
    Get<SoundManager>().PlayEffect(sound);
}

void Manager::MessageSet(std::string text) const {
    Get<MessageManager>().ShowMessage(std::move(text));
}

bool Manager::GoTo(hooks::Destination destination) const {
    return Get<hooks::Destinations>().Run(destination);
}

void Manager::AddTask(TaskItemType kind, int64_t value) const {
    Report(*this, kind, value);
}

void Manager::AddMissionScore(MissionType kind, int64_t score) const {
    Report(*this, kind, score);
}

}  // namespace game
