#include "app/host/rooms.h"
#include "game/events/tasks/task_panel.h"

namespace app {

using namespace game;

void AddTasks(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    auto& tasks = hub.Add<TaskManager>();
    hub.Add<TaskPanel>();
    scene.Provide<hooks::ProgressHook<TaskItemType>>(tasks);
    starts.Fill(Feature::TaskLadder, [&] { tasks.StartProcess(true); });
}

}  // namespace app
