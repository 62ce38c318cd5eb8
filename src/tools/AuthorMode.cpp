/*
 * Ties the author's tools to a running game: reloading changed data files, an inspector that
 * follows messages between objects, and a bug-report recorder. The constructor hooks the data
 * layer so the reloader learns every file read. Begin attaches to a game layer: it installs the
 * message observer and a frame overlay, starts watching the data root and sets a timer that runs
 * reload turns. End removes all of these, and the destructor calls it. Input arrives through
 * OnInput, which records it and sets flags or positions that DrawOver acts on each frame.
 */
#include "tools/AuthorMode.h"

#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/DataState.h"
#include "objects/ObjectTables.h"
#include "platform/Platform.h"

namespace oppelby {

// The observer captures this, so it must be cleared before the object goes away; End, called from
// the destructor, does that.
AuthorMode::AuthorMode(std::shared_ptr<FileWatcher> watcher, LiveReload::DataCheck check,
                       std::uint64_t seed)
    : m_reload(std::move(watcher), std::move(check)), m_report(CurrentPlatform().NowMs(), seed) {
    // From the first file the game reads, so every file it uses is known.
    DataLayer().pathObserver = [this](const std::filesystem::path& realPath, FileAccess access) {
        m_reload.NoteUse(realPath, access);
    };
}

AuthorMode::~AuthorMode() {
    End();
}

// A null layer returns false before anything is installed.
bool AuthorMode::Begin(std::shared_ptr<GameLogicLayer> layer, std::string* error) {
    m_ptrLayer = std::move(layer);
    if (!m_ptrLayer) {
        return false;
    }
    Tables().messageClimbObserver = [this](const GameObject& from, const ObjectParent& to,
                                           const Message& message) {
        m_inspector.NoteClimb(from, to, message);
    };
    m_ptrLayer->SetFrameOverlay([this](Surface& frame) { DrawOver(frame); });
    std::string failure;
    const bool watching = m_reload.Start(DataFileResolver().Root(), &failure);
    // On this failure the observers and overlay set above stay installed until End; the timer is
    // not started.
    if (!watching) {
        ReportWarning("The author's mode cannot watch the data folder (" + failure +
                      "); changed files are not loaded again");
        if (error != nullptr) {
            *error = failure;
        }
        return false;
    }
    // A weak pointer, so the timer does not keep the layer alive; once the layer is gone, each
    // tick does nothing.
    const std::weak_ptr<GameLogicLayer> held = m_ptrLayer;
    m_nTimer = CurrentPlatform().SetTimer(LiveReload::kTurnMs, [this, held](TimerId) {
        if (const std::shared_ptr<GameLogicLayer> shown = held.lock()) {
            m_reload.Turn(*shown);
        }
    });
    return true;
}

// Each step tests or resets its own state, so End can run from both the caller and the destructor,
// and the second call finds nothing left to undo.
void AuthorMode::End() {
    if (m_nTimer != 0) {
        CurrentPlatform().KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    if (m_ptrLayer) {
        m_ptrLayer->SetFrameOverlay({});
        m_ptrLayer.reset();
    }
    Tables().messageClimbObserver = {};
    DataLayer().pathObserver = {};
}

void AuthorMode::OnInput(const ReplayCommand& command) {
    m_report.Record(CurrentPlatform().NowMs(), command);
    switch (command.kind) {
        case ReplayCommandKind::Move:
        case ReplayCommandKind::Down:
        case ReplayCommandKind::Up:
            m_inspector.SetPointer(command.x, command.y);
            break;
        case ReplayCommandKind::Key:
            // The inspector key toggles the inspector at once. The report key only sets a flag,
            // and the report is written in DrawOver, where the current frame is at hand.
            if (command.character == kInspectorKey) {
                m_bInspectorShown = !m_bInspectorShown;
            } else if (command.character == kReportKey) {
                m_bReportAsked = true;
            }
            break;
        default:
            break;
    }
}

void AuthorMode::DrawOver(Surface& frame) {
    if (m_bReportAsked) {
        // The flag is cleared before writing, so a failed write is tried once, not on every frame.
        m_bReportAsked = false;
        m_strReportFailure.clear();
        m_lastReport = m_report.Write(CurrentPlatform().NowMs(), frame, &m_strReportFailure);
        if (!m_lastReport) {
            ReportWarning("The bug report could not be written: " + m_strReportFailure);
        }
    }
    // m_ptrLayer is checked too, since End may already have released the layer.
    if (m_bInspectorShown && m_ptrLayer) {
        m_inspector.Draw(frame, *m_ptrLayer);
    }
    // Reload problems are drawn on every frame, whether or not the inspector is shown.
    m_reload.DrawProblems(frame);
}

}  // namespace oppelby
