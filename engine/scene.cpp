#include "engine/scene.h"

#include <stdexcept>

#include "engine/runtime.h"

namespace engine {

Scene::~Scene() {
    ForEach(&Component::OnDestroy);
    // Tasks go first: the destructors of their locals may still touch any object of the scene.
    ForEach(&Component::CancelTasks);
    runtime.stage.Sweep();
    while (!objects.empty()) objects.pop_back();
}

void Scene::Begin() {
    ForEach(&Component::OnAwake);
    ForEach(&Component::OnStart);
}

void Scene::ForEach(const std::function<void(Component&)>& action) {
    // By index, since a component may make another.
    for (size_t i = 0; i < components.size(); ++i) runtime.stage.Call([&] { action(*components[i]); });
}

void* Scene::Lookup(std::type_index type, bool required) const {
    if (const auto found = byType.find(type); found != byType.end()) return found->second;
    if (required) throw std::logic_error(fmt::format("the scene has no {}", type.name()));
    return nullptr;
}

Component::Component(Scene& scene, std::string_view name)
    : Group(scene.runtime.stage, name), scene(scene), runtime(scene.runtime) {
    scene.components.push_back(this);
}

Component::~Component() {
    std::erase(scene.components, this);
}

void Component::LogFormatted(fmt::string_view format, fmt::format_args args) const {
    runtime.Log(fmt::vformat(format, args));
}

}  // namespace engine
