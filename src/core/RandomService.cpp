#include "core/RandomService.h"

#include <chrono>

#include "core/InstalledState.h"

namespace oppelby {

RandomService::RandomService() {
    SeedFromClock();
}

double RandomService::Next() {
    // The top 53 bits give every double of [0, 1) on a grid of 2^-53, the same on every machine.
    constexpr double kScale = 1.0 / 9007199254740992.0;
    return static_cast<double>(m_generator() >> 11) * kScale;
}

void RandomService::SeedFromClock() {
    if (m_nFixedSeed) {
        return;
    }
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                 std::chrono::system_clock::now().time_since_epoch().count();
    m_generator.seed(static_cast<std::uint64_t>(ticks));
}

void RandomService::FixSeed(std::uint64_t seed) {
    m_nFixedSeed = seed;
    m_generator.seed(seed);
}

RandomService& Random() {
    return InstalledState<RandomService>::Get();
}

}  // namespace oppelby
