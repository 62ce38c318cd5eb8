/*
 * Loads the puzzle board and its pieces from the board's data file and the puzzle file named by
 * its sixth line, and runs the puzzle on a platform timer. LoadObject reads the pieces, gives each
 * a fresh name, and keeps a copy of each memento in the start list, which ResetPuzzle later
 * restores movers from. StartPuzzle registers the board as the one current puzzle and sets a timer
 * whose callback ticks the board only while the timer id matches. StopPuzzle kills the timer and
 * clears the registration only when it belongs to this board. Messages containing startpuzzle,
 * stoppuzzle or resetpuzzle drive these steps, and any other message goes to the base class.
 */
#include "games/PuzzleObject.h"

#include <utility>

#include "core/InstalledState.h"
#include "core/NumberRules.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "data/RecordReader.h"
#include "games/MiniGameState.h"
#include "games/PuzzlePieceKeywords.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"

namespace oppelby {
PuzzleObject::~PuzzleObject() {
    // A board dropped while its puzzle runs must not leave its timer behind.
    if (m_nPuzzleUpdateTimerID != 0 && InstalledState<PlatformState>::IsInstalled()) {
        // The platform state may already be uninstalled at shutdown, so the installed check guards
        // this call.
        CurrentPlatform().KillTimer(m_nPuzzleUpdateTimerID);
    }
}

void PuzzleTimerProc(TimerId id) {
    // The weak pointer expires once the board is destroyed, so a late tick finds no board and does
    // nothing.
    const std::shared_ptr<PuzzleObject> board = MiniGames().g_ptrCurrentPuzzle.lock();
    // A tick from a timer this board has since replaced or killed carries a different id and is
    // ignored.
    if (board && id != 0 && board->PuzzleUpdateTimerID() == id) {
        board->UpdateGameData();
    }
}

std::optional<int> PuzzleObject::CellAt(std::int32_t x, std::int32_t y) {
    // The first column starts one cell to the right of the offset, matching CellX. For example, x
    // 200, y 150 gives column (200-123)/48 = 1 and row (150-90)/48 = 1, so the cell is
    // kPuzzleColumns + 1.
    const std::int32_t left = kBoardOffsetX + kCellSize;
    const std::int32_t top = kBoardOffsetY;
    if (x < left || y < top || x >= left + kCellSize * kPuzzleColumns ||
        y >= top + kCellSize * kPuzzleRows) {
        return std::nullopt;
    }
    // The bounds check above guarantees both quotients are non-negative and inside the grid.
    return (y - top) / kCellSize * kPuzzleColumns + (x - left) / kCellSize;
}

std::optional<std::int16_t> PuzzleObject::InventionNumber() const {
    const std::string& name = ObjectName();
    const std::size_t found = FindIgnoreCase(name, "Puzzle");
    // With no "Puzzle" in the name, the whole name is parsed instead.
    const std::string text =
        found == std::string::npos ? name : name.substr(found + std::string_view("Puzzle").size());
    const ParsedNumber number = ParseLeadingNumber(text);
    // This takes "Puzzle3" to 3. It rejects "Puzzle3b" (trailing text), "Puzzle2.5" (not whole)
    // and numbers beyond 16 bits.
    if (!number.hasDigits || number.hasTrailingText || number.value != RoundDown(number.value) ||
        !FitsInt16(number.value)) {
        return std::nullopt;
    }
    return SaturateInt16(number.value);
}

void PuzzleObject::LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                              std::int16_t& height) {
    TypedGameObject::LoadObject(arguments, width, height);
    ReadPuzzleFileOfBoard(arguments.dataFileName);
}

