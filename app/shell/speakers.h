#pragma once

#include <QSoundEffect>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/ports/audio.h"

namespace app {

/// Plays the shipped WAV files, or stays silent on a machine without a sound device.
class Speakers : public engine::Audio {
public:
    explicit Speakers(std::filesystem::path folder);

    void Play(std::string_view sound) override;
    void Loop(std::string_view sound, float volume) override;
    void Stop(std::string_view sound) override;

private:
    QSoundEffect& Effect(std::string_view sound);

    std::filesystem::path folder;
    bool present;
    std::map<std::string, std::unique_ptr<QSoundEffect>, std::less<>> effects;
};

}  // namespace app
