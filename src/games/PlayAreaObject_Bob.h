// The bobbler play area: thirty cells drift over the screen and the child
// clicks the bad ones away; a click on a good one costs a life and, while
// there are fewer than 40, brings three more bad cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/PlayAreaObject.h"

namespace oppelby {

class PlayAreaObject_Bob : public PlayAreaObject {
public:
    static constexpr std::int16_t kLives = 5;

    PlayAreaObject_Bob() { m_nLives = kLives; }

    // The number of the last cell made.
    std::int16_t CellCount() const { return m_nCellCount; }

protected:
    Kind PlayAreaKind() const override { return Kind::Bobbler; }
    std::uint32_t TimerIntervalMs(bool hard) const override { return hard ? 75 : 100; }
    // Every game starts with all its lives: one lost at none could never be lost again.
    void ResetLives() override { m_nLives = kLives; }
    bool CreateCells() override;
    void Tick(bool advanced) override;
    void Click(std::int16_t x, std::int16_t y, bool advanced) override;
    bool StopsBeforeEndGame() const override { return false; }
    std::vector<std::string> CellDataFiles() override;

private:
    void AddBobblerCell(std::int16_t number, bool good);
    void AddPenaltyBatch();

    std::int16_t m_nCellCount = 0;
};

}  // namespace oppelby