void PuzzleObject::ReadPuzzleFileOfBoard(const std::string& dataFileName) {
    m_strDataFile = dataFileName;
    // A missing data file was reported when the board itself was loaded.
    if (!FileExists(dataFileName)) {
        return;
    }
    // The sixth line read is the one that names the puzzle file, and the five before it are
    // skipped.
    RecordReader data{dataFileName};
    // A board without a sixth line has no puzzle file, as with "nothing".
    std::optional<DataLine> line;
    for (int number = 0; number < 6; ++number) {
        line = data.NextLine();
        if (!line) {
            return;
        }
    }
    m_strPuzzleFileLine = line->text;
    m_nPuzzleFileLineNumber = line->number;
    // An empty result means the line names no puzzle file.
    const std::string file = PuzzleFileFromLine(line->text, ObjectName(), ObjectDirectory(),
                                                Settings().g_bHarderPuzzles);
    if (file.empty()) {
        return;
    }
    if (!FileExists(DataPath(file))) {
        ReportDataProblem(dataFileName, line->number,
                          "the puzzle file " + file + " does not exist; the board has no pieces");
        return;
    }
    PuzzleFileContents contents = ReadPuzzleFile(DataPath(file));
    m_cHeader = contents.header;
    for (std::size_t index : {std::size_t{2}, std::size_t{3}}) {
        const std::string_view area = TrimSpaces(m_cHeader[index]);
        if (!area.empty() && !IsNothing(area) && ReadPuzzleSpan(area, kPuzzleColumns).Empty()) {
            ReportDataProblem(DataPath(file), static_cast<int>(index) + 1,
                              "\"" + std::string(area) +
                                  "\" is no placement area: write \"FIRST LAST\" (from 0) or "
                                  "\"all\"; nothing is shaded");
        }
    }
    // This is reported once for the whole file, so the per-piece check below stays quiet when the
    // piece data file is absent.
    if (!contents.pieces.empty() && !FileExists(DataPath(kPieceDataFile))) {
        ReportDataProblem(DataPath(file), 0,
                          "the piece data file " + std::string(kPieceDataFile) +
                              " does not exist; the pieces cannot be seen");
    }
    for (PuzzlePieceBlock& block : contents.pieces) {
        const std::shared_ptr<MasterPuzzlePiece> piece = MakePiece(block.memento.m_strType);
        if (!piece->ObjStates().Contains(block.memento.m_strType) &&
            FileExists(DataPath(kPieceDataFile))) {
            ReportDataProblem(DataPath(file), block.line,
                              "the piece data file has no state \"" + block.memento.m_strType +
                                  "\"; the piece cannot be seen");
        }
        // The memento takes the piece's generated name, which is how StartMementoOf later finds
        // it.
        block.memento.m_strName = piece->ObjectName();
        piece->SetPuzzlePieceInfo(block.memento);
        // One copy stays on the piece as its live values, and this copy is the start state for
        // resets.
        m_cStartMementos.push_back(std::move(block.memento));
        PlacePieceAtGrid(*piece);
        ShowLook(*piece);
        m_cPieces.push_back(piece);
    }
}

std::shared_ptr<MasterPuzzlePiece> PuzzleObject::MakePiece(const std::string& keyword) {
    // The counter saturates instead of wrapping, and its value makes up the piece names
    // "puzzlepiece1", "puzzlepiece2" and so on.
    m_nPieceCount = SaturateInt16(std::int64_t{m_nPieceCount} + 1);
    return MasterPuzzlePiece::Create(keyword, "puzzlepiece" + std::to_string(m_nPieceCount),
                                     Derived());
}

void PuzzleObject::PlacePieceAtGrid(MasterPuzzlePiece& piece) const {
    const std::shared_ptr<PuzzlePieceMemento>& values = piece.PuzzlePieceInfo();
    if (!values) {
        return;
    }
    // Grid column 2, row 1 gives x 75 + 48*3 = 219 and y 90 + 48 = 138, the same corner as CellX
    // and CellY.
    piece.SetXpos(SaturateInt16(std::int64_t{kBoardOffsetX} +
                                std::int64_t{kCellSize} * (values->m_nGridPosX + 1)));
    piece.SetYpos(
        SaturateInt16(std::int64_t{kBoardOffsetY} + std::int64_t{kCellSize} * values->m_nGridPosY));
}

void PuzzleObject::ShowLook(MasterPuzzlePiece& piece) {
    const std::shared_ptr<PuzzlePieceMemento>& values = piece.PuzzlePieceInfo();
    // A "matter" piece in state "liquid" tries "matterliquid" and falls back to "matter" when the
    // piece data has no such state.
    const std::string withState = piece.ObjectType() + (values ? values->m_strState : "");
    piece.ProcessState(values && !values->m_strState.empty() &&
                               piece.ObjStates().Contains(withState)
                           ? withState
                           : piece.ObjectType());
}

void PuzzleObject::TurnOn() {
    TypedGameObject::TurnOn();
    // The loop runs over a copy, so a piece that changes m_cPieces during its call cannot disturb
    // it.
    for (const auto& piece : std::vector(m_cPieces)) {
        piece->TurnOn();
    }
    m_bDragging = false;
    // Each time the board is turned on, a solve tells the patient again.
    m_bPatientTold = false;
}

