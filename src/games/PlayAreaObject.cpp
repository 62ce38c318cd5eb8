/*
 * Runs what the three cell play areas share: at load it reads the cell path out of a second file,
 * and at each turn-on it builds a fresh game and starts a window timer. Each timer callback
 * carries only the play area's kind and finds its target through the weak per-kind pointer in the
 * mini-game state, which the turn-on fills last. Messages then start, stop, select and accept
 * cells, and the mouse and timer are passed on to the kind's Click, Move and Tick. EndGame clears
 * the cells and tells the parent whether the game was won or lost.
 */
#include "games/PlayAreaObject.h"

#include <cstdlib>
#include <utility>

#include "core/NumberRules.h"
#include "core/RandomService.h"
#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/PathTokens.h"
#include "data/ProcessSettings.h"
#include "data/RecordReader.h"
#include "games/CellObject_Blinker.h"
#include "games/MiniGameState.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"

namespace oppelby {
namespace {

// The object data file's five lines and the sixth, naming the cell file.
constexpr RecordShape kPlayAreaDataRecord{6, "the play area's data file", false,
                                          "the play area has no cell file", 1};
// Of the cell file's six lines only the fourth, the cell path, is used.
constexpr RecordShape kCellFileRecord{6, "the cell file", false, "the lines it lacks are unused",
                                      2};
// Both line indices count from zero: 5 is the data file's sixth line and 3 is the cell file's
// fourth.
constexpr std::size_t kCellFileLine = 5;
constexpr std::size_t kCellPathLine = 3;

// The Bobbler and Blinker kinds get their own pointers; Shooter, and any value outside the enum,
// fall through to the shooter's pointer.
std::weak_ptr<PlayAreaObject>& CurrentOfKind(PlayAreaObject::Kind kind) {
    switch (kind) {
        case PlayAreaObject::Kind::Bobbler:
            return MiniGames().g_ptrCurrentBobbler;
        case PlayAreaObject::Kind::Blinker:
            return MiniGames().g_ptrCurrentBlinker;
        case PlayAreaObject::Kind::Shooter:
            break;
    }
    return MiniGames().g_ptrCurrentShooter;
}

}  // namespace

// The id has to match the current play area's own timer, so a timer that a replaced or released
// play area left running ticks nothing. An id of 0 never matches, because 0 marks a play area that
// has no timer.
void PlayAreaTimerProc(PlayAreaObject::Kind kind, TimerId id) {
    const std::shared_ptr<PlayAreaObject> current = CurrentOfKind(kind).lock();
    if (current && id != 0 && current->GameUpdateTimerID() == id) {
        current->UpdateGameData();
    }
}

PlayAreaObject::~PlayAreaObject() {
    // The timer is killed only while the platform state is still installed, so a play area
    // destroyed after the platform has gone makes no call into it.
    if (m_nGameUpdateTimerID != 0 && InstalledState<PlatformState>::IsInstalled()) {
        CurrentPlatform().KillTimer(m_nGameUpdateTimerID);
    }
}

bool PlayAreaObject::AdvancedRules() {
    const std::int16_t title = Settings().g_nTitleId;
    return title == 3 || title == 4 || title == 5 || title == 10;
}

void PlayAreaObject::LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                                std::int16_t& height) {
    // Only the copy loses its preferences; the cell file is still read through the caller's data
    // file name.
    ObjectLoadArguments own = arguments;
    own.preferences = "unused";
    TypedGameObject::LoadObject(own, width, height);
    ReadCellFile(arguments.dataFileName);
}

void PlayAreaObject::ReadCellFile(const std::string& dataFile) {
    // Both fields are cleared first, so any early return leaves the play area with no cell path.
    m_strCellPath.clear();
    m_strCellFile.clear();
    // A missing data file, or a missing or blank sixth line, means the area has no cell file and
    // nothing is reported; a named cell file that does not exist, or one with no fourth line, is
    // reported.
    if (!FileExists(dataFile)) {
        return;
    }
    RecordReader reader{dataFile};
    const Record lines = reader.ReadRecord(kPlayAreaDataRecord);
    if (!lines.Has(kCellFileLine) || IsNothing(TrimSpaces(lines[kCellFileLine]))) {
        return;
    }
    // The cell file is made into a data path, while the cell path stays resolved against the
    // object directory only.
    const std::string cellFile =
        DataPath(ResolvePathTokens(ObjectDirectory(), TrimSpaces(lines[kCellFileLine])));
    if (!FileExists(cellFile)) {
        ReportDataProblem(dataFile, lines.LineNumber(kCellFileLine),
                          "the cell file " + cellFile + " does not exist; the game has no cells");
        return;
    }
    RecordReader cells{cellFile};
    const Record cellLines = cells.ReadRecord(kCellFileRecord);
    if (!cellLines.Has(kCellPathLine) || TrimSpaces(cellLines[kCellPathLine]).empty()) {
        ReportDataProblem(cellFile, cellLines.LineNumber(kCellPathLine),
                          "the fourth line, the cell path, is missing or empty");
        return;
    }
    m_strCellPath = ResolvePathTokens(ObjectDirectory(), TrimSpaces(cellLines[kCellPathLine]));
    m_strCellFile = cellFile;
}

