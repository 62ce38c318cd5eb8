// The shooter play area: a ship on a fixed row follows the mouse and fires
// up on each click; a formation of enemies read from the formation file
// sways sideways and fires back. The cells are the enemies, then ten shots
// shared by all, then the ship.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/CellObject_Shot.h"
#include "games/PlayAreaObject.h"
#include "games/ShooterFormations.h"

namespace oppelby {

class PlayAreaObject_Shtr : public PlayAreaObject {
public:
    static constexpr std::int16_t kLives = 2;
    static constexpr std::int16_t kShots = 10;
    static constexpr std::int16_t kShipRow = 535;
    static constexpr std::int16_t kCooldown = 5;

    void EnemyFire(std::int16_t xpos, std::int16_t ypos) override;
    void NormalGameData();
    void AdvancedGameData();

    std::int16_t FormationSize() const { return m_nFormationSize; }
    std::int16_t Formation() const { return m_nFormation; }
    std::int16_t FireCooldown() const { return m_nFireCooldown; }
    const std::vector<std::shared_ptr<CellObject>>& AcceptedCells() const {
        return m_cAcceptedCells;
    }

protected:
    Kind PlayAreaKind() const override { return Kind::Shooter; }
    std::uint32_t TimerIntervalMs(bool hard) const override { return hard ? 50 : 60; }
    void ResetLives() override { m_nLives = kLives; }
    bool CreateCells() override;
    void Tick(bool advanced) override;
    void Click(std::int16_t x, std::int16_t y, bool advanced) override;
    void Move(std::int16_t x, std::int16_t y) override;
    void KeepAcceptedCell(const std::shared_ptr<CellObject>& cell) override;
    void ReleaseGamePieces() override;
    std::vector<std::string> CellDataFiles() override;

private:
    // The cell list: the ship's file, the enemies' files, the shot's file.
    std::vector<std::string> ReadCellList();
    // The first shot not in flight, or none.
    std::shared_ptr<CellObject_Shot> FreeShot() const;
    // A shot's hits on the enemies or the ship, then its flight.
    void TickShot(CellObject_Shot& shot, bool advanced);
    CellObject& Ship() const { return *m_cCells.back(); }

    std::vector<std::vector<FormationPoint>> m_cFormations;
    std::int16_t m_nFormation = 0;
    std::int16_t m_nFormationSize = 0;
    std::int16_t m_nFireCooldown = kCooldown;
    std::int16_t m_nShipRow = kShipRow;
    std::vector<std::shared_ptr<CellObject>> m_cAcceptedCells;
};

}  // namespace oppelby
