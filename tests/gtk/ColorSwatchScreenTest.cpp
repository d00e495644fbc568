// A colour swatch on the real screen: pressed and dragged by the screen's own pointer into a
// pane of another window of the program, it delivers its colour's name there.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "document/Colors.h"
#include "hypertext/Larch.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "toolbox/framework/LWindow.h"
#include "views/Drag.h"
#include "views/Recipient.h"
#include "windows/secondary/ColorSwatchPane.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::ScriptedHand;

namespace {

// A pane that takes dropped colours, as the map's notes do, and keeps their names.
struct ColorTarget : LPane, LDragAndDrop, Recipient {
    explicit ColorTarget(Rect frame) : LPane(5, frame), LDragAndDrop(this) {}
    bool ItemIsAcceptable(DragReference drag, ItemReference item) override {
        // Drag::Create makes an object for the kind of item dragged, which calls back the overload
        // for its own type. A colour thus reaches the ColorDrag versions below, which accept it
        // and store its name.
        return Drag::Create(drag, item)->IsAcceptable(this);
    }
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& bounds) override {
        Drag::Create(drag, item)->Accept(this, attributes, bounds);
    }
    using Recipient::Accept;
    using Recipient::IsAcceptable;
    // Declaring one overload here would hide the inherited ones, so the using lines bring them
    // back for other kinds of drag.
    bool IsAcceptable(ColorDrag*) override { return true; }
    bool Accept(ColorDrag* drag, DragAttributes, const Rect&) override {
        names.push_back(drag->Get());
        return true;
    }
    std::vector<std::string> names;
};

class ColorSwatchScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
    }
    void SetUp() override {
        GtkScreenTest::SetUp();
        larch.GetColorTable()->Add("red", PColor(0xFFFF, 0, 0));
    }
    void CloseWindows() override {
        target.reset();
        source.reset();
    }
    bool Mapped(const LWindow& w, SInt16 left) {
        // A window may reach its place some time after Show. Screen points are worked out from its
        // bounds, so the drag must wait until it is visible at the expected left edge.
        return RunUntil([&] {
            GtkWidget* widget = display->WidgetOf(w);
            return widget != nullptr && testsupport::OnScreen(widget) &&
                   w.GetGlobalBounds().left == left;
        });
    }
    static GdkPoint Global(const LWindow& w, Point local) {
        // Point is vertical first and GdkPoint horizontal first. With the target at top 300, left
        // 500, the local point {100, 150} becomes x 650, y 400.
        const Rect b = w.GetGlobalBounds();
        return GdkPoint{b.left + local.h, b.top + local.v};
    }

    // Declared before the windows and so destroyed after them, as the swatch pane is given a
    // pointer to it.
    Larch larch{nullptr};
    std::unique_ptr<LWindow> source, target;
};

} // namespace

TEST_F(ColorSwatchScreen, ASwatchDraggedOntoAPaneOfAnotherWindowDeliversItsName) {
    source = std::make_unique<LWindow>(3201, "Colours", Rect{100, 60, 200, 260}, &app);
    auto* swatches = static_cast<ColorSwatchPane*>(
        source->AddSubPane(std::make_unique<ColorSwatchPane>(7, Rect{20, 20, 50, 144})));
    swatches->For("red", &larch);
    // This window begins at 500, well right of the source's edge at 260, so neither covers the
    // other during the drag.
    target = std::make_unique<LWindow>(3202, "Target", Rect{300, 500, 500, 800}, &app);
    auto* pane = static_cast<ColorTarget*>(
        target->AddSubPane(std::make_unique<ColorTarget>(Rect{20, 20, 180, 280})));
    source->Show();
    target->Show();
    ASSERT_TRUE(Mapped(*source, 60));
    ASSERT_TRUE(Mapped(*target, 500));

    // The drag begins at the centre of the swatch with index 1, which delivers "darker red" and
    // not the plain "red" the pane was set up for.
    const SRect darker = swatches->GetSwatchRect(1);
    const Point from{SInt16((darker.Top() + darker.Bottom()) / 2),
                     SInt16((darker.Left() + darker.Right()) / 2)};
    ScriptedHand hand(
        ScriptedHand::DragPath(Global(*source, from), Global(*target, Point{100, 150})));
    ASSERT_TRUE(RunUntil([&] { return !pane->names.empty(); }));
    EXPECT_EQ(pane->names, (std::vector<std::string>{"darker red"}));
    // The drop can be delivered before the path ends, so the hand is allowed to finish while it is
    // still in scope.
    EXPECT_TRUE(RunUntil([&] { return hand.Finished(); }));
}