void PuzzleObject::TurnOff() {
    for (const auto& piece : std::vector(m_cPieces)) {
        piece->TurnOff();
    }
    StopPuzzle();
    TypedGameObject::TurnOff();
}

void PuzzleObject::Release(bool finalRelease) {
    StopPuzzle();
    // The list is emptied before the pieces are released, so nothing reaches them through the
    // board afterwards.
    for (const auto& piece : std::exchange(m_cPieces, {})) {
        piece->Release(false);
    }
    m_ptrSelected.reset();
    m_cStartMementos.clear();
    TypedGameObject::Release(finalRelease);
}

void PuzzleObject::HandleMessage(const Message& message, const GameObjectPtr& child,
                                 bool& verifyMode, bool& isValid) {
    const std::string& text = message.Text();
    // The message is matched by substring, and the first keyword found wins.
    if (ContainsIgnoreCase(text, "startpuzzle")) {
        StartPuzzle();
    } else if (ContainsIgnoreCase(text, "stoppuzzle")) {
        StopPuzzle();
    } else if (ContainsIgnoreCase(text, "resetpuzzle")) {
        ResetPuzzle();
    } else {
        TypedGameObject::HandleMessage(message, child, verifyMode, isValid);
    }
}

void PuzzleObject::StartPuzzle() {
    // Stopping first means a repeated start never leaves a second timer of this board running.
    StopPuzzle();
    // One puzzle runs at a time: the board that was running stops for good
    // rather than ticking on unheard.
    if (const std::shared_ptr<PuzzleObject> previous = MiniGames().g_ptrCurrentPuzzle.lock()) {
        previous->StopPuzzle();
    }
    // A released board does not register itself or start a timer.
    if (IsReleased()) {
        return;
    }
    MiniGames().g_ptrCurrentPuzzle =
        std::static_pointer_cast<PuzzleObject>(weak_from_this().lock());
    m_nPuzzleUpdateTimerID = CurrentPlatform().SetTimer(kTickMs, PuzzleTimerProc);
}

void PuzzleObject::StopPuzzle() {
    if (m_nPuzzleUpdateTimerID != 0) {
        CurrentPlatform().KillTimer(m_nPuzzleUpdateTimerID);
        m_nPuzzleUpdateTimerID = 0;
    }
    const std::shared_ptr<PuzzleObject> current = MiniGames().g_ptrCurrentPuzzle.lock();
    // An idle board that stops leaves another board's registration in place.
    if (!current || current.get() == this) {
        MiniGames().g_ptrCurrentPuzzle.reset();
    }
}

const PuzzlePieceMemento* PuzzleObject::StartMementoOf(const std::string& name) const {
    // The first case-insensitive name match is returned. The pointer lasts only until
    // m_cStartMementos next changes.
    for (const PuzzlePieceMemento& memento : m_cStartMementos) {
        if (EqualsIgnoreCase(memento.m_strName, name)) {
            return &memento;
        }
    }
    return nullptr;
}

void PuzzleObject::ResetPuzzle() {
    StopPuzzle();
    for (const auto& piece : m_cPieces) {
        const std::shared_ptr<PuzzlePieceMemento>& values = piece->PuzzlePieceInfo();
        // Only movers are restored. Other pieces keep their place and look.
        if (!IsMoverKeyword(piece->ObjectType()) || !values) {
            continue;
        }
        // CopyVal is called on the start memento with the live values, and then the piece is
        // placed from its grid position.
        if (const PuzzlePieceMemento* start = StartMementoOf(values->m_strName)) {
            start->CopyVal(*values);
        }
        PlacePieceAtGrid(*piece);
        ShowLook(*piece);
    }
    m_ptrHoverCell.reset();
    m_ptrSelected.reset();
    m_bDragging = false;
    m_bPlacingTool = false;
}

void PuzzleObject::TellParent(const std::string& message) {
    bool verifyMode = false;
    bool isValid = false;
    NotifyParent(message, verifyMode, isValid);
}

void PuzzleObject::TellInner(const std::string& message) {
    bool verifyMode = false;
    bool isValid = false;
    // The message goes straight to the base handler, so the puzzle keywords of HandleMessage are
    // not matched again.
    TypedGameObject::HandleMessage(message, nullptr, verifyMode, isValid);
}

}  // namespace oppelby
