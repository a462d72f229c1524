// The synthesiser's instruments.
#pragma once

#include <string>
#include <vector>

namespace drel::assets {

inline constexpr int kSampleRate = 44100;

struct Note {
    double start = 0;   // Seconds.
    double length = 0;  // Seconds, until it has died away.
    double pitch = 0;   // Hertz at the start.
    double endPitch = 0;
    double attack = 0;  // Seconds to full strength.
    double gain = 1;
};

// The samples of one note, from its start.
using Voice = std::vector<float> (*)(const Note&);

Voice findVoice(const std::string& name);

}  // namespace drel::assets