void PlayAreaObject::AddChildObject(const GameObjectPtr& newObject) {
    if (newObject) {
        m_cOwnChildren.push_back(newObject);
    }
}

void PlayAreaObject::TurnOn() {
    // The previous timer is killed before a new one is set, so a second turn-on never leaves two
    // timers ticking.
    KillGameTimer();
    // The area starts out stopped, so neither the timer nor the mouse play until "startgame"
    // arrives.
    m_bStopped = true;
    TypedGameObject::TurnOn();
    NewGame();
    if (m_bPlayable) {
        ShowPlayButton();
    }
    const PlayAreaObject::Kind kind = PlayAreaKind();
    const bool hard = EqualsIgnoreCase(Settings().g_strDifficulty, "Hard");
    // The lambda captures the kind and not this, so the timer holds no reference to the object,
    // and a released play area is simply not found by PlayAreaTimerProc.
    m_nGameUpdateTimerID = CurrentPlatform().SetTimer(
        TimerIntervalMs(hard), [kind](TimerId id) { PlayAreaTimerProc(kind, id); });
    OnTurnOn();
    // The area becomes its kind's current one only after OnTurnOn, so any tick it receives already
    // sees the kind's own state set up.
    CurrentOfKind(kind) = std::static_pointer_cast<PlayAreaObject>(Derived());
}

void PlayAreaObject::NewGame() {
    // Cells and pieces are released before CreateCells builds new ones; m_bPlayable then holds
    // whatever CreateCells reports.
    DropAllCells();
    ReleaseGamePieces();
    m_bEnded = false;
    m_strSelected.clear();
    ResetLives();
    m_bPlayable = CreateCells();
}

void PlayAreaObject::TurnOff() {
    // The cells are turned off before the area itself. m_bStopped is left as it is, but with the
    // timer killed no tick arrives until the next TurnOn, which sets up a new game.
    for (const auto& cell : m_cCells) {
        cell->TurnOff();
    }
    TypedGameObject::TurnOff();
    KillGameTimer();
}

void PlayAreaObject::KillGameTimer() {
    if (m_nGameUpdateTimerID != 0) {
        CurrentPlatform().KillTimer(m_nGameUpdateTimerID);
        m_nGameUpdateTimerID = 0;
    }
}

void PlayAreaObject::Release(bool finalRelease) {
    // The timer is killed first, so no tick reaches a play area whose cells are being released.
    KillGameTimer();
    DropAllCells();
    ReleaseGamePieces();
    for (const GameObjectPtr& own : m_cOwnChildren) {
        own->Release(false);
    }
    m_cOwnChildren.clear();
    TypedGameObject::Release(finalRelease);
}

void PlayAreaObject::HandleMessage(const Message& message, const GameObjectPtr& child,
                                   bool& verifyMode, bool& isValid) {
    const std::string& text = message.Text();
    // The order of the tests matters: "startgame" must match exactly, while the later words are
    // found anywhere in the text, and a message that is one of the kind's own verbs is never
    // tested for "select" or "acceptedcell".
    if (EqualsIgnoreCase(text, "startgame")) {
        Start();
    } else if (ContainsIgnoreCase(text, "stopgame")) {
        Stop();
    } else if (HandleGameVerb(message)) {
        return;
    } else if (ContainsIgnoreCase(text, "select")) {
        Select(message);
    } else if (ContainsIgnoreCase(text, "acceptedcell")) {
        Accept(verifyMode, isValid);
    } else {
        TypedGameObject::HandleMessage(message, child, verifyMode, isValid);
    }
}

void PlayAreaObject::Start() {
    // Start acts only on a stopped area, and an area with no playable game stays stopped.
    if (!m_bStopped) {
        return;
    }
    // A game that has ended has no cells left: the next one starts afresh.
    if (m_bEnded) {
        NewGame();
    }
    if (!m_bPlayable) {
        return;
    }
    m_bStopped = false;
    for (const auto& cell : m_cCells) {
        cell->SetVisible(true);
    }
    OnStart();
}

