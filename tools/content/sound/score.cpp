/*
 * Reads a score as text and gives its notes in seconds. The first word of a line picks a
 * directive; any other line is a row of steps for the latest track. Notes stay in steps until
 * Finish, so tempo and loop may stand anywhere in the score, but a track must come before its
 * steps and a chord before its use. Mistakes are thrown as runtime errors, and ParseScore puts the
 * place in front of them.
 */
#include "tools/content/sound/score.h"

#include <fmt/core.h>

#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/content/pipeline/files.h"

namespace content {
namespace {

constexpr double kSoftHitGain = 0.45;
// At a tempo of 120 a beat lasts 0.5 seconds, so the echo comes after 0.375.
constexpr double kEchoBeats = 0.75;

using Words = std::vector<std::string>;

void Require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error(what);
}

double Number(const std::string& word, double least, double most) {
    std::istringstream stream(word);
    double number = 0;
    // Reaching the end of the word rules out trailing characters: "120x" is refused, and so is an
    // empty word.
    Require(stream >> number && stream.eof() && number >= least && number <= most,
            fmt::format("\"{}\" is no number from {} to {}", word, least, most));
    return number;
}

/// "C4", "F#5" or "Bb3" in semitones above A4.
double Pitch(const std::string& name) {
    // The position of a letter is its distance from C in semitones: D is 2, F is 5, A is 9.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    constexpr int kA4 = 4 * 12 + 9;
    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    Require(name.size() == (accidental ? 3 : 2) && name[0] >= 'A' && name[0] <= 'G' && std::isdigit(name.back()),
            "\"" + name + "\" is no note");
    // "A4" gives 48 + 9 - 57 = 0, "C4" gives 48 + 0 - 57 = -9 and "F#5" gives 60 + 5 + 1 - 57 = 9.
    return (name.back() - '0') * 12 + static_cast<int>(kScale.find(name[0])) + accidental - kA4;
}

/// One instrument's line through the piece, on a grid of equal steps.
struct Track {
    const Instrument* instrument;
    double stepsPerBeat = 2;
    double gain = 1;
    double echo = 0;
    /// The share of a step by which a note ends early.
    double gap = 0.1;
    /// The share of a step by which every second step comes late.
    double swing = 0;

    /// Starts and lengths count steps until the track is finished.
    std::vector<Note> notes;
    // The first of the notes that a "-" lengthens. After a rest it equals the number of notes, so
    // a "-" there lengthens nothing.
    size_t firstHeld = 0;
    int steps = 0;
    int barStart = 0;
    // The length of the first bar, which the later ones must match; 0 until it is known.
    int barSteps = 0;
};

/// Reads a score line by line.
class ScoreReader {
public:
    void Read(const Words& words) {
        const std::string& verb = words[0];
        // Stays empty unless exactly one word follows the verb, and Number then refuses it.
        const std::string argument = words.size() == 2 ? words[1] : "";
        if (verb == "tempo") {
            tempo = Number(argument, 20, 1000);
        } else if (verb == "loop") {
            loopBeats = Number(argument, 1, 256);
        } else if (verb == "level") {
            level = Number(argument, 0.01, 0.95);
        } else if (verb == "chord") {
            Require(words.size() == 3, "expected: chord NAME NOTE+NOTE+NOTE");
            // Chords are looked up as steps are read, so a new meaning for a name leaves earlier
            // steps as they were.
            chords[words[1]] = words[2];
        } else if (verb == "track") {
            StartTrack(words);
        } else {
            Require(!tracks.empty(), "notes need a track");
            for (const auto& word : words) ReadStep(tracks.back(), word);
        }
    }

