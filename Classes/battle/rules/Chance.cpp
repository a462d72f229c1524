/*
 * Draws from a generator if there is one, else from a repeating list; both count their draws.
 */
#include "battle/rules/Chance.h"

#include <utility>

namespace drel::battle {

Chance::Chance(std::vector<int> sequence) : sequence_(std::move(sequence)) {}

Chance::Chance(Generator generator) : generator_(std::move(generator)) {}

std::uint32_t Chance::getOneRandomValue() {
    const std::size_t index = drawCount_++;
    if (generator_) return generator_();
    return sequence_.empty() ? 0 : static_cast<std::uint32_t>(sequence_[index % sequence_.size()]);
}

bool Chance::roll(int stat) {
    constexpr std::uint32_t kCertain = 10000;
    // The draw becomes 1 to 10000 and must lie below the stat: 5000 succeeds for 4999 of them.
    return getOneRandomValue() % kCertain + 1 < static_cast<std::uint32_t>(stat);
}

}  // namespace drel::battle
