/*
 * Checks two message-driven game objects: a point system whose scripts add, remove and create
 * named point classes, and a subgame that passes result messages up to its parent while it handles
 * the rest on its own children. Each test feeds text messages through HandleMessage and then reads
 * the resulting state back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "games/PointSystemObject.h"
#include "games/SubgameObject.h"
#include "support/DataRootFixture.h"
#include "support/RecordingParent.h"

namespace oppelby {
namespace {

class PointSystemTest : public testing::DataRootFixture {
protected:
    void Send(GameObject& object, const std::string& message) {
        bool verifyMode = false;
        bool isValid = false;
        object.HandleMessage(message, nullptr, verifyMode, isValid);
    }
    // Returns -999 for a class that does not exist, so a missing class cannot be mistaken for one
    // holding zero.
    std::int16_t Points(const char* name) const {
        const PointItem* item = m_ptrPoints->FindPointClass(name);
        return item ? item->m_nPoints : -999;
    }
    std::shared_ptr<PointSystemObject> m_ptrPoints = std::make_shared<PointSystemObject>();
};

TEST_F(PointSystemTest, ScriptsAddAndTakePoints) {
    Send(*m_ptrPoints, "addpoints_reading_5_math_2");
    EXPECT_EQ(Points("reading"), 5);
    EXPECT_EQ(Points("math"), 2);
    // Class names match in any case: "Reading" adds to the existing "reading", so 5 + 3 = 8.
    Send(*m_ptrPoints, "addpoints_Reading_3");
    EXPECT_EQ(Points("reading"), 8);
    Send(*m_ptrPoints, "removepoints_math_1");
    EXPECT_EQ(Points("math"), 1);
    // An addpoints with no count leaves the points alone, and addclass on an existing class keeps
    // its 8 points.
    Send(*m_ptrPoints, "addpoints_reading");
    Send(*m_ptrPoints, "addclass_reading");
    EXPECT_EQ(Points("reading"), 8);
    Send(*m_ptrPoints, "addclass_art");
    EXPECT_EQ(Points("art"), 0);
    // Removing points from an unknown class creates it holding 4. That makes reading, math, art
    // and music the 4 classes counted below.
    Send(*m_ptrPoints, "removepoints_music_4");
    EXPECT_EQ(Points("music"), 4);
    EXPECT_EQ(m_ptrPoints->PointClassCount(), 4U);
}

TEST_F(PointSystemTest, ASubgamePassesResultsUpAndTheRestToItself) {
    auto top = std::make_shared<testing::RecordingParent>();
    auto subgame = std::make_shared<SubgameObject>();
    subgame->SetObjectName("game");
    subgame->SetParent(top);
    auto play = std::make_shared<GameObject>();
    play->SetObjectName("Play1");
    play->SetVisible(false);
    subgame->Children().Add("Play1", play);
    for (const char* message :
         {"subgame_won", "subgame_lost", "subgamedone", "totype_patient_useraction_gamewon"}) {
        Send(*subgame, message);
    }
    // showobj_Play1 is acted on inside the subgame, which makes its hidden child visible, while
    // the four messages above reach the recording parent in their order.
    Send(*subgame, "showobj_Play1");
    EXPECT_EQ(top->messages, (std::vector<std::string>{"subgame_won", "subgame_lost", "subgamedone",
                                                       "totype_patient_useraction_gamewon"}));
    EXPECT_TRUE(play->Visible());
    subgame->Release(false);
}

}  // namespace
}  // namespace oppelby
