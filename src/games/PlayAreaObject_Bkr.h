// The blinker play area: a ball bounces through a wall of 32 cells; the
// paddle near the bottom follows the mouse; a ball lost past the bottom costs
// a life and waits for the child to launch it again ("restartgame").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/CellObject_BBall.h"
#include "games/CellObject_Blinker.h"
#include "games/PlayAreaObject.h"

namespace oppelby {

class PlayAreaObject_Bkr : public PlayAreaObject {
public:
    static constexpr std::int16_t kLives = 3;
    static constexpr std::int16_t kPlaying = 1;
    static constexpr std::int16_t kWaitingForReplay = 2;

    void AdvancedGameData();

    std::int16_t PlayState() const { return m_nPlayState; }
    const std::shared_ptr<CellObject_BBall>& Ball() const { return m_ptrBall; }
    const std::shared_ptr<CellObject_Blinker>& Paddle() const { return m_ptrPaddle; }

protected:
    Kind PlayAreaKind() const override { return Kind::Blinker; }
    std::uint32_t TimerIntervalMs(bool hard) const override { return hard ? 50 : 75; }
    void ResetLives() override { m_nLives = kLives; }
    bool CreateCells() override;
    void Tick(bool advanced) override;
    void Move(std::int16_t x, std::int16_t y) override;
    bool HandleGameVerb(const Message& message) override;
    void OnTurnOn() override { m_nPlayState = kPlaying; }
    void OnStart() override { m_nPlayState = kPlaying; }
    void ReleaseGamePieces() override;
    std::vector<std::string> CellDataFiles() override;
    std::vector<std::string> ObjectsShownOnParent() const override { return {"Play1", "replay"}; }

private:
    // One visit of the bricks; false when none was present.
    bool HitBricks(bool advanced);

    std::int16_t m_nPlayState = kPlaying;
    std::shared_ptr<CellObject_BBall> m_ptrBall;
    std::shared_ptr<CellObject_Blinker> m_ptrPaddle;
};

}  // namespace oppelby
