// Clicks in the lite window as a person makes them on a new document, the toolbar in create
// mode as the program starts it: a click on an outline row selects its note and makes none,
// and a click on the map reaches the frontmost note under the pointer.

#include "WispProgramScreen.h"
#include "foundation/Tree.h"
#include "hypertext/Hypertext.h"
#include "map/pane/MapPane.h"
#include "map/render/LayoutInfo.h"
#include "model/Node.h"
#include "platform/SPortPoint.h"
#include "toolbox/framework/LTabsControl.h"
#include "views/Toolbar.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

int NotesIn(const Tree* t) {
    int count = 1;
    for (const Tree* c = t->YoungestSon(); c != nullptr; c = c->ElderBrother())
        count += NotesIn(c);
    return count;
}

class ClicksScreen : public WispProgramScreen {
protected:
    void ClickTab(int mode) {
        GtkWidget* label = testsupport::TabLabel(display->ControlOf(*wisp->GetTabs()), mode - 1);
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(RunUntil([&] { return gtk_widget_get_mapped(label); }));
        Click(testsupport::CentreOf(label));
        ASSERT_TRUE(RunUntil([&] { return wisp->GetMode() == mode; })) << mode;
        GtkDisplay::Drain();
    }
    static void Click(GdkPoint at) {
        testsupport::MovePointerTo(at);
        testsupport::PointerButton(true);
        testsupport::PointerButton(false);
    }
    // The point of the screen over the middle of the note's title, where the pane finds it.
    GdkPoint OnTitle(const Node* note) {
        MapPane* map = wisp->GetMapPane();
        EXPECT_TRUE(RunUntil([&] { return map->FindInfoFor(note) != nullptr; }));
        const LayoutInfo* info = map->FindInfoFor(note);
        if (info == nullptr)
            return {};
        const SRect title = info->titleRect.IsEmpty() ? info->rect : info->titleRect;
        const SPoint local(title.Left() + std::min(12, title.Width() / 2),
                           title.Top() + title.Height() / 2);
        EXPECT_EQ(map->FindNodeAt(SLocalPoint(map, local), true).node, note) << note->Name();
        const SPoint port = map->LocalToPortPoint(local);
        const Rect bounds = wisp->GetGlobalBounds();
        return GdkPoint{bounds.left + port.x, bounds.top + port.y};
    }
    Node* Named(const char* name) { return wisp->GetHypertext()->FindNodeNamed(name); }

    using GtkDisplay = toolbox::gtk::GtkDisplay;
    WispMapView* wisp = nullptr;
};

TEST_F(ClicksScreen, AClickOnAnOutlineRowSelectsItsNoteAndMakesNone) {
    wisp = StartAndWait();
    ASSERT_NE(wisp, nullptr);
    ASSERT_TRUE(Toolbar::IsCreating());
    ClickTab(WispMapView::kOutlineMode);
    const Node* root = wisp->GetHypertext()->Root();
    const int notes = NotesIn(root);
    for (const char* name : {"Inbox", "Prototypes", "Inbox"}) {
        Node* note = Named(name);
        ASSERT_NE(note, nullptr);
        Click(OnTitle(note));
        EXPECT_TRUE(RunUntil([&] { return wisp->GetSelectedCell() == note; })) << name;
        GtkDisplay::Drain();
        EXPECT_EQ(NotesIn(root), notes) << name;
    }
}

TEST_F(ClicksScreen, AClickOnTheMapReachesTheNoteInsideAContainer) {
    wisp = StartAndWait();
    ASSERT_NE(wisp, nullptr);
    ClickTab(WispMapView::kMapMode);
    Node* event = Named("Event");
    ASSERT_NE(event, nullptr);
    ASSERT_NE(event->Father(), wisp->GetHypertext()->Root());
    const int notes = NotesIn(wisp->GetHypertext()->Root());
    Click(OnTitle(event));
    EXPECT_TRUE(RunUntil([&] { return wisp->GetSelectedCell() == event; }))
        << (wisp->GetSelectedCell() ? wisp->GetSelectedCell()->Name() : "none");
    EXPECT_EQ(NotesIn(wisp->GetHypertext()->Root()), notes);
}

} // namespace
