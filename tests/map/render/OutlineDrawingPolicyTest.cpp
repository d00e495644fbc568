#include "map/render/OutlineDrawingPolicy.h"
#include "map/render/ColumnLayout.h"
#include "map/render/LarchOutlineDrawingPolicy.h"
#include "map/render/RenderFixture.h"
#include "platform/PNGImage.h"
#include "support/TempFolder.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct OutlineLooks : RenderTest {
    OutlineDrawingPolicy plain;
    LarchOutlineDrawingPolicy app;
    CNode* parent = Make("parent");
    CNode* child = Make("child", parent);
    // A row of 12-point text, 20 high, from x 10 to 390.
    LayoutInfo* row = Row(parent, 10, 10, 390, 30);

    LayoutInfo* Row(Node* note, int l, int t, int r, int b) {
        LayoutInfo* info = Place(note, l, t, r, b);
        info->titleFontSize = 12;
        return info;
    }
    static int Dark(const toolbox::RGBA8& p) { return (p.r + p.g + p.b) / 3 < 160; }
    static int InkIn(const TestContext& ctx, const SRect& r) {
        int n = 0;
        for (int y = r.Top(); y < r.Bottom(); ++y)
            for (int x = r.Left(); x < r.Right(); ++x)
                n += Dark(ctx.At(x, y));
        return n;
    }
};

// The application's images as shipped, for one test.
struct WithImages {
    testsupport::StFakeApplication bundle;
    WithImages() {
        for (const char* name : {"arrowright.png", "arrowdown.png", "arrowtrans.png"})
            std::filesystem::copy_file(std::string(QF_RESOURCES) + "/Resources/" + name,
                                       bundle.Bundle() + "/Resources/" + name);
    }
};

} // namespace

