/*
 * Checks a map drawing policy in two ways: by asking it directly for rectangles, colours, sizes
 * and part codes, and by drawing into an off-screen context and reading pixels back. A test builds
 * notes, gives them layout records with a pixel rectangle and a scale, then hands those records to
 * the policy. Since Draw looks up children's records in the shared map, a container's child must
 * be recorded before its parent is drawn. Where the order of drawing matters, a subclass logs
 * calls on their way to the real drawers. The last test uses a sheet fixture instead, because
 * resizing posts an undoable action.
 */
#include "map/render/LarchMapDrawingPolicy.h"
#include "language/Agent.h"
#include "map/render/DrawingTestSupport.h"
#include "map/render/RenderFixture.h"
#include "platform/PNGImage.h"
#include "platform/SPoint.h"
#include "support/SheetFixture.h"
#include "support/TempFolder.h"
#include "support/TestContext.h"
#include "support/TestPort.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <string>
#include <vector>

namespace {

using toolbox::RGBA8;

// Keeps which drawers the policy reached, in order.
struct WatchedLarchPolicy : LarchMapDrawingPolicy {
    // Mutable because the drawers are const. Tests that draw more than once clear it between
    // draws, or entries of the earlier draw would count as the later one's.
    mutable std::vector<std::string> log;
    using LarchMapDrawingPolicy::DrawInteriorNode;
    void DrawItem(const LayoutInfo* info, const Rect& u, LayoutMap& m, bool s) const override {
        // The entry is written before the base drawer runs, so a parent comes ahead of whatever it
        // draws in turn: a container logs "collection box" first and "inside child" after it.
        log.push_back("item " + info->node->Name());
        LarchMapDrawingPolicy::DrawItem(info, u, m, s);
    }
    void DrawCollection(const LayoutInfo* info, const Rect& u, LayoutMap& m,
                        bool s) const override {
        log.push_back("collection " + info->node->Name());
        LarchMapDrawingPolicy::DrawCollection(info, u, m, s);
    }
    void DrawAdornment(const LayoutInfo* info, const Rect& u, LayoutMap& m, bool s) const override {
        log.push_back("adornment " + info->node->Name());
        LarchMapDrawingPolicy::DrawAdornment(info, u, m, s);
    }
    void DrawDogEar(const LayoutInfo* info, const SRect& r) const override {
        log.push_back("dog-ear " + info->node->Name());
        LarchMapDrawingPolicy::DrawDogEar(info, r);
    }
    void DrawInteriorNode(const LayoutInfo* info, const SRect& b, LayoutMap& m) const override {
        log.push_back("inside " + info->node->Name());
        LarchMapDrawingPolicy::DrawInteriorNode(info, b, m);
    }
};

// Shared ground for the map tests: a 300 by 300 port and one policy with default settings. The
// fixture is built anew for each test, so a setting changed on the policy, such as the
// neighbourhood opacity, does not reach the next one.
struct LarchMaps : RenderTest {
    TestPort port{300, 300};
    LarchMapDrawingPolicy policy;

