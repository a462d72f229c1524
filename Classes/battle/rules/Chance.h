// Where a fight's chance numbers come from. The order of the draws is protocol: the server plays the same fight.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace drel::battle {

class Chance {
public:
    using Generator = std::function<std::uint32_t()>;

    // Repeats the server's sequence from its start whenever it runs out; an empty one gives only zeros.
    explicit Chance(std::vector<int> sequence);
    explicit Chance(Generator generator);

    std::uint32_t getOneRandomValue();

    // One draw against a stat in 1/10000: 0 and 1 never succeed, 10001 always does.
    bool roll(int stat);

    // One draw for an index below `count`, which must not be 0.
    std::size_t pick(std::size_t count) { return getOneRandomValue() % count; }

    int drawCount() const { return drawCount_; }

private:
    std::vector<int> sequence_;
    Generator generator_;
    int drawCount_ = 0;
};

}  // namespace drel::battle
