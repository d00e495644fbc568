// Notes typed in the lite window's Note tab, as a person types them on a new document, then
// looked at in the Map tab: the map draws each inside its container's frame.

#include "WispProgramScreen.h"
#include "hypertext/Hypertext.h"
#include "map/views/WispNoterPane.h"
#include "model/Node.h"
#include "windows/text/EditorPane.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>

namespace {

using NewNoteScreen = WispProgramScreen;
using toolbox::gtk::GtkDisplay;

void Tap(unsigned keyval) {
    testsupport::HoldKey(keyval, true);
    testsupport::HoldKey(keyval, false);
}

TEST_F(NewNoteScreen, NotesTypedInTheNoteTabAreDrawnInsideTheirContainersFrame) {
    ASSERT_NE(StartPastTheTip(), nullptr);
    ClickTab(WispMapView::kNoteMode);
    auto* noter = dynamic_cast<WispNoterPane*>(wisp->GetNoterPane());
    ASSERT_NE(noter, nullptr);
    EditorPane* typing = noter->GetTypingPane();
    ASSERT_NE(typing, nullptr);
    Rect field;
    typing->CalcPortFrameRect(field);
    const Rect bounds = wisp->GetGlobalBounds();
    const GdkPoint inField{bounds.left + (field.left + field.right) / 2,
                           bounds.top + (field.top + field.bottom) / 2};

    const char* const names[] = {"alpha", "beta", "gamma", "delta"};
    for (const char* name : names) {
        // The keys only once the press is in: they would go ahead of one the window
        // manager still holds.
        ASSERT_TRUE(ClickHeard(inField)) << name;
        ASSERT_TRUE(RunUntil([&] { return typing->IsEditing(); })) << name;
        GtkDisplay::Drain();
        for (const char* c = name; *c; ++c)
            Tap(gdk_unicode_to_keyval(guint32(*c)));
        Tap(GDK_KEY_Return);
        ASSERT_TRUE(RunUntil([&] { return Named(name) != nullptr; }))
            << name << " typed; the field holds \"" << typing->GetText() << "\"";
    }
    Node* inbox = Named("Inbox");
    ASSERT_NE(inbox, nullptr);

    ClickTab(WispMapView::kMapMode);
    // Up to the top level, where the inbox shows its notes in its frame.
    Node* root = wisp->GetHypertext()->Root();
    if (wisp->GetParentNode() != root) {
        testsupport::HoldKey(GDK_KEY_Control_L, true);
        testsupport::HoldKey(GDK_KEY_Alt_L, true);
        Tap(GDK_KEY_Up);
        testsupport::HoldKey(GDK_KEY_Alt_L, false);
        testsupport::HoldKey(GDK_KEY_Control_L, false);
        ASSERT_TRUE(RunUntil([&] { return wisp->GetParentNode() == root; }));
    }
    MapPane* map = wisp->GetMapPane();
    ASSERT_TRUE(RunUntil([&] { return map->FindInfoFor(inbox) != nullptr; }));
    GtkDisplay::Drain();
    const LayoutInfo* frame = map->FindInfoFor(inbox);
    ASSERT_NE(frame, nullptr);
    for (const char* name : names) {
        Node* note = Named(name);
        ASSERT_EQ(note->Father(), inbox) << name;
        const LayoutInfo* drawn = map->FindInfoFor(note);
        ASSERT_NE(drawn, nullptr) << name;
        const SRect& r = drawn->rect;
        const SRect& f = frame->rect;
        EXPECT_TRUE(r.Left() >= f.Left() && r.Right() <= f.Right() &&
                    r.Top() >= frame->titleRect.Bottom() && r.Bottom() <= f.Bottom())
            << name << " at " << r.Left() << "," << r.Top() << " " << r.Right() << "," << r.Bottom()
            << " in " << f.Left() << "," << frame->titleRect.Bottom() << " " << f.Right() << ","
            << f.Bottom();
        // Where the map draws it, a click finds it.
        const SPoint centre(r.Left() + r.Width() / 2, r.Top() + r.Height() / 2);
        EXPECT_EQ(map->FindNodeAt(SLocalPoint(map, centre), true).node, note) << name;
    }
}

} // namespace
