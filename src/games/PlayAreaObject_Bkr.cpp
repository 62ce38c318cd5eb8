/*
 * Runs the blinker game: 32 bricks in a random grid, a ball kept outside the cell list and a
 * paddle that follows the mouse. Each tick first tests the bricks against the ball, then the
 * paddle, then moves both pieces and checks the gutter. m_nPlayState pauses the ticks after a lost
 * ball until the child sends "restartgame".
 */
#include "games/PlayAreaObject_Bkr.h"

#include <string>

#include "core/NumberRules.h"
#include "core/TextCompare.h"

namespace oppelby {
namespace {

constexpr std::int16_t kBricks = 32;
constexpr std::int16_t kPaddleRow = 550;
// Ticks a hit brick stays on screen under the advanced rules, less one.
constexpr std::int16_t kExpiry = 45;

// The tests run in order, so the first divisor wins: 12 takes cell1 (divisible by 6), 15 takes
// cell2, 8 takes cell3, 9 takes cell4, and 7 takes cell5.
std::string BrickFile(std::int16_t number) {
    if (number % 6 == 0) {
        return "\\cell1data.txt";
    }
    if (number % 5 == 0) {
        return "\\cell2data.txt";
    }
    if (number % 4 == 0) {
        return "\\cell3data.txt";
    }
    if (number % 3 == 0) {
        return "\\cell4data.txt";
    }
    return "\\cell5data.txt";
}

}  // namespace

bool PlayAreaObject_Bkr::CreateCells() {
    // Draw gives from 1 to 11 columns and 1 to 10 for the row divisor; fewer than 3 columns
    // becomes 5, and a divisor under 5 becomes 5.
    std::int16_t columns = Draw(10, 1);
    if (columns < 3) {
        columns = 5;
    }
    const std::int16_t b = Draw(9, 1);
    const std::int16_t d = b > 4 ? b : 5;
    for (std::int16_t i = 1; i <= kBricks; ++i) {
        auto brick = LoadCell<CellObject_Blinker>("cell1", "cell" + std::to_string(i),
                                                  CellFileOfParent(BrickFile(i)));
        AddCell(brick);
        // Brick 7 with 5 columns and divisor 5 sits at x (7 % 5) * 50 + 100 = 200 and y round(1.4)
        // * 50 = 50.
        brick->SetXpos(static_cast<std::int16_t>((i % columns) * 50 + 100));
        brick->SetYpos(SaturateInt16(RoundHalfEven(static_cast<double>(i) / d) * 50));
        brick->SetVisible(true);
        brick->TurnOn(CellObject::kFieldWidth, CellObject::kFieldHeight);
    }
    // The ball and the paddle are drawn but are not in m_cCells, so HitBricks never treats them as
    // bricks.
    m_ptrBall = LoadCell<CellObject_BBall>("shot", "shot1", CellFileOfParent("\\balldata.txt"));
    AddToChildren(m_ptrBall);
    m_ptrBall->SetXpos(300);
    m_ptrBall->SetYpos(300);
    m_ptrBall->TurnOn(CellObject::kFieldWidth, CellObject::kFieldHeight);
    m_ptrPaddle = LoadCell<CellObject_Blinker>("paddle", "paddle1",
                                               CellFileOfParent("\\paddledata.txt"), true);
    AddToChildren(m_ptrPaddle);
    m_ptrPaddle->SetXpos(350);
    m_ptrPaddle->SetYpos(kPaddleRow);
    // The paddle's goal starts where the paddle is, so it does not move until the mouse does.
    m_ptrPaddle->SetGoal(350, kPaddleRow);
    m_ptrPaddle->TurnOn(CellObject::kFieldWidth, CellObject::kFieldHeight);
    return true;
}

void PlayAreaObject_Bkr::ReleaseGamePieces() {
    for (const std::shared_ptr<CellObject>& piece :
         {std::shared_ptr<CellObject>(m_ptrBall), std::shared_ptr<CellObject>(m_ptrPaddle)}) {
        if (piece) {
            ReleaseCell(piece);
        }
    }
    m_ptrBall.reset();
    m_ptrPaddle.reset();
}

bool PlayAreaObject_Bkr::HandleGameVerb(const Message& message) {
    if (ContainsIgnoreCase(message.Text(), "replaygame")) {
        // While waiting for a replay Tick does nothing; the parent is told to show "replay", and
        // "restartgame" resumes play.
        m_nPlayState = kWaitingForReplay;
        NotifyParentOf("showobj_replay");
        return true;
    }
    if (ContainsIgnoreCase(message.Text(), "restartgame")) {
        m_nPlayState = kPlaying;
        return true;
    }
    return false;
}

void PlayAreaObject_Bkr::Move(std::int16_t x, std::int16_t /*y*/) {
    if (m_ptrPaddle) {
        // Only x follows the mouse; the paddle stays on its row.
        m_ptrPaddle->SetGoal(x, kPaddleRow);
    }
}

void PlayAreaObject_Bkr::AdvancedGameData() {
    // This plays the advanced rules whatever the title is.
    if (!Stopped()) {
        Tick(true);
    }
}

bool PlayAreaObject_Bkr::HitBricks(bool advanced) {
    bool present = false;
    // The loop works on a copy, because the brick's messages may change m_cCells.
    const auto cells = m_cCells;
    for (const auto& cell : cells) {
        if (!cell->Visible()) {
            continue;
        }
        // A brick counts as present if it was visible when the visit began, so the last brick
        // hidden here ends the game on the next tick.
        present = true;
        // Every cell in m_cCells was made as a CellObject_Blinker by CreateCells.
        auto& brick = static_cast<CellObject_Blinker&>(*cell);
        if (advanced && brick.CurrentState() == "bad") {
            brick.m_nExpiredTicks = SaturateInt16(std::int64_t{brick.m_nExpiredTicks} + 1);
            // A brick in its "bad" state is counted on every tick and disappears on its 46th.
            if (brick.m_nExpiredTicks > kExpiry) {
                brick.SetVisible(false);
            }
            continue;
        }
        if (!m_ptrBall->DidWeHitCell(brick)) {
            continue;
        }
        if (advanced) {
            brick.ProcessState("bad");
        } else {
            brick.SetVisible(false);
        }
        brick.Say("runsound bounce");
        m_ptrBall->ChangeDirection(brick, true);
        m_ptrBall->Tell("specialeffect_flowerfireworks");
    }
    return present;
}

void PlayAreaObject_Bkr::Tick(bool advanced) {
    if (m_nPlayState != kPlaying || !m_ptrBall || !m_ptrPaddle) {
        return;
    }
    // No visible brick left means the game is won.
    if (!HitBricks(advanced)) {
        EndGame(true);
        return;
    }
    if (m_ptrBall->DidWeHitCell(*m_ptrPaddle)) {
        m_ptrBall->ChangeDirection(*m_ptrPaddle, true);
    }
    m_ptrBall->Update();
    m_ptrPaddle->Update();
    if (!m_ptrBall->DidWeHitTheGutter()) {
        return;
    }
    m_ptrBall->Say("runsound hit");
    m_ptrBall->ResetBall();
    const std::int16_t livesBefore = m_nLives;
    DecrementLife(1);
    // The last life ends the game; with 3 lives, the first two lost balls wait for a replay and
    // the third loses.
    if (livesBefore <= 1) {
        EndGame(false);
        return;
    }
    bool verifyMode = false;
    bool isValid = false;
    // The replay goes through the area's own message handling, so the state change and the
    // parent's "replay" are handled in one place.
    HandleMessage("replaygame", nullptr, verifyMode, isValid);
}

std::vector<std::string> PlayAreaObject_Bkr::CellDataFiles() {
    std::vector<std::string> files;
    // Each of 6, 5, 4, 3 and 1 picks a different one of the five brick files.
    for (const std::int16_t number :
         {std::int16_t{6}, std::int16_t{5}, std::int16_t{4}, std::int16_t{3}, std::int16_t{1}}) {
        files.push_back(CellFileOfParent(BrickFile(number)));
    }
    files.push_back(CellFileOfParent("\\balldata.txt"));
    files.push_back(CellFileOfParent("\\paddledata.txt"));
    return files;
}

}  // namespace oppelby
