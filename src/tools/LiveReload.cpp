/*
 * Watches the data files the game reads and reloads the current screen when one changes, provided
 * the title checks no worse than it did. NoteUse fills the read and written sets that Matters
 * consults. Turn takes the watcher's changes and waits for a quiet turn before CheckAndReload runs
 * the data check. Problems not among those found at Start block the reload and are kept as text
 * for DrawProblems.
 */
#include "tools/LiveReload.h"

#include <algorithm>

#include "data/DataFiles.h"
#include "logic/GameLogicLayer.h"

namespace oppelby {
namespace {

constexpr RgbColor kHeadingColour{255, 220, 60};
constexpr RgbColor kProblemColour{255, 140, 140};
constexpr std::size_t kMostProblemLines = 12;
constexpr int kMargin = 4;

std::string Shown(const DataProblem& problem) {
    return problem.line > 0
               ? problem.file + ":" + std::to_string(problem.line) + ": " + problem.message
               : problem.file + ": " + problem.message;
}

}  // namespace

LiveReload::LiveReload(std::shared_ptr<FileWatcher> watcher, DataCheck check)
    : m_ptrWatcher(std::move(watcher)), m_check(std::move(check)) {}

bool LiveReload::Start(const std::filesystem::path& root, std::string* error) {
    m_root = root.lexically_normal();
    if (!m_ptrWatcher || !m_ptrWatcher->Watch(m_root, error)) {
        return false;
    }
    m_cKnownProblems = m_check();
    return true;
}

void LiveReload::NoteUse(const std::filesystem::path& realPath, FileAccess access) {
    (access == FileAccess::Write ? m_cWritten : m_cRead).insert(realPath.lexically_normal());
}

bool LiveReload::Matters(const std::filesystem::path& changed) const {
    const std::filesystem::path path = changed.lexically_normal();
    // Lost notifications name the root: anything may have changed.
    if (path == m_root) {
        return true;
    }
    // A file counts only if the game read it and never wrote it itself.
    return m_cRead.count(path) != 0 && m_cWritten.count(path) == 0;
}

void LiveReload::Turn(GameLogicLayer& layer) {
    const std::vector<std::filesystem::path> changes = m_ptrWatcher->TakeChanges();
    if (std::any_of(changes.begin(), changes.end(),
                    [this](const std::filesystem::path& changed) { return Matters(changed); })) {
        // Any change that matters restarts the wait; the reload comes on the first turn without
        // one, so writes in two turns in a row make one reload on the third.
        m_bSaveInProgress = true;
        return;
    }
    if (m_bSaveInProgress) {
        m_bSaveInProgress = false;
        CheckAndReload(layer);
    }
}

void LiveReload::CheckAndReload(GameLogicLayer& layer) {
    // The changed folders' listings may be stale: a save may make a file anew.
    DataFileResolver().Invalidate();
    std::vector<DataProblem> problems = m_check();
    std::vector<DataProblem> added;
    // set_difference keeps the problems not in the known list, and needs both lists in the same
    // sorted order.
    std::set_difference(problems.begin(), problems.end(), m_cKnownProblems.begin(),
                        m_cKnownProblems.end(), std::back_inserter(added));
    m_cShown.clear();
    if (!added.empty()) {
        for (const DataProblem& problem : added) {
            m_cShown.push_back(Shown(problem));
        }
        // The known list is left as it was, so later checks still compare against the last
        // accepted data and the problems stay shown until a save mends them.
        return;
    }
    m_cKnownProblems = std::move(problems);
    layer.ReloadCurrentScreen();
    ++m_nReloads;
}

void LiveReload::DrawProblems(Surface& frame) {
    if (m_cShown.empty()) {
        return;
    }
    // One line more for the heading, with at most 12 problems: 3 problems take 4 lines in a band
    // at the bottom of the frame.
    const std::size_t lines = std::min(m_cShown.size(), kMostProblemLines) + 1;
    const int height = static_cast<int>(lines) * OverlayText::kLineHeight + 2 * kMargin;
    const int top = frame.Height() - height;
    OverlayText::Darken(frame, {0, top, frame.Width(), height});
    const int width = frame.Width() - 2 * kMargin;
    int y = top + kMargin;
    m_text.DrawLine(
        frame, kMargin, y,
        "The changed data has problems; the screen was not loaded again:", kHeadingColour, width);
    for (std::size_t at = 0; at + 1 < lines; ++at) {
        y += OverlayText::kLineHeight;
        m_text.DrawLine(frame, kMargin, y, m_cShown[at], kProblemColour, width);
    }
}

}  // namespace oppelby
