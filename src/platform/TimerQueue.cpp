#include "platform/TimerQueue.h"

#include <algorithm>
#include <memory>

namespace oppelby {

TimerId TimerQueue::SetTimer(std::uint32_t intervalMs, std::uint64_t nowMs,
                             TimerCallback callback) {
    std::uint32_t interval = std::max<std::uint32_t>(intervalMs, 1);
    TimerId id = ++m_nLastId;
    m_cTimers.emplace(id, Timer{interval, nowMs + interval,
                                std::make_shared<TimerCallback>(std::move(callback))});
    return id;
}

bool TimerQueue::KillTimer(TimerId id) {
    return m_cTimers.erase(id) != 0;
}

void TimerQueue::DispatchDue(std::uint64_t nowMs) {
    for (;;) {
        auto earliest = m_cTimers.end();
        for (auto it = m_cTimers.begin(); it != m_cTimers.end(); ++it) {
            if (it->second.dueMs <= nowMs &&
                (earliest == m_cTimers.end() || it->second.dueMs < earliest->second.dueMs)) {
                earliest = it;
            }
        }
        if (earliest == m_cTimers.end()) {
            return;
        }
        Timer& timer = earliest->second;
        // Rescheduled before the call, so the timer cannot fire twice in one dispatch,
        // and a late timer skips the ticks it missed.
        timer.dueMs += timer.intervalMs;
        if (timer.dueMs <= nowMs) {
            timer.dueMs = nowMs + timer.intervalMs;
        }
        // The callback may kill its own timer; keep it alive through the call.
        std::shared_ptr<TimerCallback> callback = timer.callback;
        if (*callback) {
            (*callback)(earliest->first);
        }
    }
}

std::optional<std::uint64_t> TimerQueue::NextDue() const {
    std::optional<std::uint64_t> next;
    for (const auto& [id, timer] : m_cTimers) {
        if (!next || timer.dueMs < *next) {
            next = timer.dueMs;
        }
    }
    return next;
}

}  // namespace oppelby
