/*
 * Checks the policy that shows one note alone: the viewed note takes the whole frame and its
 * children get no box.
 */
#include "map/pane/SimpleLayoutPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "support/ConcreteFixture.h"

using SimpleLayout = ConcreteTest;

TEST_F(SimpleLayout, TheNoteItselfFillsTheFrameWithItsTitleTheTopThird) {
    CNode* note = Make("note");
    Make("child", note);
    Adornment* adornment = Adorn(root, 0, 0, 2, 2);
    SimpleLayoutPolicy policy;
    LayoutMap map;
    policy.Prepare(36.0, note, map, Rect{10, 20, 110, 220}, 10);
    policy.Layout(36.0, note, map, Rect{10, 20, 110, 220});
    const LayoutInfo* info = map.Get(note);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->rect.ToString(), SRect(20, 10, 220, 110).ToString());
    // The title takes a third of the height in whole pixels: 100 / 3 = 33, so it ends at 10 + 33 =
    // 43.
    EXPECT_EQ(info->titleRect.ToString(), SRect(20, 10, 220, 43).ToString());
    EXPECT_TRUE(info->visible);
    EXPECT_EQ(info->arrowSize, 10);
    EXPECT_EQ(map.Get(note->Son()), nullptr);

    policy.Prepare(36.0, adornment, map, Rect{0, 0, 90, 90}, 6);
    // An adornment does get a record, but a hidden one, so test its visible flag and not whether
    // the record exists.
    EXPECT_FALSE(map.Get(adornment)->visible);
    EXPECT_TRUE(policy.LayoutAfterResize());
    EXPECT_EQ(policy.AllowMargin(), 0);
}