TEST_F(OutlineLooks, RowGeometry) {
    app.UseCheckbox(true);
    struct Case {
        const char* what;
        SRect got, want;
    };
    const Case cases[] = {
        {"check box", app.CheckboxRect(row, row->rect), SRect(10, 10, 22, 22)},
        {"widget", app.WidgetRect(row, row->rect), SRect(26, 10, 42, 26)},
        {"icon", app.IconRect(row, row->rect), SRect(44, 10, 60, 22)},
        {"link widget", app.GetLinkWidgetRect(row, row->rect), SRect(60, 10, 72, 22)},
        {"badge", app.BadgeRect(row, row->rect), SRect(73, 10, 89, 26)},
        {"title", app.TitleRect(row, row->rect), SRect(89, 11, 390, 29)},
        {"plain widget", plain.WidgetRect(row, row->rect), SRect(10, 10, 26, 26)},
        {"plain title", plain.TitleRect(row, row->rect), SRect(30, 11, 390, 29)},
        {"plain icon", plain.IconRect(row, row->rect), SRect(-1, -1, -1, -1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;

    // The triangle's square: the text size + 4, at most the row's height, in steps of 16.
    const int sides[][3] = {{12, 20, 16}, {30, 40, 32}, {30, 20, 16}, {2, 10, 16}, {60, 80, 64}};
    for (const auto& [textSize, height, side] : sides) {
        plain.SetTextSize(textSize);
        EXPECT_EQ(plain.WidgetRect(row, SRect(0, 0, 300, short(height))).Width(), side)
            << textSize << " " << height;
    }
    // Check boxes of text 7 points or less are empty; larger ones stop at 48.
    row->titleFontSize = 7;
    EXPECT_TRUE(app.CheckboxRect(row, row->rect).IsEmpty());
    row->titleFontSize = 60;
    EXPECT_EQ(app.CheckboxRect(row, row->rect).Width(), 48);

    // With columns the title ends at the title column, and each column is 4 narrower a side.
    ColumnLayout columns("Colour(100);Size(60);");
    ASSERT_EQ(columns.GetWidth(0), 200);
    app.UseColumnLayout(&columns);
    row->titleFontSize = 12;
    EXPECT_EQ(app.TitleRect(row, row->rect).Right(), 200);
    EXPECT_EQ(app.ColumnRect(row, row->rect, 1), SRect(204, 11, 296, 29));
    EXPECT_EQ(app.ColumnRect(row, row->rect, 2), SRect(304, 11, 356, 29));
    EXPECT_EQ(app.GetColumn(2), "Size");
    EXPECT_EQ(app.ColumnHitBy(row, SPoint(310, 20)), 2);
    EXPECT_EQ(app.ColumnHitBy(row, SPoint(300, 20)), 0);
    EXPECT_EQ(app.TitleEditingIndent(row, row->rect, 0), 6);
}

TEST_F(OutlineLooks, PartsUnderAPoint) {
    app.UseCheckbox(true);
    ColumnLayout columns("Colour(100);");
    app.UseColumnLayout(&columns);
    struct Case {
        int x, y, part;
    };
    const Case appCases[] = {
        {15, 15, 23},  {30, 15, 4},  {50, 12, 15}, {50, 20, 16}, {65, 15, 9}, {80, 15, 17},
        {250, 15, 24}, {185, 15, 7}, {100, 12, 5}, {100, 25, 6}, {5, 5, 10},
    };
    for (const Case& c : appCases)
        EXPECT_EQ(app.GetPart(row, SPoint(c.x, c.y)), c.part) << c.x << "," << c.y;
    EXPECT_EQ(app.GetPart(nullptr, SPoint(0, 0)), 10);
    // The plain row: no check box, icon or link widget; the title from x 30.
    const Case plainCases[] = {
        {15, 15, 4}, {125, 15, 7}, {50, 12, 5}, {50, 25, 6}, {5, 5, 0},
    };
    for (const Case& c : plainCases)
        EXPECT_EQ(plain.GetPart(row, SPoint(c.x, c.y)), c.part) << c.x << "," << c.y;
    // A note without children has no triangle.
    LayoutInfo* leaf = Row(child, 10, 10, 390, 30);
    EXPECT_EQ(plain.GetPart(leaf, SPoint(15, 15)), 5);
    // The check box is a part only while check boxes are shown.
    app.UseCheckbox(false);
    EXPECT_NE(app.GetPart(row, SPoint(12, 15)), 23);
}

TEST_F(OutlineLooks, TheTriangleIsLightenedOnDarkRows) {
    WithImages images;
    auto arrowPixel = [&](int value) {
        const int grey = value * 255 / 100;
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", grey, grey, grey);
        parent->Set("OutlineBackgroundColor", std::string(colour));
        TestContext ctx(400, 40);
        plain.Draw(&ctx.dc, row, SRect(0, 0, 400, 40), map, false, true);
        // The expanded row's triangle points down inside the 16-pixel square at (10, 10).
        return std::make_pair(int(ctx.At(17, 16).r), int(ctx.At(24, 12).r));
    };
    // At a value of 25 the dark triangle disappears into the row; at 40 it is multiplied.
    const auto dark = arrowPixel(25);
    EXPECT_NEAR(dark.first, dark.second, 4);
    const auto light = arrowPixel(40);
    EXPECT_LT(light.first, light.second - 40);
}

TEST_F(OutlineLooks, SeparatorsSwatchesAndTicksByPixels) {
    WithImages images;
    // A named separator: a rule through the row, and the name centred in a framed box half
    // the rule's width.
    CNode* rule = Make("Sec", parent);
    rule->SetBoolean("Separator", true);
    rule->Set("Color", std::string("#000000"));
    LayoutInfo* ruled = Row(rule, 0, 0, 200, 20);
    {
        TestContext ctx(200, 20);
        app.Draw(&ctx.dc, ruled, SRect(0, 0, 200, 20), map, false, true);
        // r runs from the triangle's width, 16, to 200: the label box is (62, 1, 154, 19).
        EXPECT_TRUE(Dark(ctx.At(30, 10)));
        EXPECT_TRUE(Dark(ctx.At(62, 5)));
        EXPECT_EQ(InkIn(ctx, SRect(64, 3, 85, 17)), 0);
        EXPECT_GT(InkIn(ctx, SRect(95, 3, 121, 17)), 0);
        EXPECT_EQ(ruled->titleRect, SRect(63, 2, 153, 18));
    }
    // An untitled one draws only the rule.
    rule->SetName("");
    {
        TestContext ctx(200, 20);
        app.Draw(&ctx.dc, ruled, SRect(0, 0, 200, 20), map, false, true);
        EXPECT_TRUE(Dark(ctx.At(100, 10)));
        EXPECT_EQ(InkIn(ctx, SRect(20, 2, 200, 8)), 0);
    }
    // A swatch in the link widget's place.
    child->SetBoolean("OutlineColorSwatch", true);
    child->Set("Color", std::string("#e02020"));
    LayoutInfo* leaf = Row(child, 10, 40, 390, 60);
    {
        TestContext ctx(400, 80);
        app.Draw(&ctx.dc, leaf, SRect(0, 0, 400, 80), map, false, true);
        const SRect swatch = app.GetLinkWidgetRect(leaf, leaf->rect);
        const toolbox::RGBA8 p = ctx.At(swatch.Center().x, swatch.Center().y);
        EXPECT_GT(p.r, 150);
        EXPECT_GT(p.r, p.g + 60);
    }
    // The tick of a checked box, drawn only while check boxes are shown.
    child->SetBoolean("OutlineColorSwatch", false);
    auto inkInBox = [&](bool shown, bool checked) {
        app.UseCheckbox(shown);
        child->SetBoolean("Checked", checked);
        TestContext ctx(400, 80);
        app.Draw(&ctx.dc, leaf, SRect(0, 0, 400, 80), map, false, true);
        // Inside the frame of the box (12, 42, 20, 50).
        return InkIn(ctx, SRect(13, 40, 20, 50));
    };
    EXPECT_GT(inkInBox(true, true), 4);
    EXPECT_EQ(inkInBox(true, false), 0);
    EXPECT_EQ(inkInBox(false, true), 0);
}

TEST_F(OutlineLooks, SelectionsAreShadedOnDutyAndFramedOff) {
    parent->Select();
    for (const bool onDuty : {true, false}) {
        TestContext ctx(400, 40);
        app.Draw(&ctx.dc, row, SRect(0, 0, 400, 40), map, false, onDuty);
        // Below the name's text, inside the title: shaded only on duty; its edge always.
        const toolbox::RGBA8 inside = ctx.At(300, 26);
        EXPECT_EQ(inside.r < 250, onDuty) << onDuty;
        EXPECT_LT(ctx.At(300, 11).r, 250) << onDuty;
    }
}

TEST_F(OutlineLooks, FontSizesGoToTheOutlineTextSize) {
    app.FontSizeFactor(child, 150);
    EXPECT_EQ(child->GetLong("OutlineTextSize"), 150);
    app.SetTextSize(12);
    EXPECT_EQ(app.TextSize(child), 18);
    app.FontSizeFactor(nullptr, 150);
}
