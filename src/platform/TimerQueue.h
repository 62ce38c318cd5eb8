// Periodic timers with ids and callbacks, dispatched from the main loop on
// the one UI thread. A timer found late fires once (no catch-up burst);
// callbacks may set or kill any timer, themselves included.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace oppelby {

using TimerId = std::uint32_t;
using TimerCallback = std::function<void(TimerId)>;

class TimerQueue {
public:
    // Intervals below 1 ms are taken as 1 ms. The first firing is one interval after nowMs.
    TimerId SetTimer(std::uint32_t intervalMs, std::uint64_t nowMs, TimerCallback callback);
    // False when no such timer runs.
    bool KillTimer(TimerId id);
    bool IsRunning(TimerId id) const { return m_cTimers.count(id) != 0; }

    // Fires every timer due at nowMs or before, once each, earliest due first
    // (equal times in the order the timers were set). Timers set by a callback
    // are first due one interval after nowMs.
    void DispatchDue(std::uint64_t nowMs);
    std::optional<std::uint64_t> NextDue() const;
    std::size_t Count() const { return m_cTimers.size(); }

private:
    struct Timer {
        std::uint32_t intervalMs;
        std::uint64_t dueMs;
        std::shared_ptr<TimerCallback> callback;
    };
    std::map<TimerId, Timer> m_cTimers;
    TimerId m_nLastId = 0;
};

}  // namespace oppelby
