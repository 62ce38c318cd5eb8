/*
 * Runs the bobbler game: 30 randomly placed cells, odd numbers good and even numbers bad. Clicking
 * a bad cell knocks it out, while clicking a good one costs a life and, up to a limit, brings
 * three more bad cells. Each tick ends the game once no bad cells are left (a win) or no good ones
 * are visible (a loss).
 */
#include "games/PlayAreaObject_Bob.h"

#include <string>

#include "games/CellObject_Bobbler.h"

namespace oppelby {
namespace {

constexpr std::int16_t kFirstCells = 30;
constexpr std::int16_t kPenaltyLimit = 40;
constexpr std::int16_t kPenaltyBatch = 3;

// The look of a bad cell follows from its number.
std::string BadCellFile(std::int16_t number) {
    // The first divisor that matches wins: 24 takes cell1, 20 takes cell2, 16 takes cell3, 18
    // takes cell4, 4 takes cell5, and all other numbers take cell6.
    if (number % 12 == 0) {
        return "\\cell1data.txt";
    }
    if (number % 10 == 0) {
        return "\\cell2data.txt";
    }
    if (number % 8 == 0) {
        return "\\cell3data.txt";
    }
    if (number % 6 == 0) {
        return "\\cell4data.txt";
    }
    if (number % 4 == 0) {
        return "\\cell5data.txt";
    }
    return "\\cell6data.txt";
}

bool IsBad(const CellObject& cell, bool advanced) {
    // Under the advanced rules a bad cell already in its "bad" state no longer counts as bad.
    return cell.ObjectType() == "bad" && (!advanced || cell.CurrentState() == "default");
}

}  // namespace

bool PlayAreaObject_Bob::CreateCells() {
    m_nCellCount = 0;
    for (std::int16_t i = 1; i <= kFirstCells; ++i) {
        AddBobblerCell(i, i % 2 == 1);
    }
    return true;
}

void PlayAreaObject_Bob::AddBobblerCell(std::int16_t number, bool good) {
    const std::string file = good ? "\\gooddata.txt" : BadCellFile(number);
    auto cell = LoadCell<CellObject_Bobbler>(good ? "good" : "bad", "cell" + std::to_string(number),
                                             CellFileOfParent(file));
    AddCell(cell);
    // The position is drawn at random anywhere in the field.
    cell->SetXpos(Draw(CellObject::kFieldWidth, 0));
    cell->SetYpos(Draw(CellObject::kFieldHeight, 0));
    cell->SetVisible(true);
    cell->TurnOn(CellObject::kFieldWidth, CellObject::kFieldHeight);
    // The count holds the number of the newest cell, which is where a penalty batch carries on.
    m_nCellCount = number;
}

void PlayAreaObject_Bob::AddPenaltyBatch() {
    const std::int16_t first = m_nCellCount;
    for (std::int16_t i = 1; i <= kPenaltyBatch; ++i) {
        // With a count of 30 the batch adds bad cells 31, 32 and 33.
        AddBobblerCell(static_cast<std::int16_t>(first + i), false);
    }
    m_nCellCount = static_cast<std::int16_t>(first + kPenaltyBatch);
}

void PlayAreaObject_Bob::Click(std::int16_t x, std::int16_t y, bool advanced) {
    const auto cells = m_cCells;
    // Every visible cell under the point is handled, not just the topmost one. Cells a penalty
    // adds are not in the copy, so this click does not test them.
    for (const auto& cell : cells) {
        if (!cell->Visible() || !cell->AreWeOnTheObject(x, y)) {
            continue;
        }
        if (IsBad(*cell, advanced)) {
            if (advanced) {
                cell->ProcessState("bad");
            } else {
                cell->SetVisible(false);
            }
            cell->Tell("specialeffect_flowerfireworks");
            cell->Say("runsound hit");
            continue;
        }
        DecrementLife(1);
        cell->Say("runsound owww");
        if (m_nLives <= 0) {
            EndGame(false);
            return;
        }
        // Batches come while the count is under 40: 30, 33, 36 and 39 each add one, and 42 stops
        // them.
        if (m_nCellCount < kPenaltyLimit) {
            AddPenaltyBatch();
        }
    }
}

void PlayAreaObject_Bob::Tick(bool advanced) {
    bool badCellsRemain = false;
    bool goodCellsRemain = false;
    const auto cells = m_cCells;
    for (const auto& cell : cells) {
        if (cell->Visible()) {
            badCellsRemain = badCellsRemain || IsBad(*cell, advanced);
            goodCellsRemain = goodCellsRemain || cell->ObjectType() == "good";
        }
        // Every cell is updated, hidden ones too.
        cell->Update();
    }
    // When neither kind remains, the game counts as won.
    if (!badCellsRemain || !goodCellsRemain) {
        EndGame(!badCellsRemain);
    }
}

std::vector<std::string> PlayAreaObject_Bob::CellDataFiles() {
    // The good file comes first, then each number picks one of the six bad-cell files.
    std::vector<std::string> files{CellFileOfParent("\\gooddata.txt")};
    for (const int number : {12, 10, 8, 6, 4, 2}) {
        files.push_back(CellFileOfParent(BadCellFile(static_cast<std::int16_t>(number))));
    }
    return files;
}

}  // namespace oppelby
