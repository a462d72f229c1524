// Sound effects and music, synthesised from the rows of the sound tables.
#pragma once

#include "assets/builder/Pack.h"

namespace drel::assets {

// One MP3 file for each "NAME SECONDS once|loop PEAK VOICE key=value ... + VOICE ..." row of the ".sound" tables.
void addSounds(Pack& pack, const Path& folder);

}  // namespace drel::assets