void PlayAreaObject::Stop() {
    if (m_bStopped) {
        return;
    }
    // Stop puts the area back in its "default" state, shows the parent's "Play1" and hides the
    // cells without releasing them.
    ProcessState("default");
    ShowPlayButton();
    m_bStopped = true;
    for (const auto& cell : m_cCells) {
        cell->SetVisible(false);
    }
}

void PlayAreaObject::ShowPlayButton() {
    if (const std::shared_ptr<ObjectParent> parent = Parent()) {
        bool verifyMode = false;
        bool isValid = false;
        parent->HandleMessage("showobj_Play1", Derived(), verifyMode, isValid);
    }
}

void PlayAreaObject::Select(const Message& message) {
    const std::string previous = m_strSelected;
    // A selection such as "cell3-x" names its cell before the '-': cells named "cell3" are told
    // "reset". The loop works on a copy, since a cell's answer may change m_cCells.
    if (previous.find('-') != std::string::npos) {
        const std::string head = previous.substr(0, previous.find('-'));
        const auto cells = m_cCells;
        for (const auto& cell : cells) {
            if (EqualsIgnoreCase(cell->ObjectName(), head)) {
                cell->Tell("reset");
            }
        }
    }
    m_strSelected = SF_remove(message.Text(), "select");
}

void PlayAreaObject::Accept(bool& verifyMode, bool& isValid) {
    // With no '-' the whole selection is kept. The first cell whose name matches leaves both the
    // cell list and the drawing before KeepAcceptedCell gets it. The loop returns straight after
    // the erase, so the invalidated iterator is never used, and emptying the list tells the parent
    // "subgamedone".
    m_strSelected = m_strSelected.substr(0, m_strSelected.find('-'));
    for (auto it = m_cCells.begin(); it != m_cCells.end(); ++it) {
        if (!EqualsIgnoreCase((*it)->ObjectName(), m_strSelected)) {
            continue;
        }
        const std::shared_ptr<CellObject> cell = *it;
        m_cCells.erase(it);
        cell->StopAnimation();
        Children().Remove(cell->ObjectName());
        KeepAcceptedCell(cell);
        m_strSelected.clear();
        if (m_cCells.empty()) {
            NotifyParent("subgamedone", verifyMode, isValid);
        }
        return;
    }
}

void PlayAreaObject::KeepAcceptedCell(const std::shared_ptr<CellObject>& cell) {
    // By default an accepted cell is released; a kind may override this to keep it.
    cell->Release(false);
}

void PlayAreaObject::UpdateGameObject(std::int16_t x, std::int16_t y, std::string_view action) {
    // Only mouse clicks and mouse-overs are passed on, and only while the game runs.
    if (m_bStopped ||
        (!ContainsIgnoreCase(action, "mouseclick") && !ContainsIgnoreCase(action, "mouseover"))) {
        return;
    }
    // A script of the play area may end the game and drop this object.
    const GameObjectPtr keepAlive = Derived();
    // The base object gets the point relative to the area, with the selection put in front of the
    // action: x 250 on an area at xpos 100 arrives as 150. Click and Move still get the absolute
    // point.
    TypedGameObject::UpdateGameObject(SaturateInt16(std::int64_t{x} - xpos()),
                                      SaturateInt16(std::int64_t{y} - ypos()),
                                      m_strSelected + std::string(action));
    // The base's scripts may have stopped the game or released the area, so the state is checked
    // again before the kind sees the mouse.
    if (m_bStopped || IsReleased()) {
        return;
    }
    if (ContainsIgnoreCase(action, "mouseclick")) {
        Click(x, y, AdvancedRules());
    } else {
        Move(x, y);
    }
}

void PlayAreaObject::UpdateGameData() {
    if (m_bStopped || IsReleased()) {
        return;
    }
    // Tick may end the game and drop the area from its parent; the local reference keeps it alive
    // until Tick returns.
    const GameObjectPtr keepAlive = Derived();
    Tick(AdvancedRules());
}

void PlayAreaObject::EndGame(bool won) {
    // When StopsBeforeEndGame is true, the early m_bStopped makes Stop() below return at once, so
    // no "default" state and no "Play1" are shown. The bobbler's Stop runs in full.
    if (StopsBeforeEndGame()) {
        m_bStopped = true;
    }
    DropAllCells();
    // Every cell still drawn has its animation stopped, including pieces kept outside m_cCells
    // such as a ball or paddle, before all children are cleared.
    for (const auto& child : Children().Snapshot()) {
        if (auto cell = std::dynamic_pointer_cast<CellObject>(child.value)) {
            cell->StopAnimation();
        }
    }
    Children().Clear();
    Stop();
    // m_bEnded is set after Stop, so the next "startgame" builds a new game before it plays.
    m_bEnded = true;
    NotifyParentOf(won ? "subgame_won" : "subgame_lost");
}

