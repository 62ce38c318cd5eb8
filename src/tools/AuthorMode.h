// The title author's mode (--author, never on otherwise): live reload of the
// screen in play, the inspector over the game (F2) and recorded bug reports
// (F3). It hooks into the game only where the game offers it: every data path
// resolved, every message climbing the tree, every input of the game window
// and a picture drawn over each frame; it is taken out again when it ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "logic/GameLogicLayer.h"
#include "platform/FileWatcher.h"
#include "platform/TimerQueue.h"
#include "tools/BugReport.h"
#include "tools/InspectorOverlay.h"
#include "tools/LiveReload.h"
#include "tools/ReplayScript.h"

namespace oppelby {

class AuthorMode {
public:
    static constexpr int kInspectorKey = GameWindow::kF2;
    static constexpr int kReportKey = GameWindow::kF3;

    // Made before the game starts, so the report keeps the saved progress
    // play starts from; seed is the random seed the game plays with.
    AuthorMode(std::shared_ptr<FileWatcher> watcher, LiveReload::DataCheck check,
               std::uint64_t seed);
    ~AuthorMode();
    AuthorMode(const AuthorMode&) = delete;
    AuthorMode& operator=(const AuthorMode&) = delete;

    // Once the game has started: hooks in and starts watching. False, with
    // error set, when the files cannot be watched; the rest still works.
    bool Begin(std::shared_ptr<GameLogicLayer> layer, std::string* error = nullptr);
    // Every input of the game window, as the input script writes it.
    void OnInput(const ReplayCommand& command);

    bool InspectorShown() const { return m_bInspectorShown; }
    const InspectorOverlay& Inspector() const { return m_inspector; }
    const LiveReload& Reload() const { return m_reload; }
    // The folder of the last report written, and why the last one failed.
    const std::optional<std::filesystem::path>& LastReport() const { return m_lastReport; }
    const std::string& ReportFailure() const { return m_strReportFailure; }

private:
    void DrawOver(Surface& frame);
    void End();

    std::shared_ptr<GameLogicLayer> m_ptrLayer;
    LiveReload m_reload;
    InspectorOverlay m_inspector;
    BugReport m_report;
    TimerId m_nTimer = 0;
    bool m_bInspectorShown = false;
    // The report is written with the next frame, which shows the game without the overlays.
    bool m_bReportAsked = false;
    std::optional<std::filesystem::path> m_lastReport;
    std::string m_strReportFailure;
};

}  // namespace oppelby
