/*
 * Implements the generator and derives bounded integers and floats from it. Draws of every kind
 * advance the same state through NextUInt32, so adding or removing one shifts all that follow for
 * a seed.
 */
#include "engine/core/random.h"

#include <chrono>

namespace Engine {
namespace {
constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
}

void Random::Seed(std::uint64_t seed, std::uint64_t stream) {
    _state = 0;
    // The increment must be odd for the generator to reach its full period of 2^64.
    _increment = (stream << 1u) | 1u;
    NextUInt32();
    _state += seed;
    NextUInt32();
}

std::uint32_t Random::NextUInt32() {
    const std::uint64_t old = _state;
    _state = old * Multiplier + _increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift by 32, which is undefined, into 0 when rot is 0.
    return (xorShifted >> rot) | (xorShifted << ((-rot) & 31u));
}

std::int32_t Random::NextInt(std::int32_t n) {
    if (n <= 1) return 0;
    const auto bound = static_cast<std::uint32_t>(n);
    // Unsigned wrap gives 2^32 - bound. For bound 6 the threshold is 4, which leaves 4294967292
    // draws, a multiple of 6, so no remainder is favoured.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = NextUInt32();
        if (r >= threshold) return static_cast<std::int32_t>(r % bound);
    }
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted in 64 bits because the span can reach 4294967295, too wide for int32.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    if (span > static_cast<std::uint32_t>(INT32_MAX)) {
        // Wider than NextInt covers: rejection on the full 32 bits.
        const std::uint32_t threshold = (0u - span) % span;
        std::uint32_t r;
        do {
            r = NextUInt32();
        } while (r < threshold);
        return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) + r % span);
    }
    return minInclusive + NextInt(static_cast<std::int32_t>(span));
}

float Random::NextFloat() {
    // 24 bits fit a float exactly; the largest result is 16777215/16777216, still below 1.
    return static_cast<float>(NextUInt32() >> 8u) * (1.0f / 16777216.0f);
}

namespace {
Random& SharedInstance() {
    static Random shared(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return shared;
}
}  // namespace

Random& Random::Shared() {
    return SharedInstance();
}
void Random::SeedShared(std::uint64_t seed) {
    SharedInstance().Seed(seed);
}

}  // namespace Engine
