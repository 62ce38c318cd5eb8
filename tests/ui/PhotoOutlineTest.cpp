/*
 * Tests two pieces of the photo-cutting stage. PhotoOutline records clicked points as PolygonLine
 * records: each new point's line starts at that point and ends at the point before it. UndoLine,
 * the point limit and ResetLines are checked against that rule. PhotoScroller maps between a 795
 * by 620 window and photo coordinates, using 20-pixel scroll steps, a photo top at window row 131,
 * and bars that are enabled only when the photo overflows the area they border.
 */
#include "ui/PhotoOutline.h"

#include <gtest/gtest.h>

#include "ui/PhotoScroller.h"

namespace oppelby {
namespace {

// The first point has no predecessor, so its line ends on itself at (10, 20).
TEST(PhotoOutline, EachPointRemembersThePointBeforeIt) {
    PhotoOutline outline;
    outline.AddPoint(10, 20);
    outline.AddPoint(30, 40);
    ASSERT_EQ(outline.Lines().size(), 2u);
    const PolygonLine first = outline.Lines()[0];
    EXPECT_EQ(first.m_nTrueX2, 10);
    EXPECT_EQ(first.m_nTrueY2, 20);
    const PolygonLine second = outline.Lines()[1];
    EXPECT_EQ(second.m_nTrueX1, 30);
    EXPECT_EQ(second.m_nTrueX2, 10);
    EXPECT_EQ(second.m_nTrueY2, 20);
}

TEST(PhotoOutline, UndoLineTakesBothOfTwoPointsAndOtherwiseTheLast) {
    struct Case {
        int points;
        int left;
    };
    // Undo leaves counts 0→0, 1→0, 2→0, 3→2 and 4→3. With two points, both go, because a lone
    // point would form no line.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 2}, Case{4, 3}}) {
        PhotoOutline outline;
        for (int i = 0; i < c.points; ++i) {
            outline.AddPoint(i, i * 2);
        }
        outline.UndoLine();
        EXPECT_EQ(outline.PointCount(), c.left) << c.points;
        EXPECT_EQ(static_cast<int>(outline.Lines().size()), c.left);
        // The next point joins the last one kept.
        outline.AddPoint(50, 60);
        // Points were added at (i, 2i), so the last point kept has x = left - 1. When nothing is
        // kept, the new point's line ends on itself at x 50.
        if (c.left > 0) {
            EXPECT_EQ(outline.Lines().back().m_nTrueX2, c.left - 1);
        } else {
            EXPECT_EQ(outline.Lines().back().m_nTrueX2, 50);
        }
    }
}

TEST(PhotoOutline, HoldsAtMostNinetyNinePointsAndResetEmptiesIt) {
    PhotoOutline outline;
    // The 99 points run from (0, 0) to (98, 98), which is why the last corner's x is 98.
    for (int i = 0; i < PhotoOutline::kMaxPoints; ++i) {
        EXPECT_TRUE(outline.AddPoint(i, i));
    }
    EXPECT_FALSE(outline.AddPoint(500, 500));
    EXPECT_EQ(outline.PointCount(), 99);
    EXPECT_EQ(outline.Corners().back().x, 98);
    outline.ResetLines();
    EXPECT_EQ(outline.PointCount(), 0);
    EXPECT_TRUE(outline.AddPoint(1, 1));
}

// The expected maxima are the overflow divided by the 20-pixel step, rounded half to even. For
// example, 1600 across overflows 778 by 822, and 41.1 gives 41; 1200 down overflows 472 by 728,
// and 36.4 gives 36.
TEST(PhotoScroller, BarsAreEnabledOnlyWhenThePhotoDoesNotFit) {
    struct Case {
        int width, height;
        bool horizontal, vertical;
        int horizontalMax, verticalMax;
    };
    // The outline window is 795 by 620: 778 pixels across beside the
    // vertical bar, 472 down between the band and the horizontal bar.
    const Case cases[] = {
        {778, 472, false, false, 0, 0},
        {779, 473, true, true, 0, 0},  // one pixel over rounds to no step
        {808, 502, true, true, 2, 2},  // 30 over: 1.5 steps round to 2
        {848, 522, true, true, 4, 2},  // 70 over: 3.5 to 4; 50 over: 2.5 to 2
        {1600, 1200, true, true, 41, 36},
    };
    for (const Case& c : cases) {
        PhotoScroller scroller(795, 620);
        scroller.LoadImage(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(scroller.Horizontal().enabled, c.horizontal);
        EXPECT_EQ(scroller.Vertical().enabled, c.vertical);
        EXPECT_EQ(scroller.Horizontal().maximum, c.horizontalMax);
        EXPECT_EQ(scroller.Vertical().maximum, c.verticalMax);
        EXPECT_EQ(scroller.PhotoLeft(), 0);
        EXPECT_EQ(scroller.PhotoTop(), 131);
    }
}

// Three horizontal steps of 20 move the photo 60 pixels left. Window row 200 is photo row 200 -
// 131 = 69, and after two vertical steps the top is 91, so it becomes 109.
TEST(PhotoScroller, ScrollingMovesThePhotoButNotItsOwnCoordinates) {
    PhotoScroller scroller(795, 620);
    scroller.LoadImage(1600, 1200);
    ASSERT_EQ(scroller.PhotoPointAt(100, 200)->x, 100);
    scroller.ScrollHorizontal(3);
    EXPECT_EQ(scroller.PhotoLeft(), -60);
    EXPECT_EQ(scroller.ScrollLeft(), 60);
    // The same window point now lies 60 photo pixels further right.
    EXPECT_EQ(scroller.PhotoPointAt(100, 200)->x, 160);
    EXPECT_EQ(scroller.PhotoPointAt(100, 200)->y, 69);
    scroller.ScrollVertical(2);
    EXPECT_EQ(scroller.PhotoTop(), 91);
    EXPECT_EQ(scroller.PhotoPointAt(100, 200)->y, 109);
    // Past the range stops at its end; the band and the bars are no photo.
    scroller.ScrollHorizontal(1000);
    // The position is clamped to the maximum of 41 worked out for a 1600-wide photo.
    EXPECT_EQ(scroller.Horizontal().position, 41);
    EXPECT_FALSE(scroller.PhotoPointAt(100, 130));
    EXPECT_FALSE(scroller.PhotoPointAt(780, 300));
    EXPECT_FALSE(scroller.PhotoPointAt(100, 600));
}

// A 100 by 80 photo drawn at (0, 131) covers columns 0 to 99 and rows 131 to 210. Column 100 and
// row 211 are just outside it.
TEST(PhotoScroller, ASmallPhotoIsOnlyWhereItIsDrawn) {
    PhotoScroller scroller(795, 620);
    scroller.LoadImage(100, 80);
    scroller.ScrollHorizontal(3);  // disabled: nothing moves
    EXPECT_EQ(scroller.PhotoLeft(), 0);
    EXPECT_TRUE(scroller.PhotoPointAt(99, 210));
    EXPECT_FALSE(scroller.PhotoPointAt(100, 210));
    EXPECT_FALSE(scroller.PhotoPointAt(50, 211));
}

}  // namespace
}  // namespace oppelby
