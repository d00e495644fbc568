// The attribute table: categories, own and inherited values, rows without a viewer, clicks
// and the drags of its rows and of the key-attributes table's rows.

#include "windows/text/AttributeTable.h"

#include "support/ConcreteFixture.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"
#include "views/HypertextView.h"
#include "windows/text/AttributeTableDragTask.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Fills an attribute table inside a small viewer, then checks it by reading cells back, by
// sampling drawn pixels and by pressing the mouse on a row. Row text is passed in by the test,
// while the attribute behind a row and the own or inherited look of its value depend on the viewer
// and its note. Presses run through the headless display's scripted mouse under a frozen clock,
// and a listener records what the table broadcasts. The last test runs the drag task alone,
// without a table.
constexpr long kClick = 3301;
constexpr long kDoubleClick = 3302;

// Its parent node is whatever the fixture puts in shown, which leads the table to the note under
// test.
struct InfoViewer : HypertextView {
    Node* shown = nullptr;
    InfoViewer() : HypertextView(1, "info", Rect{40, 40, 240, 340}) {}
    Node* GetParentNode() const override { return shown; }
};

struct Heard : LListener {
    std::vector<MessageT> messages;
    void ListenToMessage(MessageT m, void*) override { messages.push_back(m); }
};

struct AttributeTableTest : ConcreteTest {
    InfoViewer viewer;
    AttributeTable* table = nullptr;
    Heard heard;
    Node* note = Make("info");

    AttributeTableTest() {
        viewer.ForHypertext(&larch);
        viewer.shown = note;
        // The viewer takes over the table; the pointer kept here is borrowed.
        table = static_cast<AttributeTable*>(
            viewer.AddSubPane(std::make_unique<AttributeTable>(31, Rect{0, 0, 150, 200})));
        table->SetViewer(&viewer);
        table->SetClickMsg(kClick);
        table->SetDoubleClickMsg(kDoubleClick);
        table->AddListener(&heard);
        toolbox::HeadlessDisplay::Get().Reset();
        // Press stamps its event with the clock's ticks, so a frozen clock lets the test decide
        // how far apart two presses are. The destructor thaws it because the clock is shared with
        // other tests.
        toolbox::Clock::Freeze(9000, 0);
    }
    ~AttributeTableTest() override {
        toolbox::Clock::Thaw();
        toolbox::HeadlessDisplay::Get().Reset();
    }
    // Appends a row of the attribute, with the note's value beside it.
    UInt32 Row(const char* name) {
        const Attribute* attribute = larch.GetAttribute(name);
        const UInt32 row = table->InsertSiblingRows(1, table->CountWideRows());
        table->Set(int(row), attribute, note->GetString(name));
        return row;
    }
    Point Global(Point local) const {
        // Two steps, each changing the point in place: table to port, then port to screen. The
        // parameter is a copy, so the caller's point stays as it was.
        table->LocalToPortPoint(local);
        table->PortToGlobalPoint(local);
        return local;
    }
    // A press on the row's name; the mouse moves away while it is held when drag is true.
    void Press(UInt32 row, bool drag) {
        // Rows are 14 high and the vertical coordinate comes first: row 2 gives 14 + 5 = 19,
        // inside the band from 14 to 28.
        const Point local{SInt16((row - 1) * 14 + 5), 30};
        SMouseDownEvent down;
        down.macEvent.what = mouseDown;
        down.macEvent.where = Global(local);
        down.macEvent.when = toolbox::Clock::Ticks();
        down.whereLocal = local;
        Point port = local;
        table->LocalToPortPoint(port);
        down.wherePort = port;
        auto& display = toolbox::HeadlessDisplay::Get();
        display.SetMouseLocation(down.macEvent.where);
        if (drag) {
            Point away = down.macEvent.where;
            away.h += 20;
            // Held at the press point, held 20 pixels to the right, then released there. The
            // script must be in place before Click, which follows the mouse until the button is
            // up.
            display.ScriptMouse(
                {{toolbox::HeadlessDisplay::MouseStep::kNext, down.macEvent.where, true},
                 {toolbox::HeadlessDisplay::MouseStep::kNext, away, true},
                 {toolbox::HeadlessDisplay::MouseStep::kNext, away, false}});
        }
        table->Click(down);
    }
    // The darkest channel in the rectangle of the table's port.
    int Darkest(int left, int top, int right, int bottom) {
        const toolbox::Canvas* canvas = viewer.GetMacPort()->GetCanvas();
        // Starts at white, so a blank or empty rectangle gives 255. Reading red alone is enough
        // for black and grey text, whose channels are equal.
        int darkest = 255;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                darkest = std::min<int>(darkest, canvas->PixelAt(x, y).r);
        return darkest;
    }
};

