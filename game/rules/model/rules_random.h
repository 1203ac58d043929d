#pragma once
// Our own fully specified pseudo-random generator (SplitMix64), so that
// seeded deals and playouts are the same on every platform and standard
// library.

#include <cstdint>

#include "game/rules/model/rules_services.h"

namespace Harrowdeck::Core {

class RulesRandom final : public IRandomSource {
public:
    explicit RulesRandom(std::uint64_t seed = 0x2545F4914F6CDD1DULL) : _state(seed) {}

    std::uint64_t NextUInt64() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound) by rejection of the biased top range; 0 for bound 0.
    std::uint64_t NextBelow(std::uint64_t bound) {
        if (bound == 0) return 0;
        const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % bound);
        std::uint64_t value = NextUInt64();
        while (value >= limit) value = NextUInt64();
        return value % bound;
    }

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextBelow(span)));
    }

    // The generator used when a game was given none.
    static RulesRandom& Shared() {
        static RulesRandom shared;
        return shared;
    }

private:
    std::uint64_t _state;
};

}  // namespace Harrowdeck::Core
