/*
 * Renders a score to samples on one channel and packs them as a 16-bit WAV. Each note becomes a
 * voice: its pitch is worked out block by block, partials and noise are summed, and the envelope
 * shapes the sum. Synthesise mixes the voices, adds the echo, then wraps or trims the end. Scaling
 * to the wanted level comes last, since all the earlier steps can change the peak. The random
 * generator starts from its default seed, so the same score gives the same noise each time.
 */
#include "tools/content/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace content {
namespace {

using Samples = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kA4Hertz = 440;
constexpr double kHighestHertz = 15000;
constexpr double kBendSeconds = 0.022;
constexpr double kVibratoHertz = 5.5;
constexpr double kVibratoOnsetSeconds = 0.35;
constexpr double kTailSeconds = 3;
constexpr double kFadeSeconds = 0.02;
constexpr float kInaudible = 0.004f;
/// Pitch changes slowly, so it is worked out once for this many samples.
constexpr size_t kPitchBlock = 32;

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

/// What a level is multiplied by at each sample.
double DecayFactor(double seconds) {
    // After the given seconds the factors multiply to 1/e, about 0.37.
    return seconds > 0 ? std::exp(-1 / (seconds * kSampleRate)) : 1;
}

double Hertz(const Note& note, double time) {
    const Instrument& instrument = *note.instrument;
    // The slide is even over the note and then rests at endPitch during the release. The length
    // must be above 0.
    const double slid = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0));
    // The kick starts 22 semitones high; after 0.022 seconds about 8 of them are left.
    const double bend = instrument.bend * std::exp(-time / kBendSeconds);
    const double vibrato =
        instrument.vibrato * std::min(time / kVibratoOnsetSeconds, 1.0) * std::sin(kTurn * kVibratoHertz * time);
    // Twelve semitones double the frequency: 12 gives 880 Hz and -12 gives 220.
    return kA4Hertz * std::exp2((slid + bend + vibrato) / 12);
}

/// The sine is a point that turns round the origin and sinks towards it, which costs no call for each sample.
void AddPartial(const Partial& partial, const std::vector<double>& hertzByBlock, Samples& voice) {
    const double decay = DecayFactor(partial.decay);
    double x = partial.gain;
    // Starting at height 0 lets the sine begin without a click.
    double y = 0;
    for (size_t block = 0; block < hertzByBlock.size(); ++block) {
        const double hertz = hertzByBlock[block] * partial.ratio;
        // Ends the partial for the rest of the voice. Tones above half the sample rate would fold
        // back as false lower ones.
        if (hertz > kHighestHertz) return;
        // The decay is part of the turn, so the same multiplications also shrink the point.
        const double cosine = decay * std::cos(kTurn * hertz / kSampleRate);
        const double sine = decay * std::sin(kTurn * hertz / kSampleRate);
        for (size_t i = block * kPitchBlock; i < (block + 1) * kPitchBlock; ++i) {
            voice[i] += static_cast<float>(y);
            const double turned = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turned;
        }
    }
}

/// White noise through a state-variable band-pass filter, made equally loud at any pitch and width.
void AddNoise(const Noise& noise, const std::vector<double>& hertzByBlock, std::minstd_rand& random, Samples& voice) {
    const double decay = DecayFactor(noise.decay);
    double level = noise.gain;
    double bandState = 0;
    double lowState = 0;
    for (size_t block = 0; block < hertzByBlock.size(); ++block) {
        // Noise is held at the limit instead of ended; the tangent below would grow without bound
        // towards half the sample rate.
        const double hertz = std::min(hertzByBlock[block] * noise.ratio, kHighestHertz);
        const double g = std::tan(std::numbers::pi * hertz / kSampleRate);
        const double feedback = 1 / (1 + g * (g + noise.width));
        // A higher pitch lets more noise through, and a smaller width makes the filter ring
        // harder; this factor evens out both.
        const double loudness = 0.5 * std::sqrt(noise.width / (g * feedback));
        for (size_t i = block * kPitchBlock; i < (block + 1) * kPitchBlock; ++i) {
            const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
            const double band = feedback * (bandState + g * (white - lowState));
            bandState = 2 * band - bandState;
            lowState += 2 * g * band;
            voice[i] += static_cast<float>(band * loudness * level);
            level *= decay;
        }
    }
}

double Envelope(const Note& note, double time) {
    // Attack and release are divisors here, so an instrument needs both above 0.
    const double rise = std::min(time / note.instrument->attack, 1.0);
    // Stays at 1 until the note ends. With a release of 0.12 it is 0.5 after a further 0.06
    // seconds, which the square turns into a quarter.
    const double fall = std::clamp(1 - (time - note.length) / note.instrument->release, 0.0, 1.0);
    return rise * fall * fall;
}

