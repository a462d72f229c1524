// The DES block cipher of FIPS 46-3. Each thread has its own installed key schedule.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace drel {

class LLD3des {
public:
    static constexpr std::size_t kBlockSize = 8;

    enum Mode { kEncipher = 0, kDecipher = 1 };

    // Two words for each of the 16 rounds.
    using Schedule = std::array<std::uint32_t, 32>;

    // Builds the schedule of an 8-byte key and installs it.
    static void deskey(const char* key, Mode mode);

    // Puts `blocks` consecutive blocks through the installed schedule, each on its own. `in` may be `out`.
    static void des(const char* in, char* out, std::size_t blocks = 1);

    static void cpkey(Schedule& copy);
    static void usekey(const Schedule& schedule);
};

}  // namespace drel
