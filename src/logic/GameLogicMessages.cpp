// The global messages the objects pass up to the game logic layer, matched row
// by row: a first-word row compares the first word whole, a "contains" row
// looks anywhere in the message; the first row that matches decides.
#include <cmath>

#include "core/NumberRules.h"
#include "core/RandomService.h"
#include "core/SplitMessage.h"
#include "core/TextCompare.h"
#include "data/CanvasFiles.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "data/ProductLinks.h"
#include "logic/GameLogicLayer.h"
#include "objects/GlobalTables.h"
#include "platform/Platform.h"
#include "platform/TraceLog.h"

namespace oppelby {
namespace {

std::string Word(const std::vector<std::string>& words, std::size_t index) {
    return index < words.size() ? words[index] : std::string();
}

std::int32_t WholeNumber(const std::string& word) {
    return ReadInt16(word, Rounding::Down).value;
}

}  // namespace

void GameLogicLayer::HandleMessage(const std::string& message, const GameObjectPtr& child) {
    bool verifyMode = false;
    bool isValid = false;
    HandleMessage(message, child, verifyMode, isValid);
}

void GameLogicLayer::HandleMessage(const std::string& message, const GameObjectPtr& child,
                                   bool& /*verifyMode*/, bool& /*isValid*/) {
    TraceEvent("msg", message);
    if (m_bExiting) {
        return;
    }
    // Held: a handler may lead to this layer being dropped by its owner.
    const std::shared_ptr<GameLogicLayer> keepAlive = shared_from_this();
    const std::vector<std::string> words = SplitMessage(message);
    const std::string first = Word(words, 0);
    const auto is = [&first](std::string_view keyword) { return EqualsIgnoreCase(first, keyword); };
    const auto contains = [&message](std::string_view part) {
        return ContainsIgnoreCase(message, part);
    };

    if (is("cursor")) {
        ChangeCursor(Word(words, 1));
    } else if (is("paintcursor")) {
        if (m_ptrCursor && !ContainsIgnoreCase(m_ptrCursor->ObjectName(), "hand")) {
            Send(m_ptrCursor, "changebitmapcolor_" + Word(words, 1) + "_" + Word(words, 2) + "_" +
                                  Word(words, 3));
        }
    } else if (is("tool")) {
        HandleToolMessage(words);
    } else if (is("toscreen")) {
        HandleToScreen(words);
    } else if (contains("subtoydone")) {
        m_strToolsMode = "on";
        HandleMessage("cursor_hand");
    } else if (contains("subtoystart")) {
        m_strToolsMode = "off";
        HandleMessage("cursor_hand");
    } else if (contains("subgamedone")) {
        if (m_ptrPreviousScreen) {
            HandleMessage("cs_" + m_ptrPreviousScreen->ObjectName());
        } else {
            ReportWarning("\"" + message +
                          "\" arrived with no screen to return to; the screen stays");
        }
        HandleMessage("cursor_" + m_strPreviousCursorKind);
    } else if (is("subgame")) {
        HandleSubgame(words);
    } else if (contains("resetalltools")) {
        Send(m_ptrToolsScreen, "removeallchildren");
        HandleMessage("cursor_hand");
    } else if (contains("resettools")) {
        Send(m_ptrToolsScreen, "removechildren");
        HandleMessage("cursor_hand");
    } else if (contains("buynow")) {
        OpenProductPage();
    } else if (contains("screenprevious")) {
        GoToPreviousScreen();
    } else if (is("cs")) {
        ChangeScreen(Word(words, 1));
    } else if (is("removeobj")) {
        if (ContainsIgnoreCase(Word(words, 1), "currenttool")) {
            RemoveCurrentTool();
        }
    } else if (is("toobj")) {
        SendToCurrentScreen(message);
    } else if (is("mouseclick")) {
        MapMouseClick(WholeNumber(Word(words, 1)), WholeNumber(Word(words, 2)));
    } else if (is("mousemove")) {
        MapMouseCoords(WholeNumber(Word(words, 1)), WholeNumber(Word(words, 2)));
    } else if (is("hideobj")) {
        if (child && !(m_ptrCurrentScreen &&
                       EqualsIgnoreCase(child->ObjectName(), m_ptrCurrentScreen->ObjectName()))) {
            SendToCurrentScreen(message);
        }
    } else if (is("playmusic")) {
        PlaySound();
    } else if (is("stopmusic")) {
        StopMusic();
    } else if (is("playfloordone")) {
        m_bFloorDonePending = true;
    } else if (is("playdemodone")) {
        m_bDemoDonePending = true;
    } else if (is("resetgame")) {
        ResetGame();
    } else if (is("exitondemand")) {
        m_bExitOnDemand = true;
        Send(m_ptrCursorsScreen, "showtype_dialog");
    } else if (is("endexitondemand")) {
        m_bExitOnDemand = false;
    } else if (is("exitgame")) {
        StopMusic();
        ExitGame();
    } else if (contains("valuescreen")) {
        ShowValueScreen();
    }
}

void GameLogicLayer::ChangeCursor(const std::string& kind) {
    m_strPreviousCursorKind = m_strCursorKind;
    m_strCursorKind = kind;
    if (m_ptrCursor) {
        m_ptrCursor->TurnOff();
        if (m_ptrCursorsScreen) {
            m_ptrCursorsScreen->RemoveChild(m_ptrCursor->ObjectName());
        }
    }
    m_ptrCursor = FindGlobalObject(kind + "cursor");
    if (m_ptrCursor && m_ptrCursorsScreen) {
        m_ptrCursorsScreen->AddChildObject(m_ptrCursor);
        m_ptrCursor->TurnOn();
    }
    m_bSkipScreenClick = true;
}

void GameLogicLayer::HandleToolMessage(const std::vector<std::string>& words) {
    if (words.size() > 3) {
        return;
    }
    const std::string answer = Word(words, 1);
    const std::string tool = Word(words, 2);
    if (EqualsIgnoreCase(answer, "yes")) {
        SendToCurrentScreen("toobj_" + tool + "_runscript_toolwon");
        if (!m_help.m_bHelpToolItem && !EqualsIgnoreCase(tool, "medicalbook")) {
            SendToCurrentScreen("toobj_doctor_runstate_helptoolitem");
            m_help.m_bHelpToolItem = true;
        }
    } else if (EqualsIgnoreCase(answer, "alreadyhavetool")) {
        SendToCurrentScreen("toobj_doctor_runstate_alreadyhaveone");
    } else if (EqualsIgnoreCase(answer, "toomany")) {
        SendToCurrentScreen("toobj_doctor_runstate_toomany");
    } else {
        Send(m_ptrToolsScreen, "Addchild?_" + answer);
    }
}

void GameLogicLayer::HandleToScreen(const std::vector<std::string>& words) {
    const std::string name = Word(words, 1);
    GameObjectPtr target;
    bool gotByName = false;
    if (EqualsIgnoreCase(name, "tools")) {
        target = m_ptrToolsScreen;
    } else if (EqualsIgnoreCase(name, "cursors")) {
        target = m_ptrCursorsScreen;
    } else if (EqualsIgnoreCase(name, "currentscreen")) {
        target = m_ptrCurrentScreen;
    } else {
        target = m_ptrScreenKeeper ? m_ptrScreenKeeper->GetScreen(name) : nullptr;
        gotByName = true;
    }
    if (!target) {
        return;
    }
    std::string forwarded;
    for (std::size_t index = 2; index < words.size(); ++index) {
        forwarded += (index > 2 ? "_" : "") + words[index];
    }
    Send(target, forwarded);
    if (gotByName) {
        m_ptrScreenKeeper->SaveScreen(target);
    }
}

void GameLogicLayer::HandleSubgame(const std::vector<std::string>& words) {
    const std::string outcome = Word(words, 1);
    const bool won = EqualsIgnoreCase(outcome, "won");
    if (won || EqualsIgnoreCase(outcome, "lost")) {
        if (Settings().g_bPersonalize) {
            HandleMessage("toscreen_cursors_showobj_personcursor");
        }
        HandleMessage("subgamedone");
        SendToCurrentScreen(won ? "totype_patient_useraction_gamewon"
                                : "totype_patient_useraction_gamelost");
        m_bSkipScreenClick = false;
        return;
    }
    if (Settings().g_bPersonalize) {
        HandleMessage("toscreen_cursors_hideobj_personcursor");
    }
    HandleMessage("cs_" + outcome);
    if (m_ptrPreviousScreen) {
        m_ptrScreenKeeper->FreeToReleaseScreen(m_ptrPreviousScreen);
    }
}

void GameLogicLayer::GoToPreviousScreen() {
    if (!m_ptrPreviousScreen) {
        ReportWarning("\"screenprevious\" arrived with no screen to return to; the screen stays");
        return;
    }
    if (m_ptrCurrentScreen) {
        m_ptrCurrentScreen->TurnOff();
        m_ptrScreenKeeper->SaveScreen(m_ptrCurrentScreen);
        m_ptrScreenKeeper->FreeToReleaseScreen(m_ptrCurrentScreen);
    }
    m_ptrScreenKeeper->RefreshScreen(m_ptrPreviousScreen);
    m_ptrCurrentScreen = m_ptrPreviousScreen;
    m_ptrPreviousScreen.reset();
    TraceEvent("screen", m_ptrCurrentScreen->ObjectName());
    m_ptrCurrentScreen->TurnOn();
}

void GameLogicLayer::RemoveCurrentTool() {
    if (m_ptrToolsScreen) {
        m_ptrToolsScreen->RemoveChild(m_strCursorKind + "tool");
    }
    m_strPreviousCursorKind.clear();
    m_strCursorKind = "hand";
    HandleMessage("cursor_hand");
}

void GameLogicLayer::ResetGame() {
    DeleteFileIfExists(DataPath("\\" + std::string(kSavedGameFile)));
    m_bGameReset = true;
    if (Settings().g_nTitleId == 5 || Settings().g_nTitleId == 10) {
        BlankPaintedCanvases();
    }
}

void GameLogicLayer::ShowValueScreen() {
    const double r = RoundHalfEven(Random().Next() * 3.0);
    if (r == 2.0) {
        HandleMessage("cs_reminderscreen2");
    } else if (r == 1.0) {
        HandleMessage("cs_reminderscreen1");
    } else {
        HandleMessage("cs_reminderscreen3");
    }
}

void GameLogicLayer::OpenProductPage() {
    CurrentPlatform().OpenInShell(ProductWebPage());
    if (m_services.deactivate) {
        m_services.deactivate();
    }
}

void GameLogicLayer::ExitGame() {
    m_bExiting = true;
    if (m_services.exitGame) {
        m_services.exitGame();
    }
}

}  // namespace oppelby
