// Writes an input script from real play (--record): each event with the
// clock time it happened at becomes a "wait" for the time since the one
// before (none when no time passed) and the event's command. Every line
// reaches the file as it is written, so a crash keeps the play up to it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/TextStream.h"
#include "tools/ReplayScript.h"

namespace oppelby {

class ReplayRecorder {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    // Starts a new file at a real path whose first line is a comment saying
    // that madeBy wrote it; startMs is the clock time the first wait counts
    // from. Nothing, with error (when given) set, when it cannot be written.
    static std::unique_ptr<ReplayRecorder> Create(const std::filesystem::path& path,
                                                  std::string_view madeBy, std::uint64_t startMs,
                                                  std::string* error = nullptr);
    ReplayRecorder(PassKey, std::unique_ptr<TextStream> stream, std::uint64_t startMs);

    // Mouse positions outside the game area are moved to its nearest edge, so
    // a drag that leaves the window still reads back. False when the command
    // cannot be written in the format (see FormatReplayCommand) or the
    // recorder is closed; nothing is then written and its time is carried to
    // the next command.
    bool Record(std::uint64_t atMs, const ReplayCommand& command);

    // False when any write failed.
    bool Close();

private:
    std::unique_ptr<TextStream> m_ptrStream;
    std::uint64_t m_nLastMs = 0;
};

}  // namespace oppelby