void PlayAreaObject::DecrementLife(std::int16_t Amount) {
    // The amount's sign is ignored, so -2 also takes two lives away: 3 becomes 1. The result
    // saturates at the int16 range.
    m_nLives = SaturateInt16(std::int64_t{m_nLives} - std::abs(std::int64_t{Amount}));
}

std::vector<GameObjectPtr> PlayAreaObject::CheckGameData() {
    if (const auto parent = std::dynamic_pointer_cast<GameObject>(Parent())) {
        for (const std::string& name : ObjectsShownOnParent()) {
            if (!parent->Children().Contains(name)) {
                ReportWarning("The play area " + ObjectName() + " shows the object \"" + name +
                              "\" of " + parent->ObjectName() + ", which has none of that name");
            }
        }
    }
    std::vector<GameObjectPtr> loaded;
    for (const std::string& file : CellDataFiles()) {
        if (!FileExists(DataPath(file))) {
            ReportDataProblem(DataPath(file), 0,
                              "the cell data file of the play area " + ObjectName() +
                                  " does not exist; its cells are not shown");
            continue;
        }
        // Any cell class loads the file the same way.
        loaded.push_back(LoadCell<CellObject_Blinker>("cell", "checkedcell", file));
    }
    return loaded;
}

void PlayAreaObject::LoadCellObject(CellObject& cell, const std::string& type,
                                    const std::string& name, const std::string& rootRelativeFile) {
    // Repeated names would be refused as children and never drawn.
    std::string unique = name;
    // A taken name gets a numbered suffix: with "cell3" present the cell is named "cell3n2", and
    // then "cell3n3".
    for (int suffix = 2; Children().Contains(unique); ++suffix) {
        unique = name + "n" + std::to_string(suffix);
    }
    ObjectLoadArguments arguments;
    arguments.objType = type;
    arguments.objName = unique;
    arguments.dataFileName = rootRelativeFile;
    arguments.depth = 1;
    arguments.Parent = Derived();
    // Each cell is loaded at a fixed 300 by 300, at depth 1, with no children file, on the area's
    // drawing surface.
    arguments.width = 300;
    arguments.height = 300;
    arguments.Children = "nothing";
    arguments.preferences = "unused";
    arguments.DrawingSurfaceNew = DrawingSurface();
    std::int16_t width = 300;
    std::int16_t height = 300;
    cell.LoadObject(arguments, width, height);
}

std::string PlayAreaObject::CellFileOfParent(std::string_view fileName) const {
    std::string parentName;
    if (const auto parent = std::dynamic_pointer_cast<GameObject>(Parent())) {
        parentName = parent->ObjectName();
    }
    // With a parent named "board1", "\cell1data.txt" gives "\info\board1\cell1data.txt".
    return "\\info\\" + parentName + std::string(fileName);
}

void PlayAreaObject::AddCell(const std::shared_ptr<CellObject>& cell) {
    m_cCells.push_back(cell);
    AddToChildren(cell);
}

void PlayAreaObject::AddToChildren(const std::shared_ptr<CellObject>& cell) {
    Children().Add(cell->ObjectName(), cell);
}

void PlayAreaObject::ReleaseCell(const std::shared_ptr<CellObject>& cell) {
    cell->StopAnimation();
    // The child is removed only when the entry of that name is this very cell, so another object
    // sharing the name stays drawn. The cell is not taken out of m_cCells here.
    if (const GameObjectPtr* drawn = Children().Find(cell->ObjectName()); drawn && *drawn == cell) {
        Children().Remove(cell->ObjectName());
    }
    cell->Release(false);
}

void PlayAreaObject::DropAllCells() {
    // The list is emptied before any cell is released, so code run during a release already sees
    // no cells.
    const auto cells = std::exchange(m_cCells, {});
    for (const auto& cell : cells) {
        ReleaseCell(cell);
    }
}

std::int16_t PlayAreaObject::Draw(double scale, double offset) {
    // With scale 10 and offset 1, a draw of 0.25 gives 3.5, which rounds to 4; the result lies in
    // 1 to 11.
    return SaturateInt16(RoundHalfEven(scale * Random().Next() + offset));
}

void PlayAreaObject::NotifyParentOf(const std::string& message) {
    // The verify flags the parent sets are discarded.
    bool verifyMode = false;
    bool isValid = false;
    NotifyParent(message, verifyMode, isValid);
}

}  // namespace oppelby
