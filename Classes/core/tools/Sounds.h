// Music and effects that heed the player's switches.
#pragma once

#include <string_view>

namespace drel::LLTools {

// Loops until other music replaces it.
void playMusic(std::string_view file);

void playSoundEffect(std::string_view file);
void playButtonEffect();

}  // namespace drel::LLTools
