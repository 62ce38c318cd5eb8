// The global messages the objects pass up to the game logic layer, a table of
// rows tried from top to bottom: a first-word row compares the first word
// whole, a "contains" row looks anywhere in the message; the first row that
// matches decides, and a message no row matches is ignored.
#include <cmath>

#include "core/Message.h"
#include "core/NumberRules.h"
#include "core/RandomService.h"
#include "core/TextCompare.h"
#include "data/CanvasFiles.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "data/ProductLinks.h"
#include "logic/GameLogicLayer.h"
#include "objects/ObjectTables.h"
#include "objects/SavedProgress.h"
#include "platform/Platform.h"
#include "platform/TraceLog.h"

namespace oppelby {
namespace {

// FirstWord compares Word(0) whole, ignoring case; Contains searches the full text, ignoring case.
enum class Match { FirstWord, Contains };

// The parameters of every row's action.
using Layer = GameLogicLayer;
using Sender = const GameObjectPtr&;

// Reads the word as a 16-bit whole number with Rounding::Down and widens it to the int32 the mouse
// mappers take.
std::int32_t WholeNumber(const std::string& word) {
    return ReadInt16(word, Rounding::Down).value;
}

}  // namespace

struct GameLogicLayer::MessageRow {
    const char* keyword;
    Match match;
    void (*act)(Layer& layer, const Message& message, Sender child);

    // Order matters for Contains rows. For example, "cs_valuescreen" is taken by the "cs" row
    // above "valuescreen", and any message holding "buynow" is taken before the "cs" row is tried.
    bool Matches(const Message& message) const {
        return match == Match::FirstWord ? EqualsIgnoreCase(message.Word(0), keyword)
                                         : ContainsIgnoreCase(message.Text(), keyword);
    }
};

// In this order: a message starting with "cursor" or "tool" is taken by those
// rows even when it also holds "subgamedone" or "resettools", and "subgame" as
// the first word is tried only after the three rows looking for "subtoydone",
// "subtoystart" and "subgamedone" anywhere.
const GameLogicLayer::MessageRow GameLogicLayer::kMessageRows[] = {
    {"cursor", Match::FirstWord,
     [](Layer& l, const Message& m, Sender) { l.ChangeCursor(m.Word(1)); }},
    {"paintcursor", Match::FirstWord,
     [](Layer& l, const Message& m, Sender) { l.PaintCursor(m); }},
    {"tool", Match::FirstWord,
     [](Layer& l, const Message& m, Sender) { l.HandleToolMessage(m); }},
    {"toscreen", Match::FirstWord,
     [](Layer& l, const Message& m, Sender) { l.HandleToScreen(m); }},
    {"subtoydone", Match::Contains,
     [](Layer& l, const Message&, Sender) {
         // Back from a toy: the tool box shows again and the cursor returns to the hand.
         l.m_strToolsMode = "on";
         l.HandleMessage("cursor_hand");
     }},
    {"subtoystart", Match::Contains,
     [](Layer& l, const Message&, Sender) {
         // During a toy the tool box is neither drawn nor clicked.
         l.m_strToolsMode = "off";
         l.HandleMessage("cursor_hand");
     }},
    {"subgamedone", Match::Contains,
     [](Layer& l, const Message& m, Sender) { l.ReturnFromSubgame(m); }},
    {"subgame", Match::FirstWord,
     [](Layer& l, const Message& m, Sender) { l.HandleSubgame(m); }},
    {"resetalltools", Match::Contains,
     [](Layer& l, const Message&, Sender) { l.ResetTools("removeallchildren"); }},
    {"resettools", Match::Contains,
     [](Layer& l, const Message&, Sender) { l.ResetTools("removechildren"); }},
    {"buynow", Match::Contains,
     [](Layer& l, const Message&, Sender) { l.OpenProductPage(); }},
    {"screenprevious", Match::Contains,
     [](Layer& l, const Message&, Sender) { l.GoToPreviousScreen(); }},
    {"cs", Match::FirstWord,
     [](Layer& l, const Message& m, Sender) { l.ChangeScreen(m.Word(1)); }},
    {"removeobj", Match::FirstWord,
     [](Layer& l, const Message& m, Sender) {
         // A "removeobj" for anything else still matches this row, so it is dropped without any
         // later row being tried.
         if (ContainsIgnoreCase(m.Word(1), "currenttool")) {
             l.RemoveCurrentTool();
         }
     }},
    {"toobj", Match::FirstWord,
     [](Layer& l, const Message& m, Sender) { l.SendToCurrentScreen(m); }},
    {"mouseclick", Match::FirstWord,
     [](Layer& l, const Message& m, Sender) {
         // Synthetic coordinates go through the same mapping as real input, including the
         // click-skip flag and the exit guard.
         l.MapMouseClick(WholeNumber(m.Word(1)), WholeNumber(m.Word(2)));
     }},
    {"mousemove", Match::FirstWord,
     [](Layer& l, const Message& m, Sender) {
         l.MapMouseCoords(WholeNumber(m.Word(1)), WholeNumber(m.Word(2)));
     }},
    {"hideobj", Match::FirstWord,
     [](Layer& l, const Message& m, Sender child) { l.HideObjectOnCurrentScreen(m, child); }},
    {"playmusic", Match::FirstWord,
     [](Layer& l, const Message&, Sender) { l.PlaySound(); }},
    {"stopmusic", Match::FirstWord,
     [](Layer& l, const Message&, Sender) { l.StopMusic(); }},
    {"playfloordone", Match::FirstWord,
     [](Layer& l, const Message&, Sender) { l.m_bFloorDonePending = true; }},
    {"playdemodone", Match::FirstWord,
     [](Layer& l, const Message&, Sender) { l.m_bDemoDonePending = true; }},
    {"resetgame", Match::FirstWord,
     [](Layer& l, const Message&, Sender) { l.ResetGame(); }},
    {"exitondemand", Match::FirstWord,
     [](Layer& l, const Message&, Sender) {
         // While this flag is set, MapMouseClick and MapMouseMove also route pointer events to the
         // cursors overlay, where the dialog is shown.
         l.m_bExitOnDemand = true;
         Send(l.m_ptrCursorsScreen, "showtype_dialog");
     }},
    {"endexitondemand", Match::FirstWord,
     [](Layer& l, const Message&, Sender) { l.m_bExitOnDemand = false; }},
    {"exitgame", Match::FirstWord,
     [](Layer& l, const Message&, Sender) {
         // Music stops first; ExitGame then sets m_bExiting, and every later message and mouse
         // event is ignored.
         l.StopMusic();
         l.ExitGame();
     }},
    {"valuescreen", Match::Contains,
     [](Layer& l, const Message&, Sender) { l.ShowValueScreen(); }},
};

// Convenience form for internal calls; the flags are local and discarded.
void GameLogicLayer::HandleMessage(const Message& message, const GameObjectPtr& child) {
    bool verifyMode = false;
    bool isValid = false;
    HandleMessage(message, child, verifyMode, isValid);
}

// The verify flags are not used. Only the first matching row acts; a message no row matches does
// nothing.
void GameLogicLayer::HandleMessage(const Message& message, const GameObjectPtr& child,
                                   bool& /*verifyMode*/, bool& /*isValid*/) {
    TraceEvent("msg", message.Text());
    if (m_bExiting) {
        return;
    }
    // Held: a handler may lead to this layer being dropped by its owner.
    const std::shared_ptr<GameLogicLayer> keepAlive = shared_from_this();
    for (const MessageRow& row : kMessageRows) {
        if (row.Matches(message)) {
            row.act(*this, message, child);
            return;
        }
    }
}

// Example: kind "hand" looks up the global "handcursor". If no object has that name, m_ptrCursor
// stays empty, no cursor is drawn or moved, and the kind is still used to prefix mouse actions.
// The old kind is kept for ReturnFromSubgame.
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
    // The next click is still passed to the overlays but not to the current screen, so the click
    // that chose this cursor does not also act on the screen.
    m_bSkipScreenClick = true;
}

