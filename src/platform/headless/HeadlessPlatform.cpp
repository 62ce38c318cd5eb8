/*
 * Runs the headless platform. AdvanceClock and Run move a virtual clock and fire timers and audio
 * in due order. Scripted answers for message boxes and file choosers are consumed front first.
 * Input targets are held weakly by name, so a closed window is no longer found.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "core/TextCompare.h"
#include "platform/headless/HeadlessAppWindow.h"

namespace oppelby {

void HeadlessPlatform::AdvanceClock(std::uint64_t milliseconds) {
    const std::uint64_t target = m_nNowMs + milliseconds;
    // Steps to each due time in turn. With timers at 30 and 70, advancing 100 from 0 fires one at
    // NowMs 30 and the other at 70, then ends at 100; a timer scheduled meanwhile for before 100
    // is found by the next NextDue.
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

MessageBoxAnswer HeadlessPlatform::PresentMessageBox(std::string_view caption,
                                                     std::string_view text,
                                                     MessageBoxButtons buttons) {
    MessageBoxAnswer answer =
        buttons == MessageBoxButtons::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::Yes;
    if (!m_cQueuedAnswers.empty()) {
        answer = m_cQueuedAnswers.front();
        m_cQueuedAnswers.pop_front();
    }
    // The answer recorded is the one returned, whether queued or default.
    m_cShownBoxes.push_back(
        ShownMessageBox{std::string(caption), std::string(text), buttons, answer});
    return answer;
}

void HeadlessPlatform::QueueFileChooserAnswer(std::optional<std::string> path) {
    m_cChooserAnswers.push_back(std::move(path));
}

std::optional<std::string> HeadlessPlatform::TakeFileChooserAnswer() {
    if (m_cChooserAnswers.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(m_cChooserAnswers.front());
    m_cChooserAnswers.pop_front();
    return answer;
}

ChooserAnswer HeadlessPlatform::PresentFileChooser(const FileChooserRequest&) {
    std::optional<std::string> path = TakeFileChooserAnswer();
    if (!path) {
        return {ChooserOutcome::Cancelled, {}};
    }
    return {ChooserOutcome::Chosen, std::move(*path)};
}

bool HeadlessPlatform::StartShellOpen(const std::string& address) {
    m_cOpenedAddresses.push_back(address);
    return true;
}

std::shared_ptr<AppWindow> HeadlessPlatform::CreateAppWindow(const AppWindowStyle& style,
                                                             std::string*) {
    auto window = std::make_shared<HeadlessAppWindow>(style);
    RegisterInputTarget(style.name, window);
    return window;
}

void HeadlessPlatform::RegisterInputTarget(std::string name,
                                           std::weak_ptr<HeadlessInputTarget> target) {
    // Case-insensitive linear search; a name already there, in any case, gets the new target
    // instead of a second entry.
    for (auto& [known, held] : m_cInputTargets) {
        if (EqualsIgnoreCase(known, name)) {
            held = std::move(target);
            return;
        }
    }
    m_cInputTargets.emplace_back(std::move(name), std::move(target));
}

std::shared_ptr<HeadlessInputTarget> HeadlessPlatform::FindInputTarget(
    std::string_view name) const {
    for (const auto& [known, held] : m_cInputTargets) {
        if (EqualsIgnoreCase(known, name)) {
            return held.lock();
        }
    }
    return nullptr;
}

void HeadlessPlatform::Run() {
    while (!m_bQuitRequested) {
        auto due = m_timers.NextDue();
        if (!due) {
            return;
        }
        // Jumps to the next due time; Run returns once no timer remains, even without a quit
        // request.
        AdvanceClock(*due - m_nNowMs);
    }
}

}  // namespace oppelby