TEST_F(AttributeTableTest, ACategoryRowHoldsNoValue) {
    // The category is reached through a known attribute, so the test does not depend on the
    // category's name.
    const Attribute* category = larch.GetAttribute("Width")->Father();
    ASSERT_TRUE(category && category->HasChildren());
    table->InsertSiblingRows(1, 0);
    table->Set(1, category, "ignored");
    EXPECT_EQ(table->GetString(STableCell(1, 2)), "");
    EXPECT_EQ(table->GetString(STableCell(1, 1)), category->GetName());
    EXPECT_EQ(table->GetAttribute(1), category);
}

TEST_F(AttributeTableTest, OwnValuesDrawBlackAndInheritedOnesGrey) {
    note->Set("Colour", "WWWWWW");
    Row("Colour"); // the note's own
    table->InsertSiblingRows(1, 1);
    // The text is the same as in row 1, so a difference in shade can only come from whether the
    // note has a value of its own.
    table->Set(2, larch.GetAttribute("Size"), "WWWWWW"); // the note inherits its default
    viewer.Show();
    table->Draw();
    EXPECT_LT(Darkest(104, 0, 200, 14), 0x40);
    const int grey = Darkest(104, 14, 200, 28);
    // Bounded on both sides: a black value would fall below 0x50, and a row with nothing drawn
    // would give 255.
    EXPECT_GT(grey, 0x50);
    EXPECT_LT(grey, 0xB0);
}

TEST_F(AttributeTableTest, WithoutAViewerRowsHaveNoAttribute) {
    Row("Width");
    table->SetViewer(nullptr);
    EXPECT_EQ(table->GetAttribute(1), nullptr);
    EXPECT_EQ(table->GetString(STableCell(1, 1)), "Width");
}

TEST_F(AttributeTableTest, AClickBroadcastsTheClickAndAPressAndDragStartsAnAttributeDrag) {
    Row("Width");
    const Attribute* width = larch.GetAttribute("Width");
    Press(1, false);
    EXPECT_EQ(heard.messages, std::vector<MessageT>{kClick});
    EXPECT_TRUE(toolbox::HeadlessDisplay::Get().Drags().empty());

    const Attribute* during = nullptr;
    // The callback runs inside Click while the drag is under way, the one time the attribute token
    // can be turned back into its attribute.
    toolbox::HeadlessDisplay::Get().OnDrag([&](const toolbox::Display::DragRequest& request) {
        toolbox::DragReference drag = toolbox::HeadlessDisplay::ReferenceFor(request);
        AttributeDrag reader(Drag(&drag, drag.GetItemReference(1)));
        during = reader.GetAttribute();
        EXPECT_TRUE(heard.messages.empty()); // the click comes after the drag
        return toolbox::HeadlessDisplay::DragOutcome{};
    });
    // The first press left its click here, which would fail both the check inside the drag and the
    // single message expected after it.
    heard.messages.clear();
    toolbox::Clock::Freeze(20000, 0); // a new click, not a double click
    Press(1, true);
    EXPECT_EQ(during, width);
    EXPECT_EQ(heard.messages, std::vector<MessageT>{kClick});
    const auto& drags = toolbox::HeadlessDisplay::Get().Drags();
    ASSERT_EQ(drags.size(), 1u);
    toolbox::DragReference after = toolbox::HeadlessDisplay::ReferenceFor(drags[0]);
    // Its two flavours in order: the token, then the name; the token finds nothing now.
    const auto& flavors = after.Items().at(0).flavors;
    ASSERT_EQ(flavors.size(), 2u);
    EXPECT_EQ(flavors[0].type, kAttributeFlavor);
    EXPECT_EQ(flavors[0].data.size(), 4u);
    EXPECT_EQ(flavors[1].type, kAttributeTextFlavor);
    EXPECT_EQ(flavors[1].data, "Width");
    EXPECT_EQ(AttributeDrag(Drag(&after, 1)).GetAttribute(), nullptr);
}

