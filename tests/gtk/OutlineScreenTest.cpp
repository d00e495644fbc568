// An outline window on the real screen: five notes as rows in order, each showing its colour
// swatch, check boxes that a click ticks, and an attribute column whose header edge the mouse
// drags wider.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "hypertext/Larch.h"
#include "map/pane/MapPane.h"
#include "map/render/ColumnLayout.h"
#include "map/render/LarchOutlineDrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/views/ColumnHeader.h"
#include "map/views/OutlView.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "toolbox/framework/ResourceStore.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <vector>

namespace {

using testsupport::ScriptedHand;

// Gives each test a fresh document in which a viewed note has five coloured sons, and the means to
// find their rows on the real screen. The test itself fills `bounds`, makes `window` and lays out
// its pane before it uses the helpers: Row looks up a note's layout, Swatch has the drawing policy
// work out a rectangle from it, and Near counts the screen pixels there, placed through Global.
class OutlineScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        OutlView::Register();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        viewed = CNode::Create("Plans", larch.Root(), nullptr, 0, 0, true);
        const char* colours[] = {"#e02020", "#20c020", "#2040e0", "#e0a020", "#a020e0"};
        for (int i = 0; i < 5; ++i) {
            const std::string name = "Row " + std::to_string(i + 1);
            // Each note goes in after the current youngest son, so the sons stand in the order of
            // `children`, which the row check relies on.
            CNode* note = CNode::Create(name.c_str(), viewed, viewed->YoungestSon(), 0, 0, true);
            note->Set("Color", std::string(colours[i]));
            note->SetBoolean("OutlineColorSwatch", true);
            children.push_back(note);
        }
    }

    void CloseWindows() override {
        // Deleting null does nothing, so this also serves a test that stopped before making its
        // window.
        delete window;
        window = nullptr;
    }

    // The global point of a point of the pane.
    GdkPoint Global(const SPoint& local) const {
        // Right only while the window stands where `bounds` says, since the port point is simply
        // added to its top left corner.
        const SPoint port = window->GetMapPane()->LocalToPortPoint(local);
        return GdkPoint{bounds.left + port.x, bounds.top + port.y};
    }
    const LayoutInfo* Row(const Node* note) const {
        return window->GetMapPane()->FindInfoFor(note);
    }
    SRect Swatch(const Node* note) const {
        // The layout is dereferenced at once, so the note must already have a row.
        const LayoutInfo* info = Row(note);
        return look.GetLinkWidgetRect(info, info->rect);
    }
    int Near(const SRect& r, const PColor& colour) const {
        const RGBColor rgb = colour.GetRGBColor();
        // Colour components have 16 bits and screen pixels 8, so the high byte is kept: 0xE020
        // gives 0xE0.
        const int want[] = {rgb.red >> 8, rgb.green >> 8, rgb.blue >> 8};
        return testsupport::ColouredPixels(Global(r.TopLeft()), r.Width(), r.Height(), want, 40);
    }

    Larch larch{nullptr};
    Node* viewed = nullptr;
    std::vector<Node*> children;
    OutlView* window = nullptr;
    // The fixture's own policy, not one taken from the window, so the test has to switch its check
    // boxes on before asking for rectangles.
    LarchOutlineDrawingPolicy look;
    Rect bounds{};
};

TEST_F(OutlineScreen, RowsShowInOrderAClickTicksACheckBoxAndTheHeaderEdgeWidensAColumn) {
    bounds = toolbox::ResourceStore::Get().FindWindow(OutlView::kWindowID)->bounds;
    window = OutlView::CreateOutline(&larch, viewed, nullptr, true);
    window->ObeyCommand(1575, nullptr);
    window->Columns("Badge(100);");
    MapPane* pane = window->GetMapPane();
    // Laid out once the columns are set, because the rows are asserted below without waiting for
    // them.
    pane->Layout(false);
    GtkWidget* toplevel = display->WidgetOf(*window);
    ASSERT_NE(toplevel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
    // Being mapped is not enough: until the window manager has put the window's origin exactly at
    // `bounds`, Global would point beside it.
    ASSERT_TRUE(RunUntil([&] {
        int x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(toplevel), &x, &y);
        return x == bounds.left && y == bounds.top;
    }));

    // The rows one below the other in the children's order, each with its swatch.
    look.UseCheckbox(true);
    for (std::size_t i = 0; i < children.size(); ++i) {
        ASSERT_NE(Row(children[i]), nullptr) << i;
        if (i > 0) {
            EXPECT_GT(Row(children[i])->rect.Top(), Row(children[i - 1])->rect.Top()) << i;
        }
        const SRect swatch = Swatch(children[i]);
        EXPECT_TRUE(RunUntil([&] { return Near(swatch, children[i]->GetColor()) > 10; }))
            << children[i]->Name() << " " << Near(swatch, children[i]->GetColor());
    }

    // A click on the third row's check box ticks it, and its tick is drawn.
    Node* third = children[2];
    // Kept from before the click, so the tick is looked for in the same rectangle that was
    // pressed.
    SRect box = look.CheckboxRect(Row(third), Row(third)->rect);
    ASSERT_FALSE(box.IsEmpty());
    const SPoint centre = box.Center();
    ASSERT_TRUE(testsupport::ClickAt(toplevel, Global(centre)));
    EXPECT_TRUE(RunUntil([&] { return third->GetBoolean("Checked"); }));
    const int black[] = {0, 0, 0};
    EXPECT_TRUE(RunUntil([&] {
        return testsupport::ColouredPixels(Global(box.TopLeft()), box.Width(), box.Height(), black,
                                           110) > 3;
    }));

    // The header's edge after the title column, dragged 60 pixels right, widens it.
    ColumnHeader* header = window->GetColumnHeader();
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(header->IsShown());
    ColumnLayout* columns = pane->GetColumnLayout();
    const int before = columns->GetWidth(0);
    // A Point takes its vertical part first: with a width of 200 this is 5 down and 200 across, on
    // the column's right edge. LocalToPortPoint then converts it in place.
    Point edge{5, SInt16(before)};
    header->LocalToPortPoint(edge);
    const GdkPoint from{bounds.left + edge.h, bounds.top + edge.v};
    ScriptedHand hand(ScriptedHand::DragPath(from, GdkPoint{from.x + 60, from.y}));
    // The width counts only once the hand has finished. The drag is 60 pixels and more than 40 is
    // enough: from 200, any width over 240 passes.
    EXPECT_TRUE(RunUntil([&] { return hand.Finished() && columns->GetWidth(0) > before + 40; }))
        << columns->GetWidth(0);
}

} // namespace
