// The platform without display or audio device, for tests and replays: a
// virtual clock that moves only when told, message boxes and file choosers
// that take scripted answers, a record of what the boxes showed, and web
// addresses recorded instead of opened.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/headless/FakeFileWatcher.h"
#include "platform/headless/HeadlessInputTarget.h"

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
    const std::vector<ShownMessageBox>& ShownMessageBoxes() const { return m_cShownBoxes; }

    // Answers for the next file choosers, in order: a real path, or nothing for
    // "cancel". Taking from an empty queue cancels too.
    void QueueFileChooserAnswer(std::optional<std::string> path);
    std::optional<std::string> TakeFileChooserAnswer();
    std::size_t QueuedFileChooserAnswers() const { return m_cChooserAnswers.size(); }

    // Every address the game asked to open, in order; nothing is started.
    const std::vector<std::string>& OpenedAddresses() const { return m_cOpenedAddresses; }

    // Start windows are made headless and registered under their names.
    std::shared_ptr<AppWindow> CreateAppWindow(const AppWindowStyle& style,
                                               std::string* error) override;
    PixelRect DesktopArea() const override { return {0, 0, 1280, 720}; }

    // The windows input can be given to, by name (any case); a later window
    // of the same name takes the name over. Nothing for a name never
    // registered or a window that is gone.
    void RegisterInputTarget(std::string name, std::weak_ptr<HeadlessInputTarget> target);
    std::shared_ptr<HeadlessInputTarget> FindInputTarget(std::string_view name) const;

    std::shared_ptr<FileWatcher> CreateFileWatcher() override { return m_ptrFileWatcher; }
    // Where a test tells of changed files.
    FakeFileWatcher& FileNotifications() { return *m_ptrFileWatcher; }

    // Runs the virtual clock from one due timer to the next until RequestQuit,
    // or until no timer is left.
    void Run() override;

protected:
    MessageBoxAnswer PresentMessageBox(std::string_view caption, std::string_view text,
                                       MessageBoxButtons buttons) override;
    bool StartShellOpen(const std::string& address) override;
    // The next queued answer.
    ChooserAnswer PresentFileChooser(const FileChooserRequest& request) override;

private:
    std::uint64_t m_nNowMs = 0;
    std::deque<MessageBoxAnswer> m_cQueuedAnswers;
    std::vector<ShownMessageBox> m_cShownBoxes;
    std::deque<std::optional<std::string>> m_cChooserAnswers;
    std::vector<std::string> m_cOpenedAddresses;
    std::vector<std::pair<std::string, std::weak_ptr<HeadlessInputTarget>>> m_cInputTargets;
    std::shared_ptr<FakeFileWatcher> m_ptrFileWatcher = std::make_shared<FakeFileWatcher>();
};

}  // namespace oppelby
