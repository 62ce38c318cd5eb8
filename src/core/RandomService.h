// The one source of random numbers: uniform in [0, 1), seeded from the clock,
// or fixed by a seed (tests and replays), in which case reseeding from the
// clock keeps the fixed sequence going.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace oppelby {

class RandomService {
public:
    RandomService();

    double Next();
    void SeedFromClock();
    void FixSeed(std::uint64_t seed);
    bool IsFixed() const { return m_nFixedSeed.has_value(); }

private:
    std::mt19937_64 m_generator;
    std::optional<std::uint64_t> m_nFixedSeed;
};

// The service of the installed engine scope.
RandomService& Random();

}  // namespace oppelby
