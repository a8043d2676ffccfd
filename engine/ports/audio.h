#pragma once

#include <string_view>

namespace engine {

/// Plays the shipped sounds by name. Nothing ever waits for a sound, and a device without output stays silent.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void Play(std::string_view sound) = 0;
    /// Repeats a sound until it is stopped. For one that is already repeating, only sets the volume (0 to 1).
    virtual void Loop(std::string_view sound, float volume) = 0;
    virtual void Stop(std::string_view sound) = 0;
};

}  // namespace engine