    Score Finish() const {
        const double beat = 60 / tempo;
        Score score{.loopSeconds = loopBeats * beat, .echoSeconds = kEchoBeats * beat, .level = level};
        for (const Track& track : tracks) Play(track, beat / track.stepsPerBeat, score);
        Require(!score.notes.empty(), "the score has no notes");
        return score;
    }

private:
    void StartTrack(const Words& words) {
        Track track{words.size() > 1 ? FindInstrument(words[1]) : nullptr};
        Require(track.instrument != nullptr, "a track starts with a known instrument");
        for (size_t i = 2; i < words.size(); ++i) {
            const auto option = Split(words[i], '=');
            if (option[0] == "steps") {
                track.stepsPerBeat = Number(option.back(), 0.125, 64);
            } else {
                static const std::map<std::string, double Track::*> shares = {
                    {"gain", &Track::gain}, {"echo", &Track::echo}, {"gap", &Track::gap}, {"swing", &Track::swing}};
                Require(shares.contains(option[0]), "unknown option " + option[0]);
                track.*shares.at(option[0]) = Number(option.back(), 0, 1);
            }
        }
        tracks.push_back(track);
    }

    void ReadStep(Track& track, const std::string& word) const {
        if (word == "|") return EndBar(track);
        if (word == "-") {
            // All voices of a chord are held together. "C4 - - ." is one note of three steps and
            // then a rest.
            for (size_t i = track.firstHeld; i < track.notes.size(); ++i) track.notes[i].length += 1;
        } else {
            track.firstHeld = track.notes.size();
            if (word != ".") Strike(track, chords.contains(word) ? chords.at(word) : word);
        }
        ++track.steps;
    }

    static void Strike(Track& track, const std::string& word) {
        const bool isHit = word == "x" || word == "o";
        for (const auto& voice : Split(isHit ? "A4" : word, '+')) {
            // "C4>G4" slides from the first pitch to the last. Without a ">" both ends are the
            // same word, and the pitch stays.
            const auto slide = Split(voice, '>');
            track.notes.push_back({track.instrument, static_cast<double>(track.steps), 1, Pitch(slide.front()),
                                   Pitch(slide.back()), track.gain * (word == "o" ? kSoftHitGain : 1), track.echo});
        }
    }

    static void EndBar(Track& track) {
        const int steps = track.steps - track.barStart;
        // A bar line before any step leaves this at 0, so a row may also begin with "|".
        if (track.barSteps == 0) track.barSteps = steps;
        Require(steps == track.barSteps, fmt::format("a bar has {} steps, the first had {}", steps, track.barSteps));
        track.barStart = track.steps;
    }

    /// In a loop, a short track is repeated to fill it.
    void Play(const Track& track, double stepSeconds, Score& score) const {
        Require(track.steps > 0, "a track is empty");
        // A loop of 16 beats at 2 steps a beat has 32 steps: a track of 8 plays 4 times, and one
        // of 12 or 64 is refused.
        const double repeats = loopBeats > 0 ? loopBeats * track.stepsPerBeat / track.steps : 1;
        Require(repeats == std::floor(repeats),
                fmt::format("a {} track does not fit the loop", track.instrument->name));
        // With a swing of 0.2, step 3 comes at 3.2 and step 4 stays at 4. Ends of notes move in
        // the same way, so a note held up to a late step still reaches it.
        const auto seconds = [&](double step) { return (step + std::fmod(step, 2) * track.swing) * stepSeconds; };
        for (int round = 0; round < repeats; ++round) {
            // A copy, because each round starts again from the counts in steps.
            for (Note note : track.notes) {
                const double step = note.start + round * track.steps;
                note.start = seconds(step);
                // A gap of 1 can use up a whole step; the least length keeps the synthesiser from
                // dividing by zero.
                note.length = std::max(seconds(step + note.length) - note.start - track.gap * stepSeconds, 0.001);
                score.notes.push_back(note);
            }
        }
    }

    double tempo = 120;
    double loopBeats = 0;
    double level = 0.6;
    std::map<std::string, std::string> chords;
    std::vector<Track> tracks;
};

}  // namespace

Score ParseScore(const std::string& file, const std::string& text) {
    std::string where = file;
    try {
        ScoreReader reader;
        int number = 0;
        for (const auto& line : Lines(text)) {
            where = fmt::format("{}:{}", file, ++number);
            std::istringstream stream(line);
            const Words words{std::istream_iterator<std::string>(stream), {}};
            if (!words.empty() && !words[0].starts_with('#')) reader.Read(words);
        }
        where = file;
        // What Finish finds wrong belongs to no single line, so only the file is named.
        return reader.Finish();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(where + ": " + error.what());
    }
}

}  // namespace content