    // The scale is pixels per map unit: at the default 36, which is also what StandardScale
    // answers, a title height of 0.1 asks for 3.6 pixels. The returned record can be changed
    // afterwards, as tests do with inside, neighborhood and arrowSize.
    LayoutInfo* Record(Node* n, int l, int t, int r, int b, double scale = 36) {
        LayoutInfo* info = Place(n, l, t, r, b);
        info->scale = scale;
        return info;
    }
    // Having a child is what makes the policy treat a note as a collection, with a title bar and
    // an interior. The same note without one is drawn as a plain item.
    CNode* Container(const char* name) {
        CNode* box = Make(name);
        Make("child", box);
        return box;
    }
    Agent* MakeAgent(const char* name) {
        return Agent::Create(name, root, root->YoungestSon(), 0, 0, true);
    }
};

TEST_F(LarchMaps, TitleBarHeightsWithAutomaticAndSetTitleHeights) {
    CNode* box = Container("box");
    struct Case {
        int height;
        // In map units, with 0 for the automatic height.
        double titleHeight;
        int bar;
    };
    // A map text size of 12 leaves at least 16 pixels: a quarter of 100 is above it, of 40
    // only a half is; 3.6 pixels asked for keep 16 unless that is most of the note.
    const Case cases[] = {{100, 0, 25}, {40, 0, 20}, {100, 0.1, 16}, {20, 0.1, 5}};
    // The last case is the one where the minimum gives way: 16 of 20 pixels would leave almost no
    // body, so the bar is 5, a quarter of the height.
    for (const Case& c : cases) {
        box->SetDouble("TitleHeight", c.titleHeight);
        const LayoutInfo* info = Record(box, 0, 0, 100, c.height);
        EXPECT_EQ(policy.TitleBarHeight(info), c.bar) << c.height << " " << c.titleHeight;
    }
}

TEST_F(LarchMaps, TitleBarsByKindAndTheBadgeSquare) {
    CNode* box = Container("box");
    Agent* agent = MakeAgent("agent");
    CNode* plain = Make("plain");
    Adornment* area = Adorn(root, 0, 0, 4, 4);
    // A border of 2 makes the inset visible: the plain note's title area lies 1 pixel inside its
    // rectangle on every side.
    for (Node* n : std::vector<Node*>{box, agent, plain, area})
        n->SetDouble("Border", 2);
    const SRect r(10, 20, 110, 120);
    struct Case {
        Node* note;
        SRect bar, badge;
        // Whether TitleBarRect also leaves its answer in the record's titleRect. It does so for
        // agents and containers, which have a real bar, and not for plain notes or adornments.
        bool stored;
    };
    // The rectangle is 100 high, so bars are 25. An agent's bar runs from 95 to 120 at the bottom
    // with its badge at the top right; a container has them the other way round, 20 to 45 and 104
    // to 120. The badge square is 16 pixels, from 94 to 110, and an adornment has none, which is
    // told by four times -1.
    const Case cases[] = {
        {agent, SRect(11, 95, 109, 120), SRect(94, 20, 110, 36), true},
        {box, SRect(10, 20, 110, 45), SRect(94, 104, 110, 120), true},
        {plain, SRect(11, 21, 109, 119), SRect(94, 20, 110, 36), false},
        {area, r, SRect(-1, -1, -1, -1), false},
    };
    for (const Case& c : cases) {
        LayoutInfo* info = Record(c.note, 10, 20, 110, 120);
        EXPECT_EQ(policy.TitleBarRect(info, SRect()), c.bar) << c.note->Name();
        EXPECT_EQ(policy.BadgeRect(info, r), c.badge) << c.note->Name();
        EXPECT_EQ(info->titleRect == c.bar, c.stored) << c.note->Name();
    }
    // A body reads from the other side of an agent's bar.
    EXPECT_EQ(policy.BodyRect(map.Get(agent), r), SRect(11, 21, 109, 94));
    // One pixel separates body and bar: the container's bar ends at 45 and its body starts at 46,
    // as the agent's body ends at 94 above a bar that starts at 95.
    EXPECT_EQ(policy.BodyRect(map.Get(box), r), SRect(11, 46, 109, 119));
    // No badge square in a rectangle 15 pixels high; a badge narrows the title by its square.
    EXPECT_EQ(policy.BadgeRect(map.Get(plain), SRect(0, 0, 40, 15)).Width(), 0);
    plain->Set("Badge", std::string("star"));
    // The inset title would end at 109; taking off the 16 pixels of the badge gives 93. Unlike
    // TitleBarRect, TitleRect stores its answer for a plain note too.
    EXPECT_EQ(policy.TitleRect(map.Get(plain), r), SRect(11, 21, 93, 119));
    EXPECT_EQ(map.Get(plain)->titleRect, SRect(11, 21, 93, 119));
}

TEST_F(LarchMaps, SmallAnswers) {
    EXPECT_EQ(policy.EditDelay(), 60);
    EXPECT_EQ(DrawingPolicy().EditDelay(), 30);
    EXPECT_EQ(policy.StandardScale(), 36.0);
    EXPECT_TRUE(policy.CanShowAdornments());
    EXPECT_TRUE(policy.CanEnactNeighborhoods());
    EXPECT_TRUE(policy.CanComputeSize());
    // These codes are what GetPart returns. Outside the body lie the link square (8), the
    // prototype tab (14), the leaf widgets (20 to 22) and the handles; title, text, link widget,
    // lock, sticky, badge and title edge count as within.
    for (const int part : {8, 14, 20, 21, 22, 100, 108})
        EXPECT_TRUE(policy.PartIsOutsideBody(part)) << part;
    for (const int part : {0, 1, 2, 9, 12, 13, 17, 19})
        EXPECT_FALSE(policy.PartIsOutsideBody(part)) << part;
    CNode* note = Make("n");
    EXPECT_TRUE(policy.IsRectangular(note));
    note->Set("Shape", std::string("oval"));
    EXPECT_FALSE(policy.IsRectangular(note));
    EXPECT_FALSE(policy.IsRectangular(nullptr));
    // Despite its name this is a setter: the size given ends up in the note's MapTextSize.
    policy.FontSizeFactor(note, 18);
    EXPECT_EQ(note->GetLong("MapTextSize"), 18);
    note->Set("NameAlignment", std::string("Center"));
    EXPECT_EQ(policy.ChooseAlignment(note), 1);
}

TEST_F(LarchMaps, OpacityFadesOutsideTheNeighbourhood) {
    CNode* note = Make("n");
    note->SetDouble("Opacity", 100);
    LayoutInfo* info = Record(note, 0, 0, 50, 50);
    EXPECT_DOUBLE_EQ(policy.Opacity(info), 1.0);
    info->neighborhood = 0;
    // The note's own opacity is multiplied by the neighbourhood factor, which is 0.25 until it is
    // set. Below, half of 50 percent gives 0.25 again by another route.
    EXPECT_DOUBLE_EQ(policy.Opacity(info), 0.25);
    policy.SetNeighborhoodOpacity(0.5);
    EXPECT_DOUBLE_EQ(policy.NeighborhoodOpacity(), 0.5);
    note->SetDouble("Opacity", 50);
    EXPECT_DOUBLE_EQ(policy.Opacity(info), 0.25);
    // With no record there is nothing to fade, and the answer is fully opaque.
    EXPECT_DOUBLE_EQ(policy.Opacity(nullptr), 1.0);
}

TEST_F(LarchMaps, DrawingTextByTextLengthAndRoom) {
    CNode* note = Make("n");
    note->SetDouble("Border", 0);
    LayoutInfo* info = Record(note, 0, 0, 10, 10);
    const int sz = note->MapBodyFontSize(36);
    ASSERT_GT(sz, 1);
    ASSERT_LT(sz, 15);
    // The text box of a note this high is `box` high: below half a size and 2 pixels of rim.
    auto high = [&](int box) { return box + sz / 2 + 4; };
    struct Case {
        int length, width, box;
        bool shows;
    };
    // Up to 26 characters need a box two sizes wide and one size high. From 27 on, that is not
    // enough: the box must be three sizes high, or else 21 sizes wide with room for one line. The
    // pairs that differ by one pixel pin down both edges of these limits.
    const Case cases[] = {
        {26, 2 * sz, sz, true},       {26, 2 * sz - 1, sz, false},  {26, 2 * sz, sz - 1, false},
        {27, 2 * sz, sz, false},      {27, 2 * sz, 3 * sz, true},   {27, 21 * sz, sz, true},
        {27, 21 * sz - 1, sz, false}, {27, 21 * sz, sz - 1, false},
    };
    for (const Case& c : cases) {
        note->SetText(std::string(std::size_t(c.length), 'x'));
        const SRect r(0, 0, c.width, high(c.box));
        // Confirms the height helper before the real check, so that a change in the text box
        // geometry shows up here and not as a puzzling answer from DrawingText.
        ASSERT_EQ(policy.TextDrawingBox(info, r).Height(), c.box);
        EXPECT_EQ(policy.DrawingText(info, r), c.shows)
            << c.length << " " << c.width << " " << c.box;
    }
    // Characters count, not bytes: 26 accented letters are a short text.
    std::string accented;
    for (int i = 0; i < 26; ++i)
        accented += "\xC3\xA9";
    note->SetText(accented);
    EXPECT_TRUE(policy.DrawingText(info, SRect(0, 0, 2 * sz, high(sz))));

    // Large enough for text of either length, so the refusals that follow come from the note's
    // state and not from a lack of room.
    const SRect roomy(0, 0, 400, 400);
    EXPECT_TRUE(policy.DrawingText(info, roomy));
    // Notes in a container's interior show no body text, however large they are. The flag is put
    // back before the next check so that each refusal has a single cause.
    info->inside = 1;
    EXPECT_FALSE(policy.DrawingText(info, roomy));
    info->inside = 0;
    note->Set("Shape", std::string("oval"));
    EXPECT_FALSE(policy.DrawingText(info, roomy));
    note->Set("Shape", std::string());
    note->SetText("");
    EXPECT_FALSE(policy.DrawingText(info, roomy));
    // A table of children is body text too, once there is a child to show.
    note->Set("TableExpression", std::string("$Name"));
    EXPECT_FALSE(policy.HasTable(info));
    Make("row", note);
    EXPECT_TRUE(policy.HasTable(info));
    EXPECT_TRUE(policy.DrawingText(info, roomy));
    Adornment* area = Adorn(root, 0, 0, 4, 4);
    // Adornments refuse body text even when they have words and ample room.
    area->SetText("words");
    EXPECT_FALSE(policy.DrawingText(Record(area, 0, 0, 400, 400), roomy));
}

TEST_F(LarchMaps, BodyTextIsCutToTheBoxAndParagraphsStandApart) {
    const std::string text(10000, 'x');
    // The cut assumes cells of 7 by 7 pixels and counts whole ones: 70 by 70 gives 10 columns and
    // 10 rows, so 100 characters. In 76 by 83 there are 10 columns and 11 rows, so 110, and a
    // width of 6 holds no column at all.
    EXPECT_EQ(LarchMapDrawingPolicy::FittedText(text, SRect(0, 0, 70, 70)).size(), 100u);
    EXPECT_EQ(LarchMapDrawingPolicy::FittedText(text, SRect(0, 0, 76, 83)).size(), 110u);
    EXPECT_EQ(LarchMapDrawingPolicy::FittedText("short", SRect(0, 0, 70, 70)), "short");
    EXPECT_EQ(LarchMapDrawingPolicy::FittedText(text, SRect(0, 0, 6, 70)), "");
    // A two-byte letter is never split.
    std::string accented;
    for (int i = 0; i < 150; ++i)
        accented += "\xC3\xA9";
    // The limit is 100 letters, which here take 200 bytes. Cutting at 100 bytes would keep only
    // half of what fits.
    EXPECT_EQ(LarchMapDrawingPolicy::FittedText(accented, SRect(0, 0, 70, 70)),
              accented.substr(0, 200));

    CNode* note = Make("n");
    note->SetText("one\rtwo\r\rthree");
    // Every return is doubled, which leaves a blank line between paragraphs; the empty paragraph's
    // two returns therefore become four.
    EXPECT_EQ(policy.GetText(Record(note, 0, 0, 10, 10)), "one\r\rtwo\r\r\r\rthree");
}

TEST_F(LarchMaps, BodyTextInksInsideItsTextBoxOnTheContext) {
    CNode* note = Make("n");
    note->Set("Color", std::string("#ffffff"));
    note->Set("MapBodyTextColor", std::string("#000000"));
    note->SetText("Body text that a user reads on the map");
    LayoutInfo* info = Record(note, 10, 10, 190, 110);
    auto ctx = std::make_unique<TestContext>(200, 120);
    policy.Draw(&ctx->dc, info, SRect(0, 0, 200, 120), map, false, true);
    const SRect t = policy.TitleDrawingRect(info, info->scale, info->rect);
    // Without this, a note that is too small for text would fail below as if the drawing itself
    // were broken.
    ASSERT_TRUE(policy.DrawingText(info, t));
    const SRect box = policy.TextDrawingBox(info, t);
    auto dark = [&](int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                count += ctx->At(x, y).r < 128;
        return count;
    };
    // Ink inside the box, below the title, and clear of the note's frame.
    EXPECT_GT(dark(box.Left() + 2, box.Top(), box.Right() - 2, box.Bottom() - 2), 40);
}

TEST_F(LarchMaps, BodyTextColours) {
    CNode* note = Make("n");
    const PColor black = PColor::Black(), white = PColor::White();
    // Automatic: a shade of the background, lighter on dark notes and darker on light ones.
    note->Set("MapBodyTextColor", std::string("automatic"));
    EXPECT_EQ(policy.BodyTextColor(note, black), black.Lighter(2.0));
    EXPECT_EQ(policy.BodyTextColor(note, white), white.Darker(2.0));
    note->Set("MapBodyTextColor", std::string("auto"));
    EXPECT_EQ(policy.BodyTextColor(note, white), white.Darker(2.0));
    // No note is treated like the automatic setting.
    EXPECT_EQ(policy.BodyTextColor(nullptr, white), white.Darker(2.0));
    note->Set("MapBodyTextColor", std::string("#00ff00"));
    EXPECT_EQ(policy.BodyTextColor(note, white), PColor(0, 65535, 0));
    // A clear name colour shades the context's background instead.
    StColorState colours;
    const PColor ground(0, 0, 40000);
    // Makes this the background of the current port. It is dark, so the expected shade is a
    // lighter one; had the white argument been used, the result would be a darker shade of white.
    ground.Background();
    note->Set("NameColor", std::string("transparent"));
    EXPECT_EQ(policy.BlendedTextColor(note, white), ground.Lighter(2.0));
    note->Set("NameColor", std::string("#ff0000"));
    EXPECT_EQ(policy.BlendedTextColor(note, white), PColor(65535, 0, 0));
}

TEST_F(LarchMaps, DrawDispatchesByKindAndSkipsSeparators) {
    WatchedLarchPolicy watched;
    TestContext ctx(300, 300);
    CNode* plain = Make("plain");
    plain->SetText("text");
    CNode* separator = Make("separator");
    separator->SetBoolean("Separator", true);
    separator->SetText("text");
    CNode* box = Container("box");
    Adornment* area = Adorn(root, 0, 0, 4, 4);
    area->SetName("area");
    const SRect all(0, 0, 300, 300);
    struct Case {
        Node* note;
        std::vector<std::string> log;
    };
    // A child goes through DrawInteriorNode and not through DrawItem, so "item child" must not
    // appear. The dog-ear belongs to plain items alone among these kinds.
    const Case cases[] = {
        {plain, {"item plain", "dog-ear plain"}},
        {separator, {}},
        {box, {"collection box", "inside child"}},
        {area, {"adornment area"}},
    };
    // The container's bar takes its top 25 pixels, down to 35, so a child at 60 to 80 lies well
    // within the body.
    Record(box->Son(), 30, 60, 60, 80);
    for (const Case& c : cases) {
        watched.log.clear();
        watched.Draw(&ctx.dc, Record(c.note, 10, 10, 110, 110), all, map, false, true);
        EXPECT_EQ(watched.log, c.log) << c.note->Name();
    }
    // Nothing outside the area painted.
    watched.log.clear();
    watched.Draw(&ctx.dc, map.Get(plain), SRect(200, 200, 300, 300), map, false, true);
    EXPECT_TRUE(watched.log.empty());
}

TEST_F(LarchMaps, ADividerIsDrawnWhenTheUpdateTouchesItsRow) {
    WatchedLarchPolicy watched;
    TestContext ctx(100, 100);
    Adornment* divider = Adorn(root, 0, 0, 4, 0);
    divider->SetName("divider");
    // The record has no height, so an ordinary overlap test with the update area would find it
    // empty and the line would never be repainted.
    LayoutInfo* info = Record(divider, 10, 50, 90, 50);
    // Rectangles leave out their bottom row: (40, 50) covers row 49 and (50, 51) covers row 50,
    // and either one brings the divider back. An update that starts at 51 or stops at 49 misses
    // both rows.
    const std::pair<SRect, bool> cases[] = {
        {SRect(0, 40, 100, 50), true}, // the pixel row above the line
        {SRect(0, 50, 100, 51), true},
        {SRect(0, 51, 100, 60), false},
        {SRect(0, 20, 100, 49), false},
    };
    for (const auto& [update, drawn] : cases) {
        watched.log.clear();
        watched.Draw(&ctx.dc, info, update, map, false, true);
        EXPECT_EQ(!watched.log.empty(), drawn) << update.ToString();
    }
    // A line in its border colour, at least a pixel wide, without a title.
    divider->Set("BorderColor", std::string("#0000ff"));
    watched.Draw(&ctx.dc, info, SRect(0, 0, 100, 100), map, false, true);
    const RGBA8 line = ctx.At(50, 50);
    EXPECT_LT(line.r, 60);
    EXPECT_GT(line.b, 200);
}

TEST_F(LarchMaps, InteriorAdornmentsLieUnderTheNotes) {
    WatchedLarchPolicy watched;
    TestContext ctx(200, 200);
    CNode* box = Make("box");
    CNode* first = Make("first", box);
    Adornment* area = Adorn(box, 0, 0, 2, 2);
    area->SetName("area");
    CNode* last = Make("last", box);
    Record(box, 0, 0, 200, 200);
    for (Node* n : std::vector<Node*>{first, area, last})
        Record(n, 40, 60, 80, 90)->inside = 1;
    // Out of the body: not drawn.
    Record(last, 300, 300, 320, 320)->inside = 1;
    watched.Draw(&ctx.dc, map.Get(box), SRect(0, 0, 200, 200), map, false, true);
    // The adornment is the second child but comes first, so that the notes are painted over it. It
    // also passes on to DrawAdornment, while notes stay in the interior drawer. The log is written
    // on entry, so "inside last" appears even for the record moved out of the box.
    const std::vector<std::string> expected = {"collection box", "inside area", "adornment area",
                                               "inside first", "inside last"};
    EXPECT_EQ(watched.log, expected);
}

TEST_F(LarchMaps, CollectionsRoundTheirCornersAndScaleTheirInteriors) {
    CNode* box = Container("box");
    box->SetDouble("Width", 4);
    box->SetDouble("InteriorScale", 4);
    Record(box, 0, 0, 144, 100);
    Record(box->Son(), 10, 40, 50, 60)->inside = 1;
    // The radius is part of the policy's state and changes during a draw, so it has to be sampled
    // at the moment an interior node is drawn; reading it afterwards gives only the outer value.
    struct CornerWatch : LarchMapDrawingPolicy {
        mutable std::vector<int> corners;
        using LarchMapDrawingPolicy::DrawInteriorNode;
        void DrawInteriorNode(const LayoutInfo* i, const SRect& b, LayoutMap& m) const override {
            corners.push_back(Corner());
            LarchMapDrawingPolicy::DrawInteriorNode(i, b, m);
        }
    } watched;
    TestContext ctx(200, 200);
    watched.Draw(&ctx.dc, map.Get(box), SRect(0, 0, 200, 200), map, false, true);
    // 144 pixels for 4 units: a radius of 9 outside, 2 in an interior scaled by 4.
    EXPECT_EQ(watched.Corner(), 9);
    EXPECT_EQ(watched.corners, std::vector<int>{2});
}

TEST_F(LarchMaps, InteriorTintAndAdornmentTranslucency) {
    CNode* box = Container("box");
    box->Set("Color", std::string("#ff0000"));
    box->Set("MapBackgroundColor", std::string("#ffffff"));
    LayoutInfo* info = Record(box, 0, 0, 100, 100);
    // The note's colour is mixed into its map background. White's share shows in green and blue:
    // 49151 is three quarters of 65535, so the tint is a quarter red. For a record in an interior
    // 22937 is 35 percent, a much stronger tint of 65 percent.
    EXPECT_EQ(policy.InteriorColor(info), PColor(65535, 49151, 49151));
    info->inside = 1;
    EXPECT_EQ(policy.InteriorColor(info), PColor(65535, 22937, 22937));

    // A red adornment over white: half red, a quarter in an interior.
    for (const auto& [inside, green] : {std::pair{0, 128}, std::pair{1, 191}}) {
        TestContext ctx(100, 100);
        Adornment* area = Adorn(root, 0, 0, 4, 4);
        area->Set("Color", std::string("#ff0000"));
        area->Set("Pattern", std::string("solid"));
        area->Set("BorderColor", std::string("transparent"));
        LayoutInfo* a = Record(area, 10, 10, 90, 90);
        a->inside = inside;
        policy.Draw(&ctx.dc, a, SRect(0, 0, 100, 100), map, false, true);
        const RGBA8 p = ctx.At(50, 50);
        EXPECT_NEAR(p.r, 255, 2) << inside;
        EXPECT_NEAR(p.g, green, 3) << inside;
        EXPECT_NEAR(p.b, green, 3) << inside;
    }
}

TEST_F(LarchMaps, AdornmentTitlesNeedEightPoints) {
    Adornment* area = Adorn(root, 0, 0, 4, 4);
    LayoutInfo* info = Record(area, 0, 0, 100, 100);
    // The size is two thirds of the scale, and sizes under 8 become 0, which means no title: 9
    // would give 6 and is dropped, 12 gives exactly 8 and stays.
    const std::pair<double, double> cases[] = {{9, 0}, {12, 8}, {36, 24}, {72, 48}};
    for (const auto& [scale, size] : cases)
        EXPECT_DOUBLE_EQ(policy.AdornmentTitleSize(info, scale), size) << scale;
    area->SetLong("MapTextSize", 50);
    // Half of the 24 that this scale gives automatically.
    EXPECT_DOUBLE_EQ(policy.AdornmentTitleSize(info, 36), 12);

    // Drawn: dark pixels appear where the title lies, only at the larger scale.
    area->SetName("Heading words");
    area->Set("Color", std::string("#ffffff"));
    area->Set("BorderColor", std::string("transparent"));
    area->SetLong("MapTextSize", 0);
    // The note is white and its border clear, so dark pixels can come only from the title. The
    // record is changed in place, and a new context for each call keeps one scale's ink out of the
    // other's count.
    auto dark = [&](double scale) {
        TestContext ctx(200, 100);
        info->rect = SRect(0, 0, 200, 100);
        info->scale = scale;
        policy.Draw(&ctx.dc, info, SRect(0, 0, 200, 100), map, false, true);
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                n += ctx.At(x, y).r < 128;
        return n;
    };
    EXPECT_EQ(dark(9), 0);
    EXPECT_GT(dark(12), 0);
}

TEST_F(LarchMaps, RaisedBorderRingsWeakenInward) {
    // The strength falls evenly from 2 at the outermost ring: 2 * (4 - i) / 4. A single ring gets
    // the full 2.
    const double four[] = {2.0, 1.5, 1.0, 0.5};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(LarchMapDrawingPolicy::RingStrength(i, 4), four[i]) << i;
    EXPECT_DOUBLE_EQ(LarchMapDrawingPolicy::RingStrength(0, 1), 2.0);
}

TEST_F(LarchMaps, PartsInTheirOrderAroundASelectedNote) {
    CNode* note = Make("n");
    note->Set("Shape", std::string("banner"));
    note->Set("Badge", std::string("star"));
    note->SetDouble("Border", 0);
    // Straight leaf settings fix where the three leaf widgets lie, so that the points below can be
    // given as plain numbers.
    for (const char* leaf : {"LeafBend", "LeafBase", "LeafTip"})
        note->SetDouble(leaf, 0);
    LayoutInfo* info = Record(note, 100, 100, 200, 160);
    info->arrowSize = 4;
    note->Select();
    struct Case {
        int x, y, part;
    };
    // Handles run clockwise from the top left as 101 to 108. Where areas overlap, the small one
    // wins: the link widget and the badge lie within the note yet are found before title or body.
    // The badge's 16 pixels also narrow the title to about x = 184, which is why (190, 150), below
    // the badge, is body.
    const Case cases[] = {
        {98, 98, 101},   {150, 97, 102},    {202, 98, 103}, {202, 130, 104}, {202, 162, 105},
        {150, 168, 106}, {98, 162, 107},    {98, 130, 108}, // handle 6 lies 3 pixels lower
        {212, 132, 20},  {182, 172, 21},    {112, 95, 22},  // leaf widgets
        {190, 172, 14},                                     // prototype tab
        {145, 150, 9},                                      // link widget
        {190, 110, 17},                                     // badge
        {150, 93, 8},    {150, 100 - 8, 8},                 // link square above the top edge
        {130, 120, 1},   {190, 150, 2},     {300, 300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(policy.GetPart(info, SPoint(c.x, c.y)), c.part) << c.x << "," << c.y;
    // Part 3 is the answer when there is no record, distinct from 0, which means that the point
    // hits nothing of a note.
    EXPECT_EQ(policy.GetPart(nullptr, SPoint(0, 0)), 3);

    // Unselected: no handles or widgets; beside the note nothing of it.
    note->ToggleSelection();
    EXPECT_EQ(policy.GetPart(info, SPoint(98, 98)), 0);
    // The same point was the link widget while the note was selected; without the widget the title
    // beneath it answers. The link square above the edge remains, from 92 up to the top, and goes
    // away only for interior records.
    EXPECT_EQ(policy.GetPart(info, SPoint(145, 150)), 1);
    EXPECT_EQ(policy.GetPart(info, SPoint(150, 95)), 8);
    EXPECT_EQ(policy.GetPart(info, SPoint(150, 91)), 0);
    info->inside = 1;
    EXPECT_EQ(policy.GetPart(info, SPoint(150, 95)), 0);
}

TEST_F(LarchMaps, TheTitleEdgeOfSelectedCollections) {
    CNode* box = Container("box");
    Agent* agent = MakeAgent("agent");
    LayoutInfo* b = Record(box, 10, 10, 110, 110);
    LayoutInfo* a = Record(agent, 10, 10, 110, 110);
    box->Select();
    // The container's bar is 25 high at the top; the agent's at the bottom.
    EXPECT_EQ(policy.GetPart(b, SPoint(50, 37)), 19);
    EXPECT_EQ(policy.GetPart(b, SPoint(50, 20)), 1);
    EXPECT_EQ(policy.GetPart(b, SPoint(50, 60)), 2);
    agent->Select();
    EXPECT_EQ(policy.GetPart(a, SPoint(50, 83)), 19);
    EXPECT_EQ(policy.GetPart(a, SPoint(50, 100)), 1);
    // Selecting the agent took the selection from the container, so the point that was its title
    // edge is plain body now.
    EXPECT_EQ(policy.GetPart(b, SPoint(50, 37)), 2);
}

TEST_F(LarchMaps, WidgetRectangles) {
    Adornment* area = Adorn(root, 0, 0, 4, 4);
    area->Select();
    struct Case {
        int width, height;
        SRect lock, sticky;
    };
    const SRect none(-1, -1, -1, -1);
    // Both widgets are 32 pixels square and stay 2 pixels from the right edge. The lock needs a
    // width of 40; the sticky widget goes 2 pixels below it and ends at 68, so a height of 60 has
    // no room for it while the lock still shows.
    const Case cases[] = {
        {39, 70, none, none},
        {40, 60, SRect(6, 2, 38, 34), none},
        {40, 70, SRect(6, 2, 38, 34), SRect(6, 36, 38, 68)},
    };
    for (const Case& c : cases) {
        const Rect r = *SRect(0, 0, c.width, c.height).GetMacRect();
        EXPECT_EQ(policy.GetLockWidgetRect(area, r), c.lock) << c.width << "x" << c.height;
        EXPECT_EQ(policy.GetStickyWidgetRect(area, r), c.sticky) << c.width << "x" << c.height;
    }
    LayoutInfo* info = Record(area, 0, 0, 40, 70);
    EXPECT_EQ(policy.GetPart(info, SPoint(20, 20)), 12);
    EXPECT_EQ(policy.GetPart(info, SPoint(20, 50)), 13);

    CNode* note = Make("n");
    note->Select();
    LayoutInfo* small = Record(note, 0, 0, 23, 30);
    // Under 24 pixels of width the link widget shrinks to an empty rectangle at the note's centre.
    // At 24 it is 16 pixels square, centred across and reaching a little below the note's bottom.
    EXPECT_EQ(policy.GetLinkWidgetRect(small, small->rect), SRect(11, 15, 11, 15));
    EXPECT_EQ(policy.GetLinkWidgetRect(small, SRect(0, 0, 24, 24)), SRect(4, 11, 20, 27));
    EXPECT_EQ(policy.GetLockWidgetRect(note, *SRect(0, 0, 90, 90).GetMacRect()), none);
    // Leaf widgets only for leaf shapes.
    note->Set("Shape", std::string("oval"));
    EXPECT_EQ(policy.GetLeafWidgetRect(small, small->rect), SRect(0, 0, 0, 0));
    note->Set("Shape", std::string("leaf"));
    note->SetDouble("LeafBase", 0.5);
    note->SetDouble("LeafTip", -0.5);
    // The note is 30 high, so this widget starts 5 pixels below it and the next one ends at its
    // top edge. Both lie outside, in keeping with PartIsOutsideBody.
    EXPECT_EQ(policy.GetLeafShapeWidgetRect(small, small->rect), SRect(8, 35, 14, 41));
    EXPECT_EQ(policy.GetLeafDirectionWidgetRect(small, small->rect), SRect(10, -10, 18, 0));
    // Index 0 stands for the note itself, 1 pixel inside its rectangle, and 1 to 8 for the
    // handles. Anything past them, such as 9, gives an empty rectangle.
    EXPECT_EQ(policy.ResizeHandleRect(note, *SRect(0, 0, 40, 40).GetMacRect(), 0),
              SRect(1, 1, 39, 39));
    EXPECT_EQ(policy.ResizeHandleRect(note, *SRect(0, 0, 40, 40).GetMacRect(), 9),
              SRect(0, 0, 0, 0));
}

TEST_F(LarchMaps, HandlesAreFilledInAnActivePaneAndHollowOtherwise) {
    CNode* note = Make("n");
    note->Set("Color", std::string("#000000"));
    note->Select();
    LayoutInfo* info = Record(note, 20, 20, 80, 80);
    for (const bool active : {true, false}) {
        TestContext ctx(100, 100);
        policy.Draw(&ctx.dc, info, SRect(0, 0, 100, 100), map, false, active);
        // Handle 1 spans (16, 16) to (21, 21); its middle is inked only when filled.
        EXPECT_EQ(ctx.At(18, 18).r < 128, active) << active;
        EXPECT_LT(ctx.At(16, 16).r, 128) << active;
    }
}

TEST_F(LarchMaps, TheWidgetImagesDecodeAndLockedDiffersFromUnlocked) {
    // Stands for a bundle whose Resources folder is filled below. It must outlive the draws as
    // well as the decoding, since the policy needs the widget images by name.
    testsupport::StFakeApplication app;
    const std::pair<const char*, int> images[] = {{"arrowlink.png", 16},
                                                  {"locked.png", 32},
                                                  {"unlocked.png", 32},
                                                  {"sticky.png", 32},
                                                  {"unsticky.png", 32}};
    for (const auto& [name, side] : images) {
        std::filesystem::copy_file(std::string(QF_RESOURCES) + "/Resources/" + name,
                                   app.Bundle() + "/Resources/" + name);
        PNGImage image(name);
        CGImage* decoded = image.CreateImage();
        ASSERT_NE(decoded, nullptr) << name;
        EXPECT_EQ(decoded->Width(), side) << name;
        EXPECT_EQ(decoded->Height(), side) << name;
        // CreateImage hands over ownership, so the image is released here.
        CGImageRelease(decoded);
    }
    Adornment* area = Adorn(root, 0, 0, 4, 4);
    area->Set("Color", std::string("#ffffff"));
    area->Select();
    LayoutInfo* info = Record(area, 10, 10, 90, 90);
    auto lockPixels = [&](bool locked) {
        area->SetBoolean("Lock", locked);
        TestContext ctx(100, 100);
        policy.Draw(&ctx.dc, info, SRect(0, 0, 100, 100), map, true, true);
        std::vector<int> reds;
        // The lock's square within this record: 90 - 2 - 32 = 56 to 88 across and 12 to 44 down.
        // Comparing only these pixels keeps other changes on the note from passing as a different
        // lock image.
        for (int y = 12; y < 44; ++y)
            for (int x = 56; x < 88; ++x)
                reds.push_back(ctx.At(x, y).r);
        return reds;
    };
    EXPECT_NE(lockPixels(true), lockPixels(false));
}

// A picture of the platform: its size, its frame (top, left, bottom, right), then the image.
std::string Picture(int width, int height, const std::string& image) {
    std::string bytes(10, '\0');
    // The header holds 16-bit numbers with the high byte first. Only the low bytes of bottom and
    // right are set, so sides must stay below 256; top and left remain 0.
    bytes[7] = char(height);
    bytes[9] = char(width);
    return bytes + image;
}

TEST_F(LarchMaps, AdornmentPicturesDrawScaledOrShowTheirFrame) {
    Adornment* area = Adorn(root, 0, 0, 4, 4);
    area->SetName("");
    area->Set("Color", std::string("transparent"));
    LayoutInfo* info = Record(area, 10, 10, 90, 90, 72);
    auto drawn = [&](const std::string& picture) {
        // The handle is disposed of before the draw, so the policy has to work from what the
        // adornment kept.
        Handle h = NewHandleFrom(picture);
        area->ForPicture(h);
        DisposeHandle(h);
        auto ctx = std::make_unique<TestContext>(100, 100);
        policy.Draw(&ctx->dc, info, SRect(0, 0, 100, 100), map, false, true);
        return ctx;
    };
    // Bytes that are no image: the frame of where the picture would lie, twice its size at
    // twice the standard scale.
    {
        // At scale 72 the 15 by 10 picture becomes 30 by 20 and its frame runs from (10, 10) to
        // (40, 30). The first two points lie on its top and left edges, the third in its empty
        // middle and the last outside it.
        const auto ctx = drawn(Picture(15, 10, "not an image"));
        EXPECT_LT(ctx->At(25, 10).r, 128);
        EXPECT_LT(ctx->At(10, 25).r, 128);
        EXPECT_EQ(ctx->At(25, 20).r, 255);
        EXPECT_EQ(ctx->At(60, 60).r, 255);
    }
    // A PNG fills that rectangle.
    const std::string png =
        testsupport::ReadFile(std::string(QF_RESOURCES) + "/Resources/sticky.png");
    const auto ctx = drawn(Picture(32, 32, png));
    // The image is drawn at 64 by 64, so 31 across and 23 down from the corner correspond to about
    // (15, 11) in the original, where the pin is red.
    const RGBA8 pin = ctx->At(10 + 31, 10 + 23);
    EXPECT_GT(pin.r, 150);
    EXPECT_LT(pin.g, 100);
}

struct LarchMapSizing : SheetTest {};

TEST_F(LarchMapSizing, ExpandingPostsAResizeThatUndoes) {
    CNode* note = Make("A title long enough to need a wider note", nullptr, 1, 1, 2, 0.5);
    CNode* box = Make("box");
    Make("child", box);
    LarchMapDrawingPolicy policy;
    // Records are made by hand here, without a map. The rectangle repeats the note's place at 36
    // pixels per unit: from 1 to 3 across is 36 to 108, and half a unit of height is 18.
    LayoutInfo info(note);
    info.rect = SRect(36, 36, 108, 54);
    info.scale = 36;
    policy.ExpandHorizontal(&info);
    EXPECT_GT(note->GetDouble("Width"), 2.0);
    EXPECT_EQ(note->GetDouble("Height"), 0.5);
    double x = 0, y = 0;
    note->GetPosition(x, y);
    // The note grows to the right: its left edge and its height stay, and only the width is
    // changed.
    EXPECT_EQ(x, 1.0);
    Undo();
    // One undo brings back the exact width, and the checks that follow rely on it as their
    // starting point.
    EXPECT_EQ(note->GetDouble("Width"), 2.0);

    // A container is not made taller to its title; an interior record is not resized.
    LayoutInfo inner(box);
    inner.rect = SRect(0, 0, 36, 18);
    inner.scale = 36;
    const double height = box->GetDouble("Height");
    policy.ExpandVertical(&inner);
    EXPECT_EQ(box->GetDouble("Height"), height);
    // Without a scale the title gives no height: the stored one stands.
    info.scale = 0;
    policy.ExpandVertical(&info);
    EXPECT_EQ(note->GetDouble("Height"), 0.5);
    info.inside = 1;
    policy.ExpandHorizontal(&info);
    EXPECT_EQ(note->GetDouble("Width"), 2.0);
    // A missing record is accepted and leaves everything as it is.
    policy.ExpandHorizontal(nullptr);
}

} // namespace
