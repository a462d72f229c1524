/*
 * Turns rows of a text table into MP3 files. Each row is parsed at once into a score, a flat list
 * of notes with their voices, so a malformed row fails while the tables are read. The pack gets
 * the synthesis as work to run: the notes are mixed, given an echo, ended or looped, scaled to the
 * peak and encoded. Only the encoding is serialised by a lock; mixing shares no state between
 * sounds.
 */
#include "assets/builder/sound/Sounds.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "assets/builder/sound/Voices.h"
#include "engine/base/Format.h"

namespace drel::assets {

namespace {

using Samples = std::vector<float>;

struct Score {
    double seconds = 0;
    bool loops = false;
    double peak = 1;
    std::vector<std::pair<Voice, Note>> notes;
};

double toPositive(const std::string& text) {
    const double number = toNumber(text);
    // Written as a negation so that a NaN is refused too.
    if (!(number > 0)) throw Fault(strf("\"%s\" must be above zero", text));
    return number;
}

// "440", or a note's letter and octave such as "A4".
double toHertz(const std::string& pitch) {
    // A letter's position is its distance from C in semitones, with spaces for the notes between:
    // C is 0, E 4, F 5, A 9.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kA4 = 4 * 12 + 9;
    if (isNumber(pitch)) return toPositive(pitch);
    if (pitch.size() != 2 || kSemitones.find(pitch[0]) == std::string_view::npos) {
        throw Fault(strf("\"%s\" is no pitch", pitch));
    }
    // Each semitone is a twelfth of an octave from A4. C4 is 4 * 12 + 0 - 57 = -9 semitones away,
    // so 440 * 2^(-9/12), about 261.6 Hz.
    return 440 * std::exp2((toNumber(pitch.substr(1)) * 12 + kSemitones.find(pitch[0]) - kA4) / 12);
}

// Appends one voice's notes to the score. With the default beat and length, "A4 - . C5" gives an
// A4 at 0 that lasts 0.4 seconds and a C5 at 0.3.
void addLayer(Score& score, const Layer& layer) {
    // These defaults are also the full list of parameters a voice accepts.
    std::map<std::string, std::string> settings = {{"notes", ""}, {"at", "0"},   {"len", "0.3"},      {"beat", "0.1"},
                                                   {"bend", "1"}, {"gain", "1"}, {"attack", "0.003"}, {"repeat", "1"}};
    for (const auto& [key, value] : layer.settings) {
        if (!settings.contains(key)) throw Fault(strf("a voice has no parameter \"%s\"", key));
        settings[key] = value;
    }
    const Voice voice = findVoice(layer.templateName);
    const double beat = toPositive(settings["beat"]);
    Note note{.start = toNumber(settings["at"]),
              .length = toPositive(settings["len"]),
              .attack = toPositive(settings["attack"]),
              .gain = toNumber(settings["gain"])};

    const auto steps = splitWords(settings["notes"]);
    // A leading "-" has no note of its own to hold; the last note in the score would belong to the
    // voice before.
    if (steps.empty() || steps.front() == "-" || note.start < 0) throw Fault("a voice needs notes, from time 0 on");
    // The start time is not reset between rounds, so they follow one another. A fraction rounds
    // up: a repeat of 2.5 plays three rounds.
    for (double round = 0; round < toPositive(settings["repeat"]); ++round) {
        for (const std::string& step : steps) {
            // Skips the advance below as well, so a bar line takes no time.
            if (step == "|") continue;
            if (step == "-" && !score.notes.empty()) {
                score.notes.back().second.length += beat;
            } else if (step != ".") {
                note.pitch = toHertz(step);
                // The bend is a ratio: 2 glides up an octave, 0.5 down one.
                note.endPitch = note.pitch * toPositive(settings["bend"]);
                score.notes.emplace_back(voice, note);
            }
            note.start += beat;
        }
    }
}

Score readScore(const std::vector<std::string>& words) {
    constexpr std::size_t kHeadWords = 4;
    // The length is tested first, so that words[2] exists when it is read.
    if (words.size() <= kHeadWords || (words[2] != "once" && words[2] != "loop")) {
        throw Fault("expected NAME SECONDS once|loop PEAK and then voices");
    }
    Score score{toPositive(words[1]), words[2] == "loop", toPositive(words[3])};
    for (const Layer& layer : Layer::parseAll(std::span(words).subspan(kHeadWords))) addLayer(score, layer);
    return score;
}

// A few comb filters of unrelated lengths give the dry notes a room.
void addEcho(Samples& samples) {
    constexpr std::size_t kDelays[] = {1693, 2281, 2953, 3779};
    constexpr float kFeedback = 0.62f;
    constexpr float kWetness = 0.09f;
    // Each filter reads this copy, so they work side by side and do not echo one another.
    const Samples dry = samples;
    for (const std::size_t delay : kDelays) {
        Samples echo(dry.size());
        // Starts one past the delay, because the filter also reads the sample before the delayed
        // one.
        for (std::size_t index = delay + 1; index < dry.size(); ++index) {
            const std::size_t earlier = index - delay;
            // Averaging two neighbouring samples dulls the echo a little on each pass, and
            // feedback below 1 makes it die away.
            echo[index] = dry[earlier] + kFeedback * (echo[earlier] + echo[earlier - 1]) / 2;
            samples[index] += kWetness * echo[index];
        }
    }
}

// Mixes into a buffer four seconds longer than the sound, so that notes and echo can ring past its
// end; samples beyond even that are dropped.
Samples perform(const Score& score) {
    constexpr std::size_t kTail = 4 * kSampleRate;
    constexpr std::size_t kFade = kSampleRate / 30;
    const auto length = static_cast<std::size_t>(std::ceil(score.seconds * kSampleRate));
    Samples mix(length + kTail);
    for (const auto& [voice, note] : score.notes) {
        auto at = static_cast<std::size_t>(note.start * kSampleRate);
        for (const float sample : voice(note)) {
            if (at < mix.size()) mix[at++] += sample;
        }
    }
    addEcho(mix);

    // The length is at least one sample, as the seconds are above zero, so the modulo is valid. A
    // one-second loop folds its four seconds of tail back four times.
    if (score.loops) {
        // What rings on past the end sounds over the start, as it will when the loop comes round.
        for (std::size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
    } else {
        // Runs backwards from the last sample, which becomes 0, so that the cut at the end does
        // not click. The minimum covers sounds shorter than the fade.
        for (std::size_t left = 0; left < std::min(kFade, length); ++left)
            mix[length - 1 - left] *= 1.0f * left / kFade;
    }
    mix.resize(length);

    // With a projection, max returns the original sample, which may be negative, hence the outer
    // abs.
    const float loudest = std::abs(std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); }));
    if (loudest == 0) throw Fault("the sound is silent");
    for (float& sample : mix) sample *= static_cast<float>(score.peak) / loudest;
    return mix;
}

