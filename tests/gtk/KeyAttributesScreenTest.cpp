// The key-attributes table on a real screen: a row's name dragged with the pointer onto the
// first row puts that key attribute first.

#include "ScreenInput.h"
#include "foundation/ArgList.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/Props.h"
#include "support/Resources.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LApplication.h"
#include "views/HypertextView.h"
#include "windows/text/AttributeListTable.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <memory>

using testsupport::ScriptedHand;
using toolbox::gtk::GtkDisplay;

namespace {

// The table belongs to the window as a subpane, and this pointer only refers to it. It is null
// until the test sets it, and LayoutTable must not run before then. Each layout reads the note's
// key attributes anew, so a changed order shows in the rows.
struct KeysWindow : HypertextView {
    AttributeListTable* table = nullptr;
    explicit KeysWindow(const Rect& bounds) : HypertextView(1, "keys", bounds) {}
    void AddMenus() override {}
    void RemoveMenus() override {}
    void LayoutTable() override {
        table->LayoutTable(table->GetNode(), KeyAttributesFor(table->GetNode()));
    }
};

class KeyAttributesScreen : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
    }
    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::Display::Install(std::make_unique<GtkDisplay>());
        display = static_cast<GtkDisplay*>(&toolbox::Display::Get());
    }
    // The window is destroyed while its display is still installed, and Drain runs before the
    // display is taken away.
    void TearDown() override {
        window.reset();
        GtkDisplay::Drain();
        toolbox::Display::Install(nullptr);
    }
    bool RunUntil(const std::function<bool()>& condition) {
        return testsupport::LoopUntil(condition, [this] { app.ProcessNextEvent(); });
    }
    // The point is passed by value because LocalToPortPoint rewrites it. With the window at left
    // 200, top 150 and the table in its corner, Point{45, 100} becomes x = 300, y = 195.
    GdkPoint Global(Point local) const {
        window->table->LocalToPortPoint(local);
        const Rect b = window->GetGlobalBounds();
        return GdkPoint{b.left + local.h, b.top + local.v};
    }

    LApplication app;
    GtkDisplay* display = nullptr;
    Larch larch{nullptr};
    std::unique_ptr<KeysWindow> window;
};

} // namespace

TEST_F(KeyAttributesScreen, ARowNameDraggedOntoTheFirstRowComesFirst) {
    larch.Attributes()->CreateBasicAttribute("Motto", "User", true, Attribute::kStringType);
    CNode* note = CNode::Create("card", larch.Root(), nullptr, 1, 1, true);
    note->Set("KeyAttributes", "Color;Width;Motto");
    const Rect bounds{150, 200, 300, 600};
    window = std::make_unique<KeysWindow>(bounds);
    window->ForHypertext(&larch);
    // AddSubPane takes the table over and returns the pane it was given, so the cast gives back
    // the same table.
    window->table = static_cast<AttributeListTable*>(window->AddSubPane(
        std::make_unique<AttributeListTable>(30, Rect{0, 0, 150, 400}, window.get())));
    window->table->SetViewer(window.get());
    // The three names in "Color;Width;Motto" make three rows, with Motto in the third, where the
    // drag starts.
    ASSERT_EQ(window->table->LayoutTable(note, window->KeyAttributesFor(note)), 3);
    window->Show();
    ASSERT_TRUE(RunUntil([&] {
        GtkWidget* w = display->WidgetOf(*window);
        return w != nullptr && testsupport::OnScreen(w) &&
               window->GetGlobalBounds().left == bounds.left;
    }));
    // The shift key's state belongs to the screen and not to this window, so it is let go first to
    // keep the drag a plain one.
    testsupport::ShiftKey(false);
    // From the name of row 3 to the upper half of row 1.
    ScriptedHand hand(ScriptedHand::DragPath(Global(Point{45, 100}), Global(Point{4, 100})));
    // Motto moves from third to first while Color and Width keep their order, so the whole string
    // is compared and not just its start.
    ASSERT_TRUE(RunUntil([&] { return note->GetString("KeyAttributes") == "Motto;Color;Width"; }))
        << note->GetString("KeyAttributes");
    // The note can change before the script has run out, so its end is awaited while the window
    // and the loop still exist.
    EXPECT_TRUE(RunUntil([&] { return hand.Finished(); }));
    // The note is already right at this point; this checks that the table was laid out again and
    // shows the new first row.
    EXPECT_EQ(window->table->Get(STableCell(1, 1)), "Motto");
}
