/*
 * Plays sounds by name through one QSoundEffect for each, made at first use and kept, so a
 * repeated sound is not loaded again. Without an output device at construction, no effect is ever
 * made.
 */
#include "app/shell/speakers.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace app {

Speakers::Speakers(std::filesystem::path folder)
    : folder(std::move(folder)), present(!QMediaDevices::defaultAudioOutput().isNull()) {}

void Speakers::Play(std::string_view sound) {
    if (present) Effect(sound).play();
}

void Speakers::Loop(std::string_view sound, float volume) {
    if (!present) return;
    QSoundEffect& effect = Effect(sound);
    effect.setVolume(volume);
    // An infinite count doubles as the sign that the loop is running, so another call only changes
    // the volume. Stop sets it back to 1.
    if (effect.loopCount() == QSoundEffect::Infinite) return;
    effect.setLoopCount(QSoundEffect::Infinite);
    effect.play();
}

void Speakers::Stop(std::string_view sound) {
    const auto found = effects.find(sound);
    if (found == effects.end()) return;
    found->second->stop();
    found->second->setLoopCount(1);
}

QSoundEffect& Speakers::Effect(std::string_view sound) {
    auto& effect = effects[std::string(sound)];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString((folder / sound).string() + ".wav")));
    }
    return *effect;
}

}  // namespace app
