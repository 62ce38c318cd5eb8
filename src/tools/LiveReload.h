// The author's live reload: the files the game has read are watched through
// the system's notifications; when one changes, the title is checked as
// --check-data checks it, and the screen in play is loaded again in place.
// When the change brought new problems, the screen is left as it was, still
// playable, and the problems are shown over the game as "file:line: message"
// until a later save mends them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/FileResolver.h"
#include "platform/FileWatcher.h"
#include "platform/Surface.h"
#include "tools/DataCheckCollector.h"
#include "tools/OverlayText.h"

namespace oppelby {

class GameLogicLayer;

class LiveReload {
public:
    // The whole title's problems, as the data check finds them.
    using DataCheck = std::function<std::vector<DataProblem>()>;
    // How often the notifications are read. A change waits one more turn, so
    // an editor's several writes of one save make one reload.
    static constexpr std::uint32_t kTurnMs = 50;

    LiveReload(std::shared_ptr<FileWatcher> watcher, DataCheck check);

    // Watches the data root; the check made now is what later checks are
    // held against, so problems the title already had never block a reload.
    bool Start(const std::filesystem::path& root, std::string* error = nullptr);
    // A file the game resolved: read files are watched for, files the game
    // writes itself never cause a reload.
    void NoteUse(const std::filesystem::path& realPath, FileAccess access);
    // One turn: takes the notifications and, once a save is over, checks and reloads.
    void Turn(GameLogicLayer& layer);

    // The problems shown, as "file:line: message"; none while the data is sound.
    const std::vector<std::string>& ProblemsShown() const { return m_cShown; }
    int Reloads() const { return m_nReloads; }
    void DrawProblems(Surface& frame);

private:
    bool Matters(const std::filesystem::path& changed) const;
    void CheckAndReload(GameLogicLayer& layer);

    std::shared_ptr<FileWatcher> m_ptrWatcher;
    DataCheck m_check;
    std::filesystem::path m_root;
    std::set<std::filesystem::path> m_cRead;
    std::set<std::filesystem::path> m_cWritten;
    std::vector<DataProblem> m_cKnownProblems;
    std::vector<std::string> m_cShown;
    bool m_bSaveInProgress = false;
    int m_nReloads = 0;
    OverlayText m_text;
};

}  // namespace oppelby
