#pragma once

#include <fmt/core.h>

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/ui/panels.h"

namespace engine {

class Component;
class Runtime;

/// The objects that live from one scene load to the next.
class Scene {
public:
    explicit Scene(Runtime& runtime) : runtime(runtime) {}
    Scene(const Scene&) = delete;
    ~Scene();

    /// Makes an object that lives as long as the scene, and that Find and Get give by its type.
    /// Its constructor may use what was added before it; everything else waits for OnAwake.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        const auto object = std::make_shared<T>(std::forward<Args>(args)...);
        objects.push_back(object);
        Provide<T>(*object);
        return *object;
    }
    /// Lets an object of this scene be found under a further type, such as an interface that it implements.
    template <class T>
    void Provide(T& object) {
        byType[typeid(T)] = &object;
    }
    /// Null when the scene has none.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Lookup(typeid(T), false));
    }
    /// Throws when the scene has none.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Lookup(typeid(T), true));
    }

    /// Wakes every component in the order they were made, then starts each.
    void Begin();
    /// Calls every component. An exception is logged, and the others are still called.
    void ForEach(const std::function<void(Component&)>& action);

    Runtime& runtime;

private:
    friend class Component;
    void* Lookup(std::type_index type, bool required) const;

    std::vector<std::shared_ptr<void>> objects;
    std::unordered_map<std::type_index, void*> byType;
    std::vector<Component*> components;
};

/// The player's finger or mouse, in the units of the 540 by 960 page; y grows downward.
struct Pointer {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    float x = 0;
    float y = 0;
};

/// An object of a scene: the owner of some widgets and tasks, which hears of the scene's life and the app's.
class Component : public ui::Group {
public:
    /// `name` begins the paths of its widgets.
    Component(Scene& scene, std::string_view name);
    ~Component() override;

    /// Every object of the scene exists.
    virtual void OnAwake() {}
    /// Every component has woken.
    virtual void OnStart() {}
    /// The scene is about to end, and is still whole.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnLowMemory() {}
    /// The back key, when no dialog is open to take it.
    virtual void OnBack() {}
    virtual void OnPointer(Pointer) {}

    Scene& scene;
    Runtime& runtime;

protected:
    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        LogFormatted(format, fmt::make_format_args(args...));
    }

private:
    void LogFormatted(fmt::string_view format, fmt::format_args args) const;
};

}  // namespace engine

namespace ui = engine::ui;
