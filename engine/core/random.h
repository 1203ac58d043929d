#pragma once
// Random: our own fully specified pseudo-random generator, so deals and
// choices repeat exactly for a seed on every compiler and standard library.
//
// Generator: PCG32 (XSH-RR output, 64-bit LCG state, multiplier
// 6364136223846793005). Seeding with (seed, stream): state = 0,
// increment = (stream << 1) | 1, step, state += seed, step. One step is
// state = state * multiplier + increment; the output of a step is taken from
// the state before it. NextInt(n) draws uniform integers in [0, n) by
// rejection: draws below (2^32 - n) % n are thrown away, the rest give
// draw % n.

#include <cstdint>

namespace Engine {

class Random {
public:
    static constexpr std::uint64_t DefaultStream = 54;

    explicit Random(std::uint64_t seed, std::uint64_t stream = DefaultStream) { Seed(seed, stream); }

    void Seed(std::uint64_t seed, std::uint64_t stream = DefaultStream);
    // 32 uniformly distributed bits.
    std::uint32_t NextUInt32();
    // Uniform in [0, n). Returns 0 for n <= 1.
    std::int32_t NextInt(std::int32_t n);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is
    // empty.
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // Uniform in [0, 1) with 24 bits.
    float NextFloat();

    // The process-wide shared generator (main thread). Seeded from the clock
    // at first use unless SeedShared ran before.
    static Random& Shared();
    static void SeedShared(std::uint64_t seed);

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment = 0;
};

}  // namespace Engine
