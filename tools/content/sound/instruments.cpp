/*
 * Holds the fixed table of voices and finds one by its name. A voice is a sum of sines, each given
 * as ratio, gain and decay, with an optional band of noise; fields that an entry leaves out keep
 * the defaults of the struct, so the bell has an attack of 0.002 seconds. Ratios multiply the
 * frequency of the note: on A4, at 440 Hz, the kick's ratio of 0.125 settles at 55 Hz once its
 * bend has died away. An entry with neither partials nor noise would be silent.
 */
#include "tools/content/sound/instruments.h"

namespace content {
namespace {

// Drums are tuned so that they sound as usual on A4, the pitch of a score's "x".
// clang-format off
const Instrument kInstruments[] = {
    {.name = "bell", .release = 0.9,
     .partials = {{1, 1, 0.55}, {2, 0.3, 0.3}, {3.01, 0.12, 0.18}, {4.2, 0.1, 0.08}, {5.43, 0.05, 0.04}}},
    {.name = "marimba", .release = 0.3,
     .partials = {{1, 1, 0.24}, {4, 0.3, 0.05}, {9.2, 0.08, 0.015}},
     .noise = {.gain = 0.1, .decay = 0.005, .ratio = 3}},
    {.name = "pluck", .release = 0.14,
     .partials = {{1, 0.8, 0.4}, {2, 0.45, 0.22}, {3, 0.25, 0.13}, {4, 0.14, 0.08}, {5, 0.09, 0.05}, {6, 0.05, 0.03}}},
    {.name = "bass", .attack = 0.006, .release = 0.06,
     .partials = {{1, 1, 0.8}, {2, 0.55, 0.35}, {3, 0.28, 0.18}, {4, 0.14, 0.09}, {5, 0.07, 0.05}}},
    {.name = "brass", .attack = 0.028, .release = 0.11, .vibrato = 0.12, .bend = -0.6,
     .partials = {{1, 0.55, 0}, {1.004, 0.15, 0}, {2, 0.45, 0}, {3, 0.32, 1.6}, {4, 0.2, 0.9}, {5, 0.13, 0.6},
                  {6, 0.08, 0.4}, {7, 0.04, 0.25}}},
    {.name = "flute", .attack = 0.035, .release = 0.12, .vibrato = 0.16,
     .partials = {{1, 0.9, 0}, {2, 0.18, 0}, {3, 0.08, 0}},
     .noise = {.gain = 0.04, .decay = 0.15, .ratio = 2, .width = 0.5}},
    {.name = "pad", .attack = 0.3, .release = 0.6,
     .partials = {{0.998, 0.55, 0}, {1.003, 0.3, 0}, {2.002, 0.2, 0}, {2.995, 0.07, 0}}},
    {.name = "bubble", .attack = 0.003, .release = 0.05, .partials = {{1, 1, 0.09}, {2, 0.12, 0.04}}},
    {.name = "metal", .attack = 0.001, .release = 0.35,
     .partials = {{1, 0.8, 0.16}, {1.51, 0.4, 0.12}, {2.32, 0.45, 0.09}, {3.17, 0.25, 0.06}, {4.61, 0.15, 0.03}},
     .noise = {.gain = 0.3, .decay = 0.006, .ratio = 4}},
    {.name = "wood", .attack = 0.001, .release = 0.06,
     .partials = {{1, 1, 0.02}, {2.57, 0.4, 0.01}},
     .noise = {.gain = 0.5, .decay = 0.005, .ratio = 3}},
    {.name = "kick", .attack = 0.001, .release = 0.15, .bend = 22,
     .partials = {{0.125, 1, 0.11}, {0.25, 0.2, 0.05}},
     .noise = {.gain = 0.1, .decay = 0.004, .ratio = 1.5}},
    {.name = "tom", .attack = 0.001, .release = 0.25, .bend = 7,
     .partials = {{0.25, 1, 0.16}, {0.4, 0.35, 0.08}, {0.57, 0.2, 0.05}},
     .noise = {.gain = 0.25, .decay = 0.02, .ratio = 1.5}},
    {.name = "snare", .attack = 0.001, .release = 0.12, .bend = 3,
     .partials = {{0.43, 0.5, 0.035}, {0.75, 0.2, 0.025}},
     .noise = {.gain = 1, .decay = 0.055, .ratio = 6, .width = 1.4}},
    {.name = "hat", .release = 0.05, .noise = {.gain = 1, .decay = 0.022, .ratio = 19}},
    {.name = "cymbal", .release = 1.2, .noise = {.gain = 1, .decay = 0.4, .ratio = 15, .width = 1.2}},
    {.name = "burst", .release = 0.3, .noise = {.gain = 1.5, .decay = 0.13, .width = 1.3}},
    {.name = "sweep", .attack = 0.11, .release = 0.16, .noise = {.gain = 1.5, .width = 0.55}},
};
// clang-format on

}  // namespace

// Names must match exactly, so "Bell" finds nothing, and of two entries with one name the first
// would win. The pointer leads into the static table, so notes and tracks can keep it without
// owning it. Callers must test for null before they use it.
const Instrument* FindInstrument(std::string_view name) {
    for (const Instrument& instrument : kInstruments) {
        if (instrument.name == name) return &instrument;
    }
    return nullptr;
}

}  // namespace content
