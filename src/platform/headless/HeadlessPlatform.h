// The platform without display or audio device, for tests and replays: a
// virtual clock that moves only when told, and message boxes that take
// scripted answers and keep a record of what they showed.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace oppelby {

class HeadlessPlatform : public Platform {
public:
    struct ShownMessageBox {
        std::string caption;
        std::string text;
        MessageBoxButtons buttons;
        MessageBoxAnswer answer;
    };

    bool IsHeadless() const override { return true; }
    std::uint64_t NowMs() const override { return m_nNowMs; }

    // No device: the mixer's players advance with the virtual clock.
    bool OpenAudio(std::string*) override { return true; }

    // Moves the virtual clock forward, firing every timer that falls due on the
    // way at its own due time, in time order, with the sounds moved on to that time.
    void AdvanceClock(std::uint64_t milliseconds);

    // Answers for the next message boxes, in order. Without one, an OK box is
    // answered Ok and a Yes/No box Yes.
    void QueueMessageBoxAnswer(MessageBoxAnswer answer);
    MessageBoxAnswer ShowMessageBox(std::string_view caption, std::string_view text,
                                    MessageBoxButtons buttons) override;
    const std::vector<ShownMessageBox>& ShownMessageBoxes() const { return m_cShownBoxes; }

    // Runs the virtual clock from one due timer to the next until RequestQuit,
    // or until no timer is left.
    void Run() override;

private:
    std::uint64_t m_nNowMs = 0;
    std::deque<MessageBoxAnswer> m_cQueuedAnswers;
    std::vector<ShownMessageBox> m_cShownBoxes;
};

}  // namespace oppelby
