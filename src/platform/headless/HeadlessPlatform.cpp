#include "platform/headless/HeadlessPlatform.h"

namespace oppelby {

void HeadlessPlatform::AdvanceClock(std::uint64_t milliseconds) {
    const std::uint64_t target = m_nNowMs + milliseconds;
    for (auto due = m_timers.NextDue(); due && *due <= target; due = m_timers.NextDue()) {
        m_nNowMs = *due;
        m_audio.AdvanceTo(m_nNowMs);
        m_timers.DispatchDue(m_nNowMs);
    }
    m_nNowMs = target;
    m_audio.AdvanceTo(m_nNowMs);
}

void HeadlessPlatform::QueueMessageBoxAnswer(MessageBoxAnswer answer) {
    m_cQueuedAnswers.push_back(answer);
}

MessageBoxAnswer HeadlessPlatform::ShowMessageBox(std::string_view caption, std::string_view text,
                                                  MessageBoxButtons buttons) {
    MessageBoxAnswer answer =
        buttons == MessageBoxButtons::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::Yes;
    if (!m_cQueuedAnswers.empty()) {
        answer = m_cQueuedAnswers.front();
        m_cQueuedAnswers.pop_front();
    }
    m_cShownBoxes.push_back(
        ShownMessageBox{std::string(caption), std::string(text), buttons, answer});
    return answer;
}

void HeadlessPlatform::Run() {
    while (!m_bQuitRequested) {
        auto due = m_timers.NextDue();
        if (!due) {
            return;
        }
        AdvanceClock(*due - m_nNowMs);
    }
}

}  // namespace oppelby
