// Clicks in the lite window as a person makes them on a new document, the toolbar in create
// mode as the program starts it: a click on an outline row selects its note and makes none,
// and a click on the map reaches the frontmost note under the pointer.

#include "WispProgramScreen.h"
#include "foundation/Tree.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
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

// Each test clicks once the tip of the day is up and the lite window has the keyboard back:
// a click while the tip is coming up in front goes to the window about to lose the keyboard.
using ClicksScreen = WispProgramScreen;
using toolbox::gtk::GtkDisplay;

TEST_F(ClicksScreen, AClickOnAnOutlineRowSelectsItsNoteAndMakesNone) {
    wisp = StartPastTheTip();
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
    wisp = StartPastTheTip();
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

namespace {

// A double click on the map, as the daily tip tells it: on a note's name it opens the note in
// the Note tab, on the rest of a container it goes inside; a note inside a container is
// reached as a click reaches it.
TEST_F(ClicksScreen, ADoubleClickOnANameOpensTheNoteAndOnAContainerGoesInside) {
    ASSERT_NE(StartPastTheTip(), nullptr);
    ClickTab(WispMapView::kMapMode);
    Node* prototypes = Named("Prototypes");
    ASSERT_NE(prototypes, nullptr);
    const GdkPoint inside = OnBody(prototypes);
    DoubleClick(inside);
    EXPECT_TRUE(RunUntil([&] { return wisp->GetParentNode() == prototypes; }))
        << (wisp->GetParentNode() ? wisp->GetParentNode()->Name() : "none") << " mode "
        << wisp->GetMode();

    ClickTab(WispMapView::kMapMode);
    Node* event = Named("Event");
    ASSERT_NE(event, nullptr);
    const GdkPoint name = OnTitle(event);
    DoubleClick(name);
    EXPECT_TRUE(RunUntil([&] {
        return wisp->GetMode() == WispMapView::kNoteMode && wisp->Current() == event;
    })) << wisp->GetMode();
}

} // namespace
