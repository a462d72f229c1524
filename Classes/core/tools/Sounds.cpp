/*
 * Music plays only when its switch equals kSwitchOn, while effects play unless theirs equals
 * kSwitchOff. Both switches are read at each call.
 */
#include "core/tools/Sounds.h"

#include "core/host/SoundHelper.h"
#include "core/player/LLPlayerManager.h"

namespace drel::LLTools {

void playMusic(std::string_view file) {
    if (player().getBgmState() == kSwitchOn) SoundHelper::playBGM(file, true);
}

void playSoundEffect(std::string_view file) {
    if (player().getEffState() != kSwitchOff) SoundHelper::playEffect(file);
}

void playButtonEffect() { playSoundEffect("bs_50.mp3"); }

}  // namespace drel::LLTools
