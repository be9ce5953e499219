#include <gtest/gtest.h>

#include "foundation/TouchLayout.h"

namespace {

// A control is fitted by its short side; the long side follows in proportion, and the whole
// rectangle, long side included, stays on the 1280 x 720 screen.
TEST(TouchLayoutFit, KeepsTheShortSideInRangeAndTheWholeRectangleOnTheScreen) {
    const Vector2 square{160, 160}, wide{128, 88};
    const struct {
        const char* name;
        TouchLayout::Place asked;
        Vector2 built;
        TouchLayout::Place fitted;
    } cases[] = {
        {"fits as it is", {{640, 360}, 120}, square, {{640, 360}, 120}},
        {"too small", {{640, 360}, 40}, square, {{640, 360}, 88}},
        {"too big", {{640, 360}, 900}, square, {{640, 360}, 320}},
        {"past the lower left", {{-50, 10}, 100}, square, {{50, 50}, 100}},
        {"past the upper right", {{1300, 800}, 100}, square, {{1230, 670}, 100}},
        // 88 high and 128 wide at 88: its half width is 64, not 44.
        {"a wide one at the right edge", {{1250, 300}, 88}, wide, {{1216, 300}, 88}},
    };
    for (const auto& c : cases) {
        const TouchLayout::Place got = TouchLayout::Fit(c.asked, c.built);
        EXPECT_FLOAT_EQ(got.size, c.fitted.size) << c.name;
        EXPECT_FLOAT_EQ(got.centre.x, c.fitted.centre.x) << c.name;
        EXPECT_FLOAT_EQ(got.centre.y, c.fitted.centre.y) << c.name;
    }
    const Vector2 grown = TouchLayout::SizeAt({{640, 360}, 176}, wide);
    EXPECT_FLOAT_EQ(grown.x, 256);
    EXPECT_FLOAT_EQ(grown.y, 176);
}

}  // namespace
