/*
 * Opens SDL's audio device, registers itself as the engine's output, and plays one piece of music
 * and up to 16 effects at a time. Effects are decoded once and cached by path until the end, while
 * music is loaded anew for each call. If the device doesn't open, the object is never registered.
 */
#include "desktop/program/MixerAudio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/base/Log.h"

namespace drel::desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectsAtOnce = 16;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

// The sound libraries that SDL tries in turn write their complaints to the error stream, a screenful on a machine
// without a sound card; the one line that the game writes says what they come to.
class QuietErrorStream {
public:
    QuietErrorStream() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ < 0 || nowhere < 0) return;
        // Text that is already buffered must reach the real stream before the switch; the
        // destructor flushes into /dev/null before it switches back.
        std::fflush(stderr);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrorStream() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietErrorStream(const QuietErrorStream&) = delete;
    QuietErrorStream& operator=(const QuietErrorStream&) = delete;

private:
    int saved_;
};

bool openAudio() {
    // Ends on return, so the error stream is back before the caller logs a failure.
    const QuietErrorStream quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
}

}  // namespace

MixerAudio::MixerAudio() {
    open_ = openAudio();
    if (!open_) {
        logInfo("Playing without sound: %s", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kEffectsAtOnce);
    audio::setOutput(this);
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // The engine lets go first. The sounds are then freed by hand, as the members would otherwise
    // be destroyed after the mixer has closed.
    audio::setOutput(nullptr);
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
    music_.reset(Mix_LoadMUS(path.c_str()));
    if (!music_) return logWarning("Cannot play %s: %s", path, Mix_GetError());
    // Here 1 means one play, whereas `Mix_PlayChannel` counts repeats and takes 0 for the same.
    Mix_PlayMusic(music_.get(), loop ? kForever : 1);
}

void MixerAudio::stopMusic() { Mix_HaltMusic(); }

void MixerAudio::setMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void MixerAudio::playEffect(const std::string& path) {
    // With all channels busy, SDL_mixer finds none free and the effect is dropped.
    if (Mix_Chunk* chunk = effect(path)) Mix_PlayChannel(kAnyChannel, chunk, 0);
}

void MixerAudio::stopEffects() { Mix_HaltChannel(kAnyChannel); }

Mix_Chunk* MixerAudio::effect(const std::string& path) {
    // A file that fails to load keeps its null entry, so it is tried and warned about once.
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second) logWarning("Cannot play %s: %s", path, Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace drel::desktop
