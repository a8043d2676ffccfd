#pragma once

#include "game/slot/manager.h"

namespace game {

enum class Music { Main, Strike, SideLeague, TokenWheel };

/// Plays the effects and the background music, as far as the player's settings allow.
class SoundManager : public Manager {
public:
    explicit SoundManager(slotManager& hub) : Manager(hub, "SoundManager") {}

    void PlayEffect(std::string_view sound) const;
    /// An effect that repeats until it is stopped.
    void LoopEffect(std::string_view sound) const;
    void StopEffect(std::string_view sound) const;

    /// Fades the music out and the other one in. A later switch takes over from an earlier one.
    void SwitchMusicAsync(Music music, engine::Duration fade = 1s);
    /// Back to the main music.
    void SwitcherMusic() { SwitchMusicAsync(Music::Main, 2s); }
    /// Starts or stops the music after its setting has changed.
    void ApplyMusicSetting();

    void OnStart() override;
    void OnDestroy() override;

private:
    bool EffectsOn() const { return Prefs().GetInt("pSoundState") == 0; }
    bool MusicOn() const { return Prefs().GetInt("pMusicState") == 0; }
    engine::Task<> CrossFade(engine::Duration fade);
    void SetVolume(float level);

    Music playing = Music::Main;
    Music wanted = Music::Main;
    float volume = 1;
    engine::TaskHandle fading;
};

}  // namespace game
