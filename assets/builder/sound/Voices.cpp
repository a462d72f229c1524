/*
 * Synthesises single notes for a handful of named instruments. One shared routine steps through a
 * note's samples, keeping time, pitch and phase and shaping the ends, and asks a wave function for
 * the value at each step. Struck voices sum decaying partials, blown ones sum steady harmonics
 * with vibrato, and noise is filtered around the pitch. Callers look a voice up by name and get a
 * plain function pointer.
 */
#include "assets/builder/sound/Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

#include "assets/builder/Source.h"
#include "engine/base/Format.h"

namespace drel::assets {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Where a note has got to, at one sample.
struct Moment {
    // Time is in seconds and phase in radians, both from the note's start; progress runs from 0
    // towards 1.
    double time;
    double progress;
    double pitch;
    double phase;
};

// Runs `wave` along the note's glide, with the attack and a short release that keep the ends from clicking.
template <class Wave>
std::vector<float> play(const Note& note, Wave wave) {
    constexpr double kRelease = 0.02;
    std::vector<float> samples(static_cast<std::size_t>(note.length * kSampleRate));
    // A constant factor for each sample, so the pitch glides by equal intervals in equal times and
    // reaches endPitch after the last one.
    const double glide = std::pow(note.endPitch / note.pitch, 1.0 / samples.size());
    Moment now{.pitch = note.pitch};
    for (std::size_t index = 0; index < samples.size(); ++index) {
        now.time = static_cast<double>(index) / kSampleRate;
        now.progress = now.time / note.length;
        // The lowest of three ramps wins: full level, the attack and the release. With an attack
        // of 0.003, the note is at half strength after 0.0015 seconds. The attack must be above
        // zero, or the first sample divides zero by zero.
        const double edge = std::min({1.0, now.time / note.attack, (note.length - now.time) / kRelease});
        samples[index] = static_cast<float>(wave(now) * edge * note.gain);
        // Phase is accumulated step by step, because time multiplied by a changing pitch would
        // make the wave jump.
        now.phase += kTurn * now.pitch / kSampleRate;
        now.pitch *= glide;
    }
    return samples;
}

struct Partial {
    double ratio;
    double strength;
    double decay;  // It falls to e^-decay over the note.
};

std::vector<float> strike(const Note& note, std::span<const Partial> partials) {
    return play(note, [&](const Moment& now) {
        double sum = 0;
        for (const auto& [ratio, strength, decay] : partials) {
            // Leaves out partials at or above half the sample rate, which would fold back as false
            // lower tones. At 4000 Hz a ratio of 7.04 gives 28160 Hz and is skipped.
            if (now.pitch * ratio * 2 < kSampleRate)
                sum += strength * std::exp(-decay * now.progress) * std::sin(now.phase * ratio);
        }
        return sum;
    });
}

// Decay counts over the whole note, not by the second: 4.5 leaves about 1% at the end, however
// long the note is.
constexpr Partial kZither[] = {{1, .6, 4.5},   {2, .3, 6},      {3.003, .2, 9},
                               {4.01, .1, 13}, {5.02, .08, 20}, {7.04, .04, 34}};
constexpr Partial kBell[] = {{1, .7, 5}, {2.01, .2, 7}, {2.76, .18, 9}, {5.4, .08, 16}};
constexpr Partial kMetal[] = {{1, .3, 5},    {1.47, .28, 6},  {2.09, .22, 7},
                              {2.56, .2, 9}, {3.39, .14, 11}, {4.81, .1, 14}};
constexpr Partial kDrum[] = {{1, .9, 6}, {1.59, .3, 12}, {2.3, .2, 20}, {3.6, .12, 40}};

// Sustained, with a vibrato that sets in as the note is held.
std::vector<float> blow(const Note& note, std::span<const double> harmonics) {
    constexpr double kVibratoHertz = 5.2;
    constexpr double kVibratoDepth = 0.005;
    return play(note, [&](const Moment& now) {
        // Swinging the phase by this much moves the pitch by the depth at most: 2.2 Hz either way
        // at 440. It grows to full over the first two thirds of a second.
        const double swing = now.pitch * kVibratoDepth / kVibratoHertz * std::min(1.0, now.time * 1.5);
        const double phase = now.phase + swing * std::sin(kTurn * kVibratoHertz * now.time);
        double sum = 0;
        for (std::size_t index = 0; index < harmonics.size(); ++index)
            sum += harmonics[index] * std::sin(phase * (index + 1));
        // Holds nearly level and then falls late: 94% at half the note, 34% at nine tenths.
        return sum * (1 - std::pow(now.progress, 4));
    });
}

constexpr double kFlute[] = {.7, .16, .07, .02};
constexpr double kHorn[] = {.4, .3, .2, .13, .08, .05, .03};

// White noise through a state-variable band-pass filter that follows the pitch.
std::vector<float> hiss(const Note& note) {
    constexpr double kDamping = 0.8;
    constexpr double kHighestStablePitch = 7000;
    // Made afresh with the default seed for each note, so the same note gives the same samples
    // every time.
    std::minstd_rand chance;
    double low = 0;
    double band = 0;
    return play(note, [&](const Moment& now) {
        // The filter's coefficient for this pitch. The cap keeps it just under 1, at about 0.96.
        const double step = 2 * std::sin(std::numbers::pi * std::min(now.pitch, kHighestStablePitch) / kSampleRate);
        const double white = 2.0 * chance() / std::minstd_rand::max() - 1;
        // The order matters: band is updated from the new low.
        low += step * band;
        band += step * (white - low - kDamping * band);
        // A low pitch has a narrow band that lets less noise through; dividing by the root of the
        // step evens out the loudness.
        return 0.7 * band / std::sqrt(step) * std::pow(1 - now.progress, 2);
    });
}

constexpr std::pair<std::string_view, Voice> kVoices[] = {
    {"zither", [](const Note& note) { return strike(note, kZither); }},
    {"bell", [](const Note& note) { return strike(note, kBell); }},
    {"metal", [](const Note& note) { return strike(note, kMetal); }},
    {"drum", [](const Note& note) { return strike(note, kDrum); }},
    {"flute", [](const Note& note) { return blow(note, kFlute); }},
    {"horn", [](const Note& note) { return blow(note, kHorn); }},
    {"noise", hiss},
};

}  // namespace

Voice findVoice(const std::string& name) {
    for (const auto& [known, voice] : kVoices) {
        if (known == name) return voice;
    }
    throw Fault(strf("unknown voice \"%s\"", name));
}

}  // namespace drel::assets
