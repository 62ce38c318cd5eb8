// The whole program played headless from an input script in a data root of a
// test's own: what the trace says happened, and what the screenshots show.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.h"
#include "core/ColorHex.h"
#include "platform/Surface.h"
#include "platform/TextStream.h"

namespace oppelby::testing {

class ReplayedGame {
public:
    explicit ReplayedGame(std::filesystem::path root) : m_root(root), m_play(root / "play") {}
    // The scripts, traces and screenshots in a folder of their own, so the data
    // root may stay untouched.
    ReplayedGame(std::filesystem::path root, std::filesystem::path playFolder)
        : m_root(std::move(root)), m_play(std::move(playFolder)) {}

    // Plays the lines as the script play/NAME.txt (its screenshots beside it)
    // and gives the program's exit status.
    // extra: further options (the author's mode).
    int Play(const std::string& name, const std::vector<std::string>& lines, int seed = 7,
             const std::vector<std::string>& extra = {}) {
        const std::filesystem::path& folder = m_play;
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / (name + ".txt");
        WriteTextLines(path, lines);
        m_trace = folder / (name + "-trace.txt");
        std::vector<std::string> arguments{
            "--root",   m_root.string(), "--headless", "--seed",        std::to_string(seed),
            "--replay", path.string(),   "--trace",    m_trace.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunProgram("marrowick", arguments);
    }

    // The last play's trace without its times: "KIND TEXT" per event.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& line :
             ReadTextLines(m_trace).value_or(std::vector<std::string>{})) {
            events.push_back(line.substr(line.find(' ') + 1));
        }
        return events;
    }

    // Whether the events hold these, in this order (others may come between).
    ::testing::AssertionResult InOrder(const std::vector<std::string>& expected) const {
        const std::vector<std::string> events = Events();
        auto at = events.begin();
        for (const std::string& event : expected) {
            at = std::find(at, events.end(), event);
            if (at == events.end()) {
                return ::testing::AssertionFailure() << "missing \"" << event << "\" in order in "
                                                     << ::testing::PrintToString(events);
            }
            ++at;
        }
        return ::testing::AssertionSuccess();
    }

    std::size_t CountOf(const std::string& event) const {
        const std::vector<std::string> events = Events();
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
    }

    // A pixel of a screenshot of the last plays, or {-1, -1, -1} without one.
    std::array<int, 3> PixelOf(const std::string& shot, int x, int y) const {
        auto picture = Surface::Load(m_play / shot, PixelFormat::Xrgb8888);
        if (!picture) {
            return {-1, -1, -1};
        }
        const RgbColor color = picture->GetRgb(picture->GetPixel(x, y));
        return {color.red, color.green, color.blue};
    }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_play;
    std::filesystem::path m_trace;
};

}  // namespace oppelby::testing
