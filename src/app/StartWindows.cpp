/*
 * Drives the windows shown before play, chaining them through callbacks that each dialog calls
 * when it is done. Open places the role-model window and the prompt side by side and loads the
 * prompt. It then shows either the prompt or, after a run that did not end cleanly, the safe-mode
 * dialog. Dialogs other than the prompt are created on first use and kept. Each one hides the
 * prompt while it is shown and shows the prompt again on OK. Play leads through the age dialog, if
 * needed, to ProcessGameState, which hands over to the session. Prompt close and Finish both end
 * through EndFromPrompt, which m_bEnded guards.
 */
#include "app/StartWindows.h"

#include <algorithm>
#include <vector>

#include "app/SettingsFiles.h"
#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "data/ProductLinks.h"
#include "objects/ObjectTables.h"
#include "platform/GameWindow.h"
#include "platform/TraceLog.h"

namespace oppelby {

StartWindows::StartWindows(GameSession& session, Platform& platform)
    : m_session(session), m_platform(platform), m_ptrFonts(std::make_shared<DialogFonts>()) {
    m_links = {std::string(kMakerName), MakerWebSite(), ProductWebPage(), SupportMailAddress()};
}

StartWindows::~StartWindows() {
    // The session's callbacks hold a raw pointer to the progress window. They are cleared here,
    // before m_ptrProgress is destroyed, so the session cannot call into a freed window.
    m_session.SetProgressTick({});
    m_session.SetProgressDone({});
}

bool StartWindows::Open() {
    Tables().g_colAnimatedObjects.Clear();
    m_ptrRoleModel = RoleModelWindow::Create(m_platform);
    const PixelRect desktop = m_platform.DesktopArea();
    const int roleModelWidth = m_ptrRoleModel ? m_ptrRoleModel->Window().Width() : 0;
    // The role model and the prompt are centred as one block. For example, a desktop 1024 wide
    // with a role model 200 wide and a prompt 600 wide gives left = 112, and the prompt sits at
    // 312. std::max keeps the block at the desktop edge when it is wider than the desktop.
    const int left =
        desktop.x + std::max(0, (desktop.width - roleModelWidth - StartPrompt::kWidth) / 2);
    const int top = desktop.y + std::max(0, (desktop.height - StartPrompt::kHeight) / 2);
    if (m_ptrRoleModel) {
        m_ptrRoleModel->Window().MoveTo(left, top);
        m_ptrRoleModel->TurnOn();
    }
    Settings().g_bAppActive = true;

    m_ptrPrompt = StartPrompt::Create(m_platform, m_ptrFonts, m_links);
    if (!m_ptrPrompt) {
        return false;
    }
    m_ptrPrompt->Dialog().Window().MoveTo(left + roleModelWidth, top);
    // This must run before the check below, because it sets m_bSafeModeChosen from GameMode.txt.
    LoadPrompt();

    // A family that chose safe mode is not asked again.
    if (!m_bSafeModeChosen && GameWasLeftRunning()) {
        m_ptrSafeMode = SafeModeDialog::Create(m_platform, m_ptrFonts);
        if (m_ptrSafeMode) {
            m_ptrSafeMode->Dialog().Window().MoveTo(left + roleModelWidth, top);
            m_ptrSafeMode->SetOnOk([this] { OnSafeModeOk(); });
            m_ptrSafeMode->Dialog().Show();
            // The prompt stays hidden here; OnSafeModeOk shows it.
            return true;
        }
    }
    ShowPrompt();
    return true;
}

// The prompt's load: its buttons were paired and its frame drawn as it was
// made; here the settings files are read.
void StartWindows::LoadPrompt() {
    Settings().g_bSafeMode = false;
    Settings().g_nTitleId = kMarrowickTitleId;
    m_ptrPrompt->SetOnButton([this](int button) { OnPromptButton(button); });
    m_ptrPrompt->SetOnClose([this] { EndFromPrompt(); });
    // ReadStartSettings overwrites the safe-mode value set just above with its forced value.
    m_bSafeModeChosen = ReadStartSettings();
}

void StartWindows::ShowPrompt() {
    m_ptrPrompt->Dialog().Show();
}

void StartWindows::PlaceCentred(AppWindow& window) const {
    const PixelRect desktop = m_platform.DesktopArea();
    // Integer halving: a 1024-wide desktop and a 300-wide window put the left edge at x + 362. No
    // clamp is applied here, unlike in Open.
    window.MoveTo(desktop.x + (desktop.width - window.Width()) / 2,
                  desktop.y + (desktop.height - window.Height()) / 2);
}

void StartWindows::OnPromptButton(int button) {
    switch (button) {
        case StartPrompt::kPlayButton:
            BtnNormalClick();
            break;
        case StartPrompt::kWebPageButton:
            OpenWebAddress(m_links.productWebPage);
            break;
        case StartPrompt::kPhotoButton:
            ShowPhotoWizard();
            break;
        case StartPrompt::kOptionsButton:
            ShowOptions();
            break;
        case StartPrompt::kCloseButton:
            EndFromPrompt();
            break;
        default:
            break;
    }
}

void StartWindows::BtnNormalClick() {
    if (!AgeWasAsked()) {
        if (!m_ptrAge) {
            m_ptrAge = AgeDialog::Create(m_platform, m_ptrFonts);
            if (!m_ptrAge) {
                // When the age dialog cannot be made, the game starts without asking.
                ProcessGameState("normalMode", false);
                return;
            }
            PlaceCentred(m_ptrAge->Dialog().Window());
            m_ptrAge->SetOnOk([this] { OnAgeOk(); });
        }
        m_ptrPrompt->Dialog().Hide();
        m_ptrAge->Dialog().Show();
        return;
    }
    // Once the age was asked, play goes straight to the game.
    ProcessGameState("normalMode", false);
}

void StartWindows::OnAgeOk() {
    Settings().g_strDifficulty = m_ptrAge->ChosenDifficulty();
    // OnAgeOk writes the note, so the call below finds AgeWasAsked true and starts the game. If
    // the write failed, the age dialog would show again.
    WriteAgeAsked();
    m_ptrAge->Dialog().Hide();
    BtnNormalClick();
}

void StartWindows::OnSafeModeOk() {
    if (m_ptrSafeMode->ChoseSafeMode()) {
        Settings().g_bSafeMode = true;
        WriteSafeGameMode();
    }
    m_ptrSafeMode->Dialog().Hide();
    ShowPrompt();
}

void StartWindows::ShowOptions() {
    if (!m_ptrOptions) {
        m_ptrOptions = OptionsDialog::Create(m_platform, m_ptrFonts, m_links);
        if (!m_ptrOptions) {
            return;
        }
        PlaceCentred(m_ptrOptions->Dialog().Window());
        m_ptrOptions->SetOnOk([this] { OnOptionsOk(); });
    }
    // The controls are refilled from the settings every time, because the dialog is kept between
    // showings.
    m_ptrOptions->SetControls(Settings().g_strDifficulty, Settings().g_bPersonalize);
    m_ptrPrompt->Dialog().Hide();
    m_ptrOptions->Dialog().Show();
}

void StartWindows::ShowPhotoWizard() {
    if (!m_ptrWizard) {
        m_ptrWizard = PhotoWizard::Create(m_platform, m_ptrFonts);
        if (!m_ptrWizard) {
            m_platform.Beep();
            return;
        }
        // The prompt comes back however the wizard ends; the bool it passes is ignored.
        m_ptrWizard->SetOnReturn([this](bool) { ShowPrompt(); });
    }
    m_ptrPrompt->Dialog().Hide();
    m_ptrWizard->Start();
}

void StartWindows::OnOptionsOk() {
    Settings().g_bPersonalize = m_ptrOptions->ChosenPersonalize();
    Settings().g_strDifficulty = m_ptrOptions->ChosenDifficulty();
    if (m_ptrOptions->ChosenReset()) {
        TraceEvent("reset", "");
        ResetGameData();
    }
    m_ptrOptions->Dialog().Hide();
    ShowPrompt();
}

// Both arguments are as the one caller gives them; neither changes what happens.
void StartWindows::ProcessGameState(std::string_view, bool) {
    if (m_ptrRoleModel) {
        m_ptrRoleModel->TurnOff();
    }
    // Options are saved before safe mode forces "Easy", so the file keeps the family's difficulty
    // rather than the forced one.
    SaveOptions();
    if (Settings().g_bSafeMode) {
        Settings().g_strDifficulty = "Easy";
    }
    Settings().g_bUseDirectX = true;
    Settings().g_bFullScreen = true;
    m_ptrPrompt->Dialog().Hide();

    m_ptrProgress = ProgressWindow::Create(m_platform, m_ptrFonts, m_links);
    if (m_ptrProgress) {
        PlaceCentred(m_ptrProgress->Window());
        m_ptrProgress->TurnOnProgressBar();
        ProgressWindow* progress = m_ptrProgress.get();
        m_session.SetProgressTick([progress] { progress->RegisterTick(); });
        m_session.SetProgressDone([progress] { progress->TurnOffProgressBar(); });
    }
    // This is set before StartGame so that a later prompt close or Finish does not save again or
    // request a second quit.
    m_bEnded = true;
    if (!m_session.StartGame()) {
        // StartFailed then reports this to the caller, and the platform is asked to quit.
        m_bStartFailed = true;
        if (m_ptrProgress) {
            m_ptrProgress->TurnOffProgressBar();
        }
        m_platform.RequestQuit();
        return;
    }
    m_bGameStarted = true;
    TraceEvent("window", "show " + std::string(kGameWindowName));
}

void StartWindows::EndFromPrompt() {
    // A second close, or Finish after play was chosen, returns here.
    if (m_bEnded) {
        return;
    }
    m_bEnded = true;
    if (m_ptrRoleModel) {
        m_ptrRoleModel->TurnOff();
    }
    SaveOptions();
    m_platform.RequestQuit();
}

void StartWindows::BringForward() {
    std::vector<AppWindow*> shown;
    if (m_ptrRoleModel) {
        shown.push_back(&m_ptrRoleModel->Window());
    }
    // The wizard's four stages are gathered together with the dialogs. Dialogs not yet made are
    // null and are skipped.
    for (PictureDialog* dialog : {m_ptrPrompt ? &m_ptrPrompt->Dialog() : nullptr,
                                  m_ptrOptions ? &m_ptrOptions->Dialog() : nullptr,
                                  m_ptrAge ? &m_ptrAge->Dialog() : nullptr,
                                  m_ptrSafeMode ? &m_ptrSafeMode->Dialog() : nullptr,
                                  m_ptrWizard ? &m_ptrWizard->SelectStage() : nullptr,
                                  m_ptrWizard ? &m_ptrWizard->PartitionStage() : nullptr,
                                  m_ptrWizard ? &m_ptrWizard->HeadStage() : nullptr,
                                  m_ptrWizard ? &m_ptrWizard->DoneStage() : nullptr}) {
        if (dialog != nullptr) {
            shown.push_back(&dialog->Window());
        }
    }
    // Windows are raised in list order, role model first; hidden windows are left where they are.
    for (AppWindow* window : shown) {
        if (window->IsVisible()) {
            window->Raise();
        }
    }
}

void StartWindows::Finish() {
    if (m_bGameStarted) {
        // Once the game started, ending goes through the session instead of the prompt's save.
        m_session.ExitGame();
    } else {
        EndFromPrompt();
    }
}

}  // namespace oppelby
