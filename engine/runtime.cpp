/*
 * Drives one app frame by frame: Advance runs the clock, then carries out a requested scene
 * change, then saves the settings. Events from the host go through Broadcast to the components of
 * the scene and to the kept ones. Scene changes wait for the end of the frame, so the code that
 * asks for one does not lose its scene while it runs.
 */
#include "engine/runtime.h"

namespace engine {

Runtime::Runtime(Folders where, uint64_t seed)
    : folders(std::move(where)),
      clock([this](std::string_view message) {
          Log(fmt::format("Unhandled error: {}", message));
          if (onFailure) onFailure(message);
      }),
      random(seed),
      prefs(folders.data / "prefs.json") {}

Runtime::~Runtime() {
    UnloadScene();
}

void Runtime::DefineScene(std::string name, std::function<void(Scene&)> assemble) {
    assemblers[std::move(name)] = std::move(assemble);
}

void Runtime::LoadScene(std::string name, std::function<void()> between) {
    if (!assemblers.contains(name)) throw std::logic_error("there is no scene " + name);
    // A second request in the same frame replaces the first, whose `between` then never runs.
    pendingChange = SceneChange{std::move(name), std::move(between)};
}

void Runtime::Quit() {
    // Set before the broadcast, so a component that calls Quit from OnQuit does not start another
    // round.
    if (std::exchange(quit, true)) return;
    Broadcast(&Component::OnQuit);
    SavePrefs();
}

void Runtime::Log(std::string_view line) const {
    if (logSink) logSink(line);
}

void Runtime::Advance(Duration step) {
    if (quit) return;
    clock.Advance(step);
    stage.Sweep();
    // The request is taken out first, so a LoadScene made during the change is kept for the next
    // frame.
    if (pendingChange && !quit) ChangeScene(*std::exchange(pendingChange, std::nullopt));
    SavePrefs();
}

void Runtime::UnloadScene() {
    // While the old scene's OnDestroy hooks run, CurrentScene is already null but SceneName still
    // gives the old name.
    scene.reset();
    sceneName.clear();
}

void Runtime::SetFocused(bool focused) {
    Broadcast([=](Component& component) { component.OnFocus(focused); });
}

void Runtime::SetPaused(bool paused) {
    clock.SetPaused(paused);
    Broadcast([=](Component& component) { component.OnPause(paused); });
}

void Runtime::ReportLowMemory() {
    Broadcast(&Component::OnLowMemory);
}

void Runtime::PressBack() {
    ui::Screen* top = stage.TopModal();
    if (!top) return Broadcast(&Component::OnBack);
    // A modal screen that is not a dialog swallows the key.
    if (auto* dialog = dynamic_cast<ui::Dialog*>(top)) dialog->close.Click();
}

void Runtime::ReportPointer(Pointer pointer) {
    Broadcast([=](Component& component) { component.OnPointer(pointer); });
}

void Runtime::ChangeScene(const SceneChange& change) {
    UnloadScene();
    if (change.between) change.between();
    scene = std::make_unique<Scene>(*this);
    sceneName = change.name;
    // The scene and its name are set by now, so the assembler and the constructors it runs can ask
    // for them.
    assemblers.at(change.name)(*scene);
    scene->Begin();
}

void Runtime::Broadcast(const std::function<void(Component&)>& action) {
    // The scene hears first: it may still need what is kept, as when it saves on quitting.
    if (scene) scene->ForEach(action);
    kept.ForEach(action);
}

void Runtime::SavePrefs() {
    stage.Call([this] { prefs.Save(); });
}

}  // namespace engine
