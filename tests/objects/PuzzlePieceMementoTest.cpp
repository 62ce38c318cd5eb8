// The puzzle values of a piece: copying, layers and how a mover's layers
// match a goal's.
#include <gtest/gtest.h>

#include "app/EngineScope.h"
#include "objects/GameObject.h"
#include "objects/PuzzlePieceMemento.h"

namespace oppelby {
namespace {

// Builds a memento whose layers each hold the same string as name and value, in the given order.
PuzzlePieceMemento WithLayers(std::initializer_list<const char*> names) {
    PuzzlePieceMemento memento;
    for (const char* name : names) {
        variable layer;
        layer.m_strName = name;
        layer.m_pValue = name;
        memento.m_ptrLayers.push_back(layer);
    }
    return memento;
}

using Names = std::vector<std::string>;

// Only a case-insensitive match with the last layer is refused: BLUE after blue fails, while red
// after blue succeeds though red is already present, and an empty list takes any name.
TEST(PuzzlePieceMemento, AddLayerComparesWithTheLastLayerOnly) {
    PuzzlePieceMemento memento = WithLayers({"red"});
    EXPECT_TRUE(memento.AddLayer("blue"));
    EXPECT_EQ(memento.LayerNames(), (Names{"red", "blue"}));
    EXPECT_FALSE(memento.AddLayer("BLUE"));
    EXPECT_EQ(memento.LayerNames(), (Names{"red", "blue"}));
    EXPECT_TRUE(memento.AddLayer("red"));
    EXPECT_EQ(memento.LayerNames(), (Names{"red", "blue", "red"}));
    EXPECT_EQ(memento.m_ptrLayers.back().m_pValue, "red");
    PuzzlePieceMemento empty;
    EXPECT_TRUE(empty.AddLayer("red"));
}

// Only the first case-insensitive match is removed, and false comes back when there is none.
TEST(PuzzlePieceMemento, RemoveLayerTakesTheFirstOfThatName) {
    PuzzlePieceMemento memento = WithLayers({"red", "blue", "blue"});
    EXPECT_TRUE(memento.RemoveLayer("Blue"));
    EXPECT_EQ(memento.LayerNames(), (Names{"red", "blue"}));
    EXPECT_FALSE(memento.RemoveLayer("green"));
}

// In-order compares position by position, ignoring case; any-order counts each name, so {"a", "a"}
// fails against {"a", "b"}, a longer list fails both ways and two empty lists match.
TEST(PuzzlePieceMemento, LayersMatchInOrderOrInAnyOrder) {
    const PuzzlePieceMemento goal = WithLayers({"a", "b"});
    EXPECT_TRUE(WithLayers({"b", "a"}).MatchesLayersInAnyOrder(goal));
    EXPECT_FALSE(WithLayers({"b", "a"}).MatchesLayersInOrder(goal));
    EXPECT_TRUE(WithLayers({"A", "b"}).MatchesLayersInOrder(goal));
    EXPECT_FALSE(WithLayers({"a", "b", "c"}).MatchesLayersInAnyOrder(goal));
    EXPECT_FALSE(WithLayers({"a", "b", "c"}).MatchesLayersInOrder(goal));
    EXPECT_FALSE(WithLayers({"a", "a"}).MatchesLayersInAnyOrder(goal));
    EXPECT_TRUE(WithLayers({}).MatchesLayersInAnyOrder(WithLayers({})));
    EXPECT_TRUE(WithLayers({}).MatchesLayersInOrder(WithLayers({})));
}

// CopyVal gives the type too; setting an object's info keeps the object's own
// type; both give the receiver layers of its own.
TEST(PuzzlePieceMemento, CopyValCopiesTheTypeWhileSettingTheInfoKeepsIt) {
    const EngineScope scope;
    PuzzlePieceMemento source = WithLayers({"red"});
    source.m_strType = "light";
    source.m_strName = "puzzlepiece3";
    source.m_nVelocityX = 10;
    source.m_nGridPosY = 4;
    source.m_strSubType = "ordered";

    PuzzlePieceMemento copy;
    // CopyVal carries the type and grid position, yet adding a layer to the copy leaves the
    // source's layers as they were.
    source.CopyVal(copy);
    EXPECT_EQ(copy.m_strType, "light");
    EXPECT_EQ(copy.m_nGridPosY, 4);
    copy.AddLayer("blue");
    EXPECT_EQ(source.LayerNames(), (Names{"red"}));

    GameObject piece;
    EXPECT_EQ(piece.PuzzlePieceInfo(), nullptr);
    // The first set creates the info, which starts as null; the type stays empty while the name,
    // velocity and subtype come across.
    piece.SetPuzzlePieceInfo(source);
    ASSERT_NE(piece.PuzzlePieceInfo(), nullptr);
    EXPECT_EQ(piece.PuzzlePieceInfo()->m_strType, "");
    EXPECT_EQ(piece.PuzzlePieceInfo()->m_strName, "puzzlepiece3");
    EXPECT_EQ(piece.PuzzlePieceInfo()->m_nVelocityX, 10);
    EXPECT_EQ(piece.PuzzlePieceInfo()->m_strSubType, "ordered");
    piece.PuzzlePieceInfo()->m_strType = "matter";
    source.m_nVelocityX = 0;
    // A later set keeps the type the object gave itself, "matter", and takes the new velocity of
    // 0.
    piece.SetPuzzlePieceInfo(source);
    EXPECT_EQ(piece.PuzzlePieceInfo()->m_strType, "matter");
    EXPECT_EQ(piece.PuzzlePieceInfo()->m_nVelocityX, 0);
    // Removing from the object's layers leaves the source's red layer in place.
    piece.PuzzlePieceInfo()->RemoveLayer("red");
    EXPECT_EQ(source.LayerNames(), (Names{"red"}));
}

}  // namespace
}  // namespace oppelby
