// Music and sound effects by resource name, played on whatever output the host provides.
#pragma once

#include <string>
#include <string_view>

namespace drel {

// What a host implements. It is given full paths of files that exist.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void preloadMusic(const std::string& /*path*/) {}
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;

    virtual void preloadEffect(const std::string& /*path*/) {}
    virtual void playEffect(const std::string& path) = 0;
    virtual void stopEffects() = 0;
};

namespace audio {

// Null means silence. The host keeps the output alive while it is set.
void setOutput(AudioOutput* output);

// A missing file is logged as a warning, with or without an output.
void preloadMusic(std::string_view name);
void playMusic(std::string_view name, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();

void preloadEffect(std::string_view name);
void playEffect(std::string_view name);
void stopEffects();

}  // namespace audio
}  // namespace drel
