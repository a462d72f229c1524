// The game's calls into the audio engine. They ignore the player's switches; core/tools/Sounds.h heeds them.
#pragma once

#include <string_view>

#include "engine/io/Audio.h"

namespace drel {

class SoundHelper {
public:
    static void preLoadBGM(std::string_view file) { audio::preloadMusic(file); }
    static void playBGM(std::string_view file, bool loop) { audio::playMusic(file, loop); }
    static void stopBGM() { audio::stopMusic(); }
    static void pauseBGM() { audio::pauseMusic(); }
    static void resumeBGM() { audio::resumeMusic(); }

    static void preLoadEffect(std::string_view file) { audio::preloadEffect(file); }
    static void playEffect(std::string_view file) { audio::playEffect(file); }
    static void stopAllEffect() { audio::stopEffects(); }
};

}  // namespace drel
