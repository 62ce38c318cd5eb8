// The windows before play and the way through them: the role-model window
// first, the start prompt beside it (its load reads the settings files),
// the safe-mode dialog instead of the prompt after a game that did not end
// cleanly, the age dialog before the first game, the options dialog, and
// the loading window while the game starts. Ending from the prompt saves
// the options and never touches "GameRunning.txt".
#pragma once

#include <memory>
#include <string_view>

#include "app/GameSession.h"
#include "platform/Platform.h"
#include "ui/AgeDialog.h"
#include "ui/OptionsDialog.h"
#include "ui/PhotoWizard.h"
#include "ui/ProgressWindow.h"
#include "ui/RoleModelWindow.h"
#include "ui/SafeModeDialog.h"
#include "ui/StartPrompt.h"

namespace oppelby {

class StartWindows {
public:
    // The session starts the game when the prompt's play is chosen; it must
    // outlive this.
    StartWindows(GameSession& session, Platform& platform);
    ~StartWindows();
    StartWindows(const StartWindows&) = delete;
    StartWindows& operator=(const StartWindows&) = delete;

    // The role model's load: shows it, loads the prompt and shows the prompt
    // or the safe-mode dialog. False when the prompt cannot be made.
    bool Open();
    // When the platform's loop has stopped: a game never started ends as
    // the prompt's close would.
    void Finish();

    // A second start asked: every window of the start that is shown comes forward.
    void BringForward();

    bool GameStarted() const { return m_bGameStarted; }
    // The game was to start but no window could be made.
    bool StartFailed() const { return m_bStartFailed; }

    // The windows, once made.
    StartPrompt* Prompt() { return m_ptrPrompt.get(); }
    OptionsDialog* Options() { return m_ptrOptions.get(); }
    RoleModelWindow* RoleModel() { return m_ptrRoleModel.get(); }
    ProgressWindow* Progress() { return m_ptrProgress.get(); }
    AgeDialog* Age() { return m_ptrAge.get(); }
    SafeModeDialog* SafeMode() { return m_ptrSafeMode.get(); }
    PhotoWizard* Wizard() { return m_ptrWizard.get(); }

private:
    void LoadPrompt();
    void OnPromptButton(int button);
    void BtnNormalClick();
    void ProcessGameState(std::string_view state, bool alreadyDefinedState);
    void ShowOptions();
    void ShowPhotoWizard();
    void OnOptionsOk();
    void OnAgeOk();
    void OnSafeModeOk();
    void EndFromPrompt();
    void ShowPrompt();
    void PlaceCentred(AppWindow& window) const;

    GameSession& m_session;
    Platform& m_platform;
    std::shared_ptr<DialogFonts> m_ptrFonts;
    DialogLinks m_links;
    std::unique_ptr<RoleModelWindow> m_ptrRoleModel;
    std::unique_ptr<StartPrompt> m_ptrPrompt;
    std::unique_ptr<OptionsDialog> m_ptrOptions;
    std::unique_ptr<AgeDialog> m_ptrAge;
    std::unique_ptr<SafeModeDialog> m_ptrSafeMode;
    std::unique_ptr<ProgressWindow> m_ptrProgress;
    std::unique_ptr<PhotoWizard> m_ptrWizard;
    // "GameMode.txt" chose safe mode before the prompt's load forced it on.
    bool m_bSafeModeChosen = false;
    bool m_bGameStarted = false;
    bool m_bStartFailed = false;
    bool m_bEnded = false;
};

}  // namespace oppelby