std::string toMp3(const Samples& samples) {
    constexpr int kKilobitsPerSecond = 64;
    constexpr std::size_t kEncoderSlack = 7200;
    // The encoder fills tables that all its instances share.
    static std::mutex encoderMutex;
    // Held until the encoder is closed: locals are destroyed in reverse order, so the encoder goes
    // first. The samples were computed before the call and need no lock.
    const std::scoped_lock lock(encoderMutex);

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    lame_set_bWriteVbrTag(encoder.get(), 0);
    if (lame_init_params(encoder.get()) < 0) throw Fault("cannot start the MP3 encoder");

    // LAME asks for 1.25 bytes a sample plus 7200 for encoding, and up to 7200 more for the flush.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 2 * kEncoderSlack);
    const int body = lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(), samples.size(),
                                                   bytes.data(), bytes.size());
    // A failed encode is passed on as the tail, so one check covers both calls and the negative
    // count is never used as an offset.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, bytes.size() - body);
    if (tail < 0) throw Fault("cannot encode the sound");
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace

void addSounds(Pack& pack, const Path& folder) {
    for (const Path& table : filesIn(folder, ".sound")) {
        for (const Line& row : readRows(table)) {
            blame(row.origin, [&] {
                const auto words = splitWords(row.text);
                const Score score = readScore(words);
                // The score is captured by value, since the work may outlive this loop. words[0]
                // exists because readScore has already checked the number of words.
                pack.add(words[0], row.origin, row.text, [score] { return toMp3(perform(score)); });
            });
        }
    }
}

}  // namespace drel::assets
