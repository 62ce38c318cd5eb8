/*
 * Tests the ball of the ball game. ChangeDirection, after a hit, sets the horizontal and vertical
 * dispositions from where the ball's corners lie against the other object, and plays "bounce".
 * Update moves the ball, bounces it off the edges and flags the bottom as the gutter. ResetBall
 * clears that flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "games/CellObject_BBall.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

// A 10 x 10 ball, without picture, against a 20 x 20 other object.
class BallTest : public testing::DataRootFixture {
protected:
    // With fixed sizes, the corners that ChangeDirection compares sit at known offsets from each
    // position.
    BallTest() {
        m_ptrBall->SetWidth(10);
        m_ptrBall->SetHeight(10);
        m_ptrOther->SetWidth(20);
        m_ptrOther->SetHeight(20);
    }
    std::shared_ptr<CellObject_BBall> m_ptrBall = std::make_shared<CellObject_BBall>();
    std::shared_ptr<CellObject_BBall> m_ptrOther = std::make_shared<CellObject_BBall>();
};

TEST_F(BallTest, ChangeDirectionDependsOnlyOnTheCorners) {
    struct Case {
        std::int16_t ballX, ballY, otherX, otherY;
        std::int16_t h, v;
    };
    // In each case the sign of h follows whether the ball is left or right of the other object,
    // and the sign of v whether it is above or below. The level case still gets v = -1.
    const Case cases[] = {
        {300, 500, 300, 540, -10, -20},  // straight above the paddle: 90 degrees, s held at 2
        {280, 530, 300, 540, -10, -5},   // left of the paddle's corner, a little above
        {320, 530, 300, 540, 10, -5},    // right of it
        {300, 100, 200, 100, -10, -1},   // level with a brick: never a flat path
        {300, 130, 300, 100, 10, 20},    // straight below a brick (270 degrees)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ballX << "," << c.ballY);
        m_ptrBall->SetXpos(c.ballX);
        m_ptrBall->SetYpos(c.ballY);
        m_ptrOther->SetXpos(c.otherX);
        m_ptrOther->SetYpos(c.otherY);
        m_ptrBall->ChangeDirection(*m_ptrOther, true);
        EXPECT_EQ(m_ptrBall->GetHDisposition(), c.h);
        EXPECT_EQ(m_ptrBall->GetVDisposition(), c.v);
        EXPECT_EQ(m_ptrBall->LastSoundState(), "bounce");
    }
}

TEST_F(BallTest, EdgesBounceAndTheBottomIsTheGutter) {
    // x 795 plus width 10 passes 800. Update turns h to -10 and takes one step of 10, so x reads
    // 785, with a bounce sound.
    m_ptrBall->SetXpos(795);
    m_ptrBall->SetYpos(0);
    m_ptrBall->Update();
    EXPECT_EQ(m_ptrBall->GetHDisposition(), -10);
    EXPECT_EQ(m_ptrBall->GetVDisposition(), 10);
    EXPECT_EQ(m_ptrBall->xpos(), 785);
    EXPECT_EQ(m_ptrBall->LastSoundState(), "bounce");
    EXPECT_FALSE(m_ptrBall->DidWeHitTheGutter());

    const std::shared_ptr<CellObject_BBall> fresh = std::make_shared<CellObject_BBall>();
    fresh->SetWidth(10);
    fresh->SetHeight(10);
    fresh->SetXpos(300);
    // y 595 plus height 10 passes the bottom. The gutter flag is set and v turns to -10, but no
    // sound is played.
    fresh->SetYpos(595);
    fresh->Update();
    EXPECT_TRUE(fresh->DidWeHitTheGutter());
    EXPECT_EQ(fresh->GetVDisposition(), -10);
    EXPECT_EQ(fresh->LastSoundState(), "");
    // The flag stays set through further updates until ResetBall clears it; x reads 300 after the
    // reset.
    fresh->Update();
    EXPECT_TRUE(fresh->DidWeHitTheGutter());
    fresh->ResetBall();
    EXPECT_FALSE(fresh->DidWeHitTheGutter());
    EXPECT_EQ(fresh->xpos(), 300);
}

}  // namespace
}  // namespace oppelby