void GameLogicLayer::PaintCursor(const Message& message) {
    // The hand cursor never takes a colour; words 1 to 3 are passed on as
    // "changebitmapcolor_<1>_<2>_<3>".
    if (m_ptrCursor && !ContainsIgnoreCase(m_ptrCursor->ObjectName(), "hand")) {
        Send(m_ptrCursor, "changebitmapcolor_" + message.Word(1) + "_" + message.Word(2) + "_" +
                              message.Word(3));
    }
}

void GameLogicLayer::HandleToolMessage(const Message& message) {
    // Messages with more than three words are ignored.
    if (message.WordCount() > 3) {
        return;
    }
    const std::string& answer = message.Word(1);
    const std::string& tool = message.Word(2);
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
        // Any answer other than the three above is taken as a tool name and offered to the tool
        // box as "Addchild?_<name>".
        Send(m_ptrToolsScreen, "Addchild?_" + answer);
    }
}

void GameLogicLayer::HandleToScreen(const Message& message) {
    const std::string& name = message.Word(1);
    GameObjectPtr target;
    bool gotByName = false;
    if (EqualsIgnoreCase(name, "tools")) {
        target = m_ptrToolsScreen;
    } else if (EqualsIgnoreCase(name, "cursors")) {
        target = m_ptrCursorsScreen;
    } else if (EqualsIgnoreCase(name, "currentscreen")) {
        target = m_ptrCurrentScreen;
    } else {
        // A screen fetched by name is not held by the layer, so it is saved back to the keeper
        // after the message. Since gotByName implies the keeper existed, SaveScreen below has one.
        target = m_ptrScreenKeeper ? m_ptrScreenKeeper->GetScreen(name) : nullptr;
        gotByName = true;
    }
    if (!target) {
        return;
    }
    // Example: "toscreen_cursors_showobj_personcursor" sends "showobj_personcursor" to the cursors
    // overlay.
    Send(target, message.From(2));
    if (gotByName) {
        m_ptrScreenKeeper->SaveScreen(target);
    }
}