Samples Voice(const Note& note, std::minstd_rand& random) {
    const Instrument& instrument = *note.instrument;
    // The extra block covers the remainder: 100 samples need 4 blocks, which hold 128. The
    // envelope silences what lies beyond the release.
    std::vector<double> hertzByBlock(SampleCount(note.length + instrument.release) / kPitchBlock + 1);
    for (size_t block = 0; block < hertzByBlock.size(); ++block) {
        hertzByBlock[block] = Hertz(note, static_cast<double>(block * kPitchBlock) / kSampleRate);
    }
    Samples voice(hertzByBlock.size() * kPitchBlock);
    for (const Partial& partial : instrument.partials) AddPartial(partial, hertzByBlock, voice);
    if (instrument.noise.gain > 0) AddNoise(instrument.noise, hertzByBlock, random, voice);
    for (size_t i = 0; i < voice.size(); ++i) {
        voice[i] *= static_cast<float>(note.gain * Envelope(note, static_cast<double>(i) / kSampleRate));
    }
    return voice;
}

/// Adds repeats of the input, each duller and softer than the one before.
void AddRepeats(const Samples& input, double delaySeconds, float feedback, float gain, Samples& mix) {
    constexpr float kDulling = 0.45f;
    // A ring: each slot is read one delay after it was written, and only then overwritten. The
    // delay must come to at least one sample.
    Samples line(SampleCount(delaySeconds));
    float dulled = 0;
    for (size_t i = 0; i < input.size(); ++i) {
        float& slot = line[i % line.size()];
        // Moves only part of the way to the new value, which smooths out high tones a little more
        // at each repeat.
        dulled += kDulling * (slot - dulled);
        // Numbers that dwindle for ever become very slow to compute with.
        if (std::abs(dulled) < 1e-12f) dulled = 0;
        mix[i] += gain * dulled;
        slot = input[i] + feedback * dulled;
    }
}

/// One echo in time with the music, and a few short ones that blur into a small room.
void AddEcho(const Samples& input, double echoSeconds, Samples& mix) {
    AddRepeats(input, echoSeconds, 0.3f, 0.8f, mix);
    // The unequal delays keep the repeats from falling together into one audible beat.
    for (const double wall : {0.0297, 0.0371, 0.0411, 0.0533}) AddRepeats(input, wall, 0.72f, 0.22f, mix);
}

void WrapRound(size_t length, Samples& mix) {
    // What rings past the loop's end sounds over its beginning, so the seam is not heard as a cut.
    // The remainder lets a long tail go round several times: with a length of 4, sample 9 lands on
    // 1.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

float Peak(const Samples& mix) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

void TrimTail(Samples& mix) {
    // The loudest sample is never below this floor, so the trimming stops there at the latest. In
    // silence the floor is 0 and nothing is trimmed.
    const float floor = Peak(mix) * kInaudible;
    while (std::abs(mix.back()) < floor) mix.pop_back();
    const size_t fade = std::min(SampleCount(kFadeSeconds), mix.size());
    // Counts back from the end, so the last sample becomes exactly 0.
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Samples Synthesise(const Score& score) {
    // A loop may outlast its notes, and the mix must reach its end before it is wrapped.
    double end = score.loopSeconds;
    for (const Note& note : score.notes) end = std::max(end, note.start + note.length + note.instrument->release);

    // The tail gives the echo time to die away, and also holds the part of a voice's last block
    // beyond its release.
    Samples mix(SampleCount(end + kTailSeconds));
    Samples toEcho(mix.size());
    std::minstd_rand random;
    for (const Note& note : score.notes) {
        size_t at = SampleCount(note.start);
        for (const float sample : Voice(note, random)) {
            mix[at] += sample;
            toEcho[at++] += sample * static_cast<float>(note.echo);
        }
    }
    AddEcho(toEcho, score.echoSeconds, mix);
    if (score.loopSeconds > 0) {
        WrapRound(SampleCount(score.loopSeconds), mix);
    } else {
        TrimTail(mix);
    }

    // A silent mix is left alone, as there is no peak to divide by.
    if (const float peak = Peak(mix); peak > 0) {
        for (float& sample : mix) sample *= static_cast<float>(score.level) / peak;
    }
    return mix;
}

std::string EncodeWav(const Samples& samples) {
    constexpr int kBytesPerSample = 2;
    constexpr int kHeaderRest = 36;
    const size_t dataSize = samples.size() * kBytesPerSample;
    std::string wav = "RIFF";
    // A RIFF size leaves out the 8 bytes of the name and the size itself.
    AppendLittleEndian(wav, kHeaderRest + dataSize, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);  // size of the format
    AppendLittleEndian(wav, 1, 2);   // uncompressed
    AppendLittleEndian(wav, 1, 2);   // channels
    AppendLittleEndian(wav, kSampleRate, 4);
    AppendLittleEndian(wav, kSampleRate * kBytesPerSample, 4);
    AppendLittleEndian(wav, kBytesPerSample, 2);
    AppendLittleEndian(wav, 8 * kBytesPerSample, 2);
    wav += "data";
    AppendLittleEndian(wav, dataSize, 4);
    for (const float sample : samples) {
        // The cast keeps the two's complement bits: -1 becomes -32767, stored as the bytes 01 80.
        // Samples must lie between -1 and 1.
        AppendLittleEndian(wav, static_cast<uint16_t>(std::lround(sample * INT16_MAX)), kBytesPerSample);
    }
    return wav;
}

}  // namespace content
