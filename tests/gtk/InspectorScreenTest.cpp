// The inspector on the real screen: a tab and a pop-up chosen through the pointer and the
// keys, and the choice reaching the selected note as one undoable step.

#include "AttributeBrowserScreenFixture.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Node.h"
#include "toolbox/framework/LPopupButton.h"
#include "views/HypertextView.h"
#include "windows/secondary/InspectorBorderPanel.h"
#include "windows/secondary/InspectorView.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

using testsupport::CentreOf;
using testsupport::ClickAt;
using testsupport::TypeIn;

namespace {

// Both windows are plain pointers closed through DoClose and never deleted here. They start as
// null, so a test that fails before making one can still be cleaned up.
class InspectorScreenTest : public AttributeBrowserScreenFixture {
protected:
    static void SetUpTestSuite() {
        // A static SetUpTestSuite hides the base's, and gtest calls just this one, so the base's
        // has to be called by name.
        AttributeBrowserScreenFixture::SetUpTestSuite();
        InspectorView::Register();
    }
    void CloseWindows() override {
        // The inspector closes before the document window whose larch it was made for, and both
        // pointers are cleared so that nothing can close them twice.
        if (inspector)
            inspector->DoClose();
        if (document)
            document->DoClose();
        inspector = nullptr;
        document = nullptr;
    }

    Larch larch{nullptr};
    HypertextView* document = nullptr;
    InspectorView* inspector = nullptr;
};

} // namespace

TEST_F(InspectorScreenTest, ATabAndAPopUpChosenOnTheScreenSetTheNotesBorder) {
    larch.SetSelectionPolicy(new LarchSelectionPolicy(&larch));
    Node* note = Node::Create("Note", larch.Root(), nullptr, 0, 0);
    // The border starts at 1, so that choosing the second item is a real change and the wait for 2
    // cannot be met beforehand.
    note->SetLong("Border", 1);
    larch.Selection()->SetSelection(note, false);
    document = new HypertextView(1, "document", Rect{80, 80, 400, 500});
    document->ForHypertext(&larch);
    document->Show();

    inspector = InspectorView::Create(&larch, &app);
    // The document's right edge is at 500, so an inspector at 560 does not overlap it and clicks
    // reach the right window.
    inspector->MoveWindowTo(560, 120);
    ASSERT_TRUE(RunUntil([&] {
        GtkWidget* w = display->WidgetOf(*inspector);
        return w != nullptr && testsupport::OnScreen(w);
    }));
    ASSERT_TRUE(ClickTab(inspector, 2));
    ASSERT_TRUE(RunUntil([&] { return inspector->GetTabs()->GetValue() == 2; }));
    auto* border =
        dynamic_cast<InspectorBorderPanel*>(inspector->FindPanel(InspectorView::kBorderPanel));
    ASSERT_NE(border, nullptr);
    auto* width = border->Get<LPopupButton>(InspectorBorderPanel::kWidth);
    ASSERT_EQ(width->GetValue(), 1);
    GtkWidget* combo = display->ControlOf(*width);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(combo); }));

    // A click opens the pop-up; the pointer, which the open menu holds, chooses its second
    // item.
    ASSERT_TRUE(ClickAt(display->WidgetOf(*inspector), CentreOf(combo)));
    GtkWidget* second = nullptr;
    // The combo box does not give out its menu directly, so it is reached through the popup's
    // accessible object. Index 1 is the second item; freeing the list leaves the items with their
    // menu. The width is checked so that the centre is taken from an item already laid out.
    ASSERT_TRUE(RunUntil([&] {
        AtkObject* accessible = gtk_combo_box_get_popup_accessible(GTK_COMBO_BOX(combo));
        GtkWidget* menu =
            accessible ? gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible)) : nullptr;
        if (menu == nullptr || !testsupport::OnScreen(menu))
            return false;
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
        second = GTK_WIDGET(g_list_nth_data(items, 1));
        g_list_free(items);
        return second != nullptr && testsupport::OnScreen(second) &&
               gtk_widget_get_allocated_width(second) > 10;
    }));
    testsupport::MovePointerTo(CentreOf(second));
    // The pointer's move has to be handled before the press, so that the menu has the second item
    // under the pointer when the button goes down.
    for (int i = 0; i < 10; ++i)
        app.ProcessNextEvent();
    testsupport::PointerButton(true);
    testsupport::PointerButton(false);
    // The note is reached only through the selection made at the start, so this shows the choice
    // going from the pop-up to the selected note.
    ASSERT_TRUE(RunUntil([&] { return note->GetLong("Border") == 2; }));
    EXPECT_EQ(width->GetValue(), 2);
}
