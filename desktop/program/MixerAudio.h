// Sound through SDL_mixer.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "engine/io/Audio.h"

namespace drel::desktop {

// It is the engine's audio output while it lives. Without a sound device the game stays silent.
class MixerAudio : public AudioOutput {
public:
    MixerAudio();
    ~MixerAudio() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;

    void preloadEffect(const std::string& path) override { effect(path); }
    void playEffect(const std::string& path) override;
    void stopEffects() override;

private:
    struct Freer {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    Mix_Chunk* effect(const std::string& path);

    bool open_ = false;
    std::unique_ptr<Mix_Music, Freer> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Freer>> effects_;  // null for a file that cannot be decoded
};

}  // namespace drel::desktop