void GameLogicLayer::ReturnFromSubgame(const Message& message) {
    if (m_ptrPreviousScreen) {
        // Going through "cs_" runs the full ChangeScreen, so the sub-game becomes the previous
        // screen.
        HandleMessage("cs_" + m_ptrPreviousScreen->ObjectName());
    } else {
        ReportWarning("\"" + message.Text() +
                      "\" arrived with no screen to return to; the screen stays");
    }
    // The kind is read after the screen change. When the screen returned to is not a room or hall,
    // that change already sent "cursor_hand", so the kind restored here is "hand".
    HandleMessage("cursor_" + m_strPreviousCursorKind);
}

void GameLogicLayer::HandleSubgame(const Message& message) {
    const std::string& outcome = message.Word(1);
    const bool won = EqualsIgnoreCase(outcome, "won");
    // A result ends the sub-game: the person cursor shows again, the screen returns through
    // "subgamedone", and the patient objects get the outcome. The skip flag set by that cursor
    // change is cleared so the child's next click counts.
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
    // Any other second word names the sub-game screen. After the change, the screen just left is
    // the previous one, and it is freed to the keeper while still pointed to for
    // ReturnFromSubgame.
    HandleMessage("cs_" + outcome);
    if (m_ptrPreviousScreen) {
        m_ptrScreenKeeper->FreeToReleaseScreen(m_ptrPreviousScreen);
    }
}

void GameLogicLayer::ResetTools(const char* removal) {
    // The removal names either "removeallchildren" or "removechildren" for the tool box.
    Send(m_ptrToolsScreen, removal);
    HandleMessage("cursor_hand");
}

void GameLogicLayer::HideObjectOnCurrentScreen(const Message& message, const GameObjectPtr& child) {
    // The current screen passes its own hideobj up when done: that one stops here.
    if (child && !(m_ptrCurrentScreen &&
                   EqualsIgnoreCase(child->ObjectName(), m_ptrCurrentScreen->ObjectName()))) {
        SendToCurrentScreen(message);
    }
}

void GameLogicLayer::GoToPreviousScreen() {
    // Reached again right after a return, this only warns, because previous is cleared below.
    if (!m_ptrPreviousScreen) {
        ReportWarning("\"screenprevious\" arrived with no screen to return to; the screen stays");
        return;
    }
    if (m_ptrCurrentScreen) {
        m_ptrCurrentScreen->TurnOff();
        m_ptrScreenKeeper->SaveScreen(m_ptrCurrentScreen);
        m_ptrScreenKeeper->FreeToReleaseScreen(m_ptrCurrentScreen);
    }
    // Unlike ChangeScreen, this sets no tools mode, gives no help and saves no progress; the
    // screen left is freed, not kept as previous.
    m_ptrScreenKeeper->RefreshScreen(m_ptrPreviousScreen);
    m_ptrCurrentScreen = m_ptrPreviousScreen;
    m_ptrPreviousScreen.reset();
    TraceEvent("screen", m_ptrCurrentScreen->ObjectName());
    m_ptrCurrentScreen->TurnOn();
}

void GameLogicLayer::RemoveCurrentTool() {
    if (m_ptrToolsScreen) {
        // The tool matching the cursor kind is removed; after the "cursor_hand" below, both the
        // kind and the previous kind are "hand".
        m_ptrToolsScreen->RemoveChild(m_strCursorKind + "tool");
    }
    m_strPreviousCursorKind.clear();
    m_strCursorKind = "hand";
    HandleMessage("cursor_hand");
}

void GameLogicLayer::ResetGame() {
    DeleteFileIfExists(DataPath('\\' + std::string(kSavedProgressFile)));
    // Stops TurnOff and ChangeScreen from writing the progress file again during this run.
    m_bGameReset = true;
    ++Tables().gameResets;
    if (Settings().g_nTitleId == 5 || Settings().g_nTitleId == 10) {
        BlankPaintedCanvases();
    }
}

void GameLogicLayer::ShowValueScreen() {
    // Example: a draw of 0.4 gives 1.2, which rounds to 1 and picks reminderscreen1. Any result
    // other than 1 or 2, such as 0.9 giving 2.7 and rounding to 3, picks reminderscreen3.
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
    // Optional service; when it is unset, only the page is opened.
    if (m_services.deactivate) {
        m_services.deactivate();
    }
}

void GameLogicLayer::ExitGame() {
    // Set before the shutdown runs, so the messages and mouse events it triggers are dropped.
    m_bExiting = true;
    if (m_services.exitGame) {
        m_services.exitGame();
    }
}

}  // namespace oppelby
