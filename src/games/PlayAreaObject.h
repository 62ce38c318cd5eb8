// What the three cell play areas share: the cell file read at load, the game
// built afresh at each turn-on, the window timer that ticks the current play
// area of each kind, start, stop, selection and acceptance, the common part
// of the mouse, and the end of a game reported to the parent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/CellObject.h"
#include "objects/TypedGameObject.h"
#include "platform/TimerQueue.h"

namespace oppelby {

class PlayAreaObject : public TypedGameObject {
public:
    enum class Kind { Bobbler, Blinker, Shooter };

    ~PlayAreaObject() override;

    // Loads the object without its preferences, then reads the cell file its
    // data file names on a sixth line.
    void LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                    std::int16_t& height) override;
    void TurnOn() override;
    void TurnOff() override;
    void Release(bool finalRelease) override;
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override;
    void UpdateGameObject(std::int16_t x, std::int16_t y, std::string_view action) override;
    // The entries of the play area's own children file are kept, never drawn.
    void AddChildObject(const GameObjectPtr& newObject) override;

    // One tick of the game, by the rules the title plays.
    void UpdateGameData();
    void EndGame(bool won);
    void DecrementLife(std::int16_t Amount);
    // An enemy at (xpos, ypos) fires; only the shooter answers.
    virtual void EnemyFire(std::int16_t /*xpos*/, std::int16_t /*ypos*/) {}
    TimerId GameUpdateTimerID() const { return m_nGameUpdateTimerID; }
    void SetGameUpdateTimerID(TimerId id) { m_nGameUpdateTimerID = id; }

    // Titles 3, 4, 5 and 10 play the advanced rules, in which a hit cell
    // first shows its "bad" state.
    static bool AdvancedRules();

    // For the data checker: reports what the game's files and its parent
    // lack, and gives one loaded cell of each file the game loads, which the
    // caller looks at and releases.
    std::vector<GameObjectPtr> CheckGameData();

    bool Stopped() const { return m_bStopped; }
    bool Playable() const { return m_bPlayable; }
    std::int16_t Lives() const { return m_nLives; }
    const std::vector<std::shared_ptr<CellObject>>& Cells() const { return m_cCells; }
    const std::string& Selected() const { return m_strSelected; }
    const std::string& CellPath() const { return m_strCellPath; }
    const std::vector<GameObjectPtr>& OwnChildren() const { return m_cOwnChildren; }

protected:
    virtual Kind PlayAreaKind() const = 0;
    virtual std::uint32_t TimerIntervalMs(bool hard) const = 0;
    virtual void ResetLives() = 0;
    // Builds the cells of a fresh game; false when the data gives no game.
    virtual bool CreateCells() = 0;
    virtual void Tick(bool advanced) = 0;
    virtual void Click(std::int16_t /*x*/, std::int16_t /*y*/, bool /*advanced*/) {}
    virtual void Move(std::int16_t /*x*/, std::int16_t /*y*/) {}
    // The blinker's own verbs; true when the message was one.
    virtual bool HandleGameVerb(const Message& /*message*/) { return false; }
    virtual void OnTurnOn() {}
    virtual void OnStart() {}
    // The blinker and shooter stop before they end a game, so their stop
    // shows no "Play1"; the bobbler's does.
    virtual bool StopsBeforeEndGame() const { return true; }
    // What happens to a cell "acceptedcell" takes out of play.
    virtual void KeepAcceptedCell(const std::shared_ptr<CellObject>& cell);
    // Pieces held outside the cell list (ball, paddle, accepted cells).
    virtual void ReleaseGamePieces() {}
    // The root-relative data files of the cells, for the data checker.
    virtual std::vector<std::string> CellDataFiles() { return {}; }
    // The objects of the parent the game shows.
    virtual std::vector<std::string> ObjectsShownOnParent() const { return {"Play1"}; }

    template <typename Cell>
    std::shared_ptr<Cell> LoadCell(const std::string& type, const std::string& name,
                                   const std::string& rootRelativeFile, bool goodCell = false) {
        auto cell = std::make_shared<Cell>();
        cell->SetGoodCell(goodCell);
        LoadCellObject(*cell, type, name, rootRelativeFile);
        return cell;
    }
    // "\info\" + the parent's name + fileName (which starts with a backslash).
    std::string CellFileOfParent(std::string_view fileName) const;
    // Appended to the cells and drawn.
    void AddCell(const std::shared_ptr<CellObject>& cell);
    // Drawn only.
    void AddToChildren(const std::shared_ptr<CellObject>& cell);
    // Out of the game and the drawing, its animation stopped, released.
    void ReleaseCell(const std::shared_ptr<CellObject>& cell);
    // A drawing of a whole number from [0, 1) times scale plus offset, halves to even.
    static std::int16_t Draw(double scale, double offset);
    void NotifyParentOf(const std::string& message);
    bool GameEnded() const { return m_bEnded; }

    std::vector<std::shared_ptr<CellObject>> m_cCells;
    std::int16_t m_nLives = 0;
    std::string m_strCellPath;
    // Where the cell file named the cell path, for reports.
    std::string m_strCellFile;

private:
    void LoadCellObject(CellObject& cell, const std::string& type, const std::string& name,
                        const std::string& rootRelativeFile);
    void ReadCellFile(const std::string& dataFile);
    void NewGame();
    void Start();
    void Stop();
    void Select(const Message& message);
    void Accept(bool& verifyMode, bool& isValid);
    void DropAllCells();
    void KillGameTimer();
    void ShowPlayButton();

    std::vector<GameObjectPtr> m_cOwnChildren;
    bool m_bStopped = true;
    bool m_bEnded = false;
    bool m_bPlayable = false;
    std::string m_strSelected;
    TimerId m_nGameUpdateTimerID = 0;
};

// The window timer's callback: ticks the current play area of the kind when
// the id is its timer's.
void PlayAreaTimerProc(PlayAreaObject::Kind kind, TimerId id);

}  // namespace oppelby
