/*
 * Appends recorded events to an input script as they happen, with wait lines for the clock time
 * between them. Create writes the header line, then reopens the file for appending. Record formats
 * each command before touching the time, so a rejected command leaves the last time as it was.
 * Close ends the stream once; later calls do nothing and return true.
 */
#include "tools/ReplayRecorder.h"

#include <algorithm>
#include <limits>

#include "platform/GameWindow.h"

namespace oppelby {
namespace {

// The longest wait one line may hold.
constexpr std::uint64_t kLongestWait = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::unique_ptr<ReplayRecorder> ReplayRecorder::Create(const std::filesystem::path& path,
                                                       std::string_view madeBy,
                                                       std::uint64_t startMs, std::string* error) {
    // Written whole first, so the file starts anew; appending then writes
    // each later line through at once.
    if (!WriteTextLines(path, {"# Input script written by " + std::string(madeBy)})) {
        if (error != nullptr) {
            *error = "cannot write " + path.string();
        }
        return nullptr;
    }
    std::unique_ptr<TextStream> stream = TextStream::Open(path, TextFileMode::Append, true, error);
    if (!stream) {
        return nullptr;
    }
    return std::make_unique<ReplayRecorder>(PassKey{}, std::move(stream), startMs);
}

ReplayRecorder::ReplayRecorder(PassKey, std::unique_ptr<TextStream> stream, std::uint64_t startMs)
    : m_ptrStream(std::move(stream)), m_nLastMs(startMs) {}

bool ReplayRecorder::Record(std::uint64_t atMs, const ReplayCommand& command) {
    if (!m_ptrStream) {
        return false;
    }
    ReplayCommand written = command;
    // Clamped before formatting, since FormatReplayCommand refuses points outside the game area.
    written.x = std::clamp(written.x, 0, GameWindow::kWidth - 1);
    written.y = std::clamp(written.y, 0, GameWindow::kHeight - 1);
    const std::optional<std::string> line = FormatReplayCommand(written);
    if (!line) {
        return false;
    }
    // A clock that went back counts as no time passed.
    std::uint64_t passed = atMs > m_nLastMs ? atMs - m_nLastMs : 0;
    // m_nLastMs only moves forward, so after the clock goes back, later events are measured from
    // the highest time seen.
    m_nLastMs = std::max(m_nLastMs, atMs);
    // Long gaps are split: 2,147,483,652 ms passed gives a wait of 2,147,483,647, then a wait of
    // 5, each within what the reader accepts.
    for (; passed > 0; passed -= std::min(passed, kLongestWait)) {
        const auto wait = static_cast<std::uint32_t>(std::min(passed, kLongestWait));
        m_ptrStream->WriteLine(*FormatReplayCommand(ReplayCommand::Wait(wait)));
    }
    m_ptrStream->WriteLine(*line);
    return true;
}

bool ReplayRecorder::Close() {
    if (!m_ptrStream) {
        return true;
    }
    const bool closed = m_ptrStream->Close();
    // Reset so later Record calls return false and a second Close returns true.
    m_ptrStream.reset();
    return closed;
}

}  // namespace oppelby
