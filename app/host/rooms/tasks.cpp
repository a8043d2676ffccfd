/*
 * Adds the task ladder and its panel, publishes the manager as the progress hook for TaskItemType,
 * and offers two edits on it.
 */
#include "app/host/rooms.h"
#include "game/events/tasks/task_panel.h"
#include "game/hooks/event_edits.h"

namespace app {

using namespace game;

void AddTasks(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    auto& tasks = hub.Add<TaskManager>();
    hub.Add<TaskPanel>();
    scene.Provide<hooks::ProgressHook<TaskItemType>>(tasks);
    starts.Fill(Feature::TaskLadder, [&] { tasks.StartProcess(true); });

    auto& edits = scene.Get<hooks::EventEdits>();
    // With 3 the slider gains three steps; with 0 or a negative number it is zeroed.
    edits[hooks::EventEdit::TaskSlider] = [&](int steps) {
        steps > 0 ? tasks.TaskSliderAddManuel(steps) : tasks.TaskSliderZeroManuel();
    };
    edits[hooks::EventEdit::TaskCancel] = [&](int) { tasks.TaskCancelButtonReset(); };
}

}  // namespace app