TEST_F(AttributeTableTest, ChineseValuesAreKeptAndReadBackWhole) {
    const std::string value = "\xE5\x90\x8D\xE5\xAD\x97"; // 名字
    note->SetName(value);
    Row("Name");
    EXPECT_EQ(table->GetString(STableCell(1, 2)), value);
    viewer.Show();
    table->Draw();
    // Shows only that dark ink reached the value column, not which characters were drawn.
    EXPECT_LT(Darkest(104, 0, 200, 14), 0x40);
}

TEST(AttributeTableDragTask, CarriesTheNameTwiceAndNoReferenceUnderAnImageOfTheName) {
    Larch larch{nullptr};
    toolbox::HeadlessDisplay::Get().Reset();
    GrafPort port(std::make_shared<toolbox::Canvas>(300, 40), Point{0, 0});
    // Declared after the port and so destroyed before it, which keeps the local port from staying
    // current once it is gone.
    StGrafPortSaver saver(&port);
    EventRecord press;
    AttributeTableDragTask drag(press, larch.GetAttribute("Width"), Rect{0, 0, 18, 165});
    drag.DoDrag();
    const auto& drags = toolbox::HeadlessDisplay::Get().Drags();
    ASSERT_EQ(drags.size(), 1u);
    toolbox::DragReference sent = toolbox::HeadlessDisplay::ReferenceFor(drags[0]);
    const auto& flavors = sent.Items().at(0).flavors;
    ASSERT_EQ(flavors.size(), 2u);
    EXPECT_EQ(flavors[0].type, kAttributeTextFlavor);
    EXPECT_EQ(flavors[0].data, "Width");
    EXPECT_EQ(drag.GetFlavorFlags(1, kAttributeTextFlavor), 0u);
    EXPECT_EQ(flavors[1].type, kClippingNameFlavor);
    // A Pascal string: the length byte 5, then the five letters. W is not a hex digit, so the
    // escape ends before it.
    EXPECT_EQ(flavors[1].data, std::string("\x05Width"));
    EXPECT_EQ(drag.GetFlavorFlags(1, kClippingNameFlavor), UInt32(flavorNotSaved));
    EXPECT_NE(dynamic_cast<AttributeTableDrag*>(Drag::Create(&sent, 1).get()), nullptr);
    // The image: the name at the right of the row.
    ASSERT_TRUE(drag.GetDragImage().has_value());
    const auto& image = *drag.GetDragImage();
    EXPECT_EQ(image.width, 165);
    int left = 0, right = 0;
    // Counts ink on either side of x = 100. Alpha is the top byte and red the next: 0xFF000000 is
    // opaque black and counts, while 0x00000000 has no red either but is transparent and does not.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (const UInt32 p = image.pixels[std::size_t(y * image.width + x)];
                (p >> 24) > 128 && ((p >> 16) & 0xFF) < 128)
                ++(x < 100 ? left : right);
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 10);
    toolbox::HeadlessDisplay::Get().Reset();
}

} // namespace
