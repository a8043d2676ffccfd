/*
 * Plays effects and one looping music clip, gated by two player settings that count 0 as on. The
 * music state is a pair: wanted is the last request, and playing is the clip that SetVolume loops.
 * CrossFade and ApplyMusicSetting bring playing into line with wanted, stopping the old clip
 * first.
 */
#include "game/slot/sound_manager.h"

#include "engine/ports/audio.h"

namespace game {
namespace {

// The names stand in the order of the Music enumerators, which index them. A new enumerator needs
// its clip at the same place, or at() throws.
std::string_view ClipOf(Music music) {
    constexpr std::array audioClips{"music_main", "music_attack", "music_league", "music_wheel"};
    return audioClips.at(static_cast<size_t>(music));
}

}  // namespace

void SoundManager::PlayEffect(std::string_view sound) const {
    if (EffectsOn()) runtime.ports.audio->Play(sound);
}

void SoundManager::LoopEffect(std::string_view sound) const {
    if (EffectsOn()) runtime.ports.audio->Loop(sound, 1);
}

void SoundManager::StopEffect(std::string_view sound) const {
    runtime.ports.audio->Stop(sound);
}

void SoundManager::SwitchMusicAsync(Music music, engine::Duration fade) {
    // The wish is stored before the setting is tested, so a switch made while music is off takes
    // effect when ApplyMusicSetting next runs.
    if (std::exchange(wanted, music) == music || !MusicOn()) return;
    fading.Cancel();
    fading = Start(CrossFade(fade));
}

void SoundManager::ApplyMusicSetting() {
    fading.Cancel();
    runtime.ports.audio->Stop(ClipOf(std::exchange(playing, wanted)));
    if (MusicOn()) SetVolume(1);
}

void SoundManager::OnStart() {
    runtime.stage.onAnyClick = [this] { PlaySound("click"); };
    ApplyMusicSetting();
}

void SoundManager::OnDestroy() {
    runtime.stage.onAnyClick = {};
    runtime.ports.audio->Stop(ClipOf(playing));
}

engine::Task<> SoundManager::CrossFade(engine::Duration fade) {
    // Starting from the present volume keeps a switch during a running fade from jumping:
    // cancelled at 0.4, the next fade goes from 0.4 to 0.
    co_await engine::Tween(fade, engine::Ease::Linear,
                           [this, from = volume](float done) { SetVolume(from * (1 - done)); });
    runtime.ports.audio->Stop(ClipOf(std::exchange(playing, wanted)));
    co_await engine::Tween(fade, engine::Ease::Linear, [this](float done) { SetVolume(done); });
}

void SoundManager::SetVolume(float level) {
    volume = level;
    runtime.ports.audio->Loop(ClipOf(playing), volume);
}

}  // namespace game
