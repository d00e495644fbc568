// Values edited in place on a real screen: a press on a value opens the edit field where the
// value stands, the keys typed go into it and Return tells the owner the typed text; a
// boolean's box and the note info window's Use Default work by the pointer.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "document/HypertextDoc.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/Props.h"
#include "support/Resources.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LInPlaceEditField.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LUndoer.h"
#include "views/HypertextView.h"
#include "windows/secondary/CInfoView.h"
#include "windows/secondary/InPlaceValueEditor.h"
#include "windows/secondary/PInPlaceHostView.h"
#include "windows/text/AttributeTable.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both menu hooks are empty, so a test can show and destroy this window without menus being added
// or removed on its account.
struct ValueWindow : HypertextView {
    explicit ValueWindow(const Rect& bounds) : HypertextView(1, "values", bounds) {}
    void AddMenus() override {}
    void RemoveMenus() override {}
};

// Keeps what the editor's Get returns at the moment each msg_ValueChanged arrives, in order. The
// message's param is cast to InPlaceValueEditor unchecked, so this listener may only be added to
// such editors.
struct HeardValues : LListener {
    std::vector<std::string> values;
    void ListenToMessage(MessageT message, void* param) override {
        if (message == msg_ValueChanged)
            values.push_back(static_cast<InPlaceValueEditor*>(param)->Get());
    }
};

// The note and its attributes are made before each test, but the window is left to the test,
// because a value set on the note first is then there when the editor is filled. Mapped, Global
// and EditorFor all dereference the window, so a test must make it before calling them.
class InPlaceValueScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
    }
    void SetUp() override {
        LoadApplicationResourcesForTests();
        GtkScreenTest::SetUp();
        InPlaceValueEditor::RegisterClass();
        larch.Attributes()->CreateBasicAttribute("Motto", "User", true, Attribute::kStringType);
        larch.Attributes()->CreateBasicAttribute("Done", "User", true, Attribute::kBooleanType);
        note = CNode::Create("card", larch.Root(), nullptr, 1, 1, true);
    }
    // The base goes first: through CloseWindows it destroys the window with its editor while the
    // display is still installed. The maker is static and would outlast this fixture, so it is
    // emptied last.
    void TearDown() override {
        GtkScreenTest::TearDown();
        InPlaceValueEditor::SetMaker({});
    }
    // Runs inside the base's TearDown, after the target is cleared and before the display is
    // drained and removed. A test that made no window leaves the pointer null, and the reset does
    // nothing.
    void CloseWindows() override { window.reset(); }
    GtkWidget* Toplevel() const { return display->WidgetOf(*window); }
    // Being on the screen is not enough: Global adds the window's bounds to every point, so a
    // click sent before the window stands at its place would miss. The 200 is the left edge in
    // Rect{150, 200, 250, 600}, where the order is top, left, bottom, right; a test with another
    // left edge would wait out the five seconds and fail.
    bool Mapped() {
        return RunUntil([&] {
            GtkWidget* w = Toplevel();
            return w != nullptr && testsupport::OnScreen(w) &&
                   window->GetGlobalBounds().left == 200;
        });
    }
    // The global point this far into a pane's frame.
    GdkPoint Global(const LPane& pane, Point offset) const {
        Rect port;
        pane.CalcPortFrameRect(port);
        const Rect b = window->GetGlobalBounds();
        // For a window at left 200, top 150 and a pane whose port frame starts at 10, 10, the
        // offset Point{9, 40} gives x = 200 + 10 + 40 = 250 and y = 150 + 10 + 9 = 169. Point
        // takes the vertical part first.
        return GdkPoint{b.left + port.left + offset.h, b.top + port.top + offset.v};
    }
    // The named attribute must already exist in the larch: SetUp makes Motto and Done, and a test
    // makes any other before calling this. The frame is 300 wide and 18 high, which the tests'
    // offsets and expected width rely on.
    InPlaceValueEditor* EditorFor(const char* name) {
        InPlaceValueEditor* editor = InPlaceValueEditor::Make(
            window.get(), Rect{10, 10, 28, 310}, InPlaceValueEditor::kResourceID, window.get());
        editor->Set(note, larch.Attributes()->GetAttribute(name));
        // Listening starts only after Set, so whatever filling the editor might announce is not
        // counted as a value the user entered.
        editor->AddListener(&heard);
        return editor;
    }

    Larch larch{nullptr};
    CNode* note = nullptr;
    std::unique_ptr<ValueWindow> window;
    HeardValues heard;
};

TEST_F(InPlaceValueScreen, APressOpensTheFieldThereAndReturnTellsTheTypedText) {
    note->Set("Motto", "old");
    window = std::make_unique<ValueWindow>(Rect{150, 200, 250, 600});
    window->ForHypertext(&larch);
    InPlaceValueEditor* editor = EditorFor("Motto");
    PInPlaceHostView* host = editor->GetHost();
    window->Show();
    ASSERT_TRUE(Mapped());
    ASSERT_TRUE(testsupport::ClickAt(Toplevel(), Global(*host, Point{9, 40})));
    GtkWidget* entry = nullptr;
    // The edit field exists only while the host is editing, so it is looked up again on each pass.
    // Focus is needed because the keys are sent to the top-level widget, which hands them to the
    // focused one; a width above 1 shows that GTK has really laid the entry out.
    ASSERT_TRUE(RunUntil([&] {
        entry = host->GetEditField() ? display->ControlOf(*host->GetEditField()) : nullptr;
        return entry != nullptr && testsupport::OnScreen(entry) && gtk_widget_has_focus(entry) &&
               gtk_widget_get_allocated_width(entry) > 1;
    })) << host->IsEditing();
    // The field lies over the value: centred where the host is, as wide.
    const GdkPoint centre = testsupport::CentreOf(entry);
    // Half of the 300 by 18 frame is 150 across and 9 down. One pixel of difference is allowed for
    // rounding when the sizes are halved.
    const GdkPoint hostCentre = Global(*host, Point{9, 150});
    EXPECT_LE(std::abs(centre.x - hostCentre.x), 1);
    EXPECT_LE(std::abs(centre.y - hostCentre.y), 1);
    EXPECT_EQ(gtk_widget_get_allocated_width(entry), 300);
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(entry)), "old");

    // With the whole text selected, the first key replaces "old"; otherwise the letters would be
    // added to it and the host would never read "new".
    gtk_editable_select_region(GTK_EDITABLE(entry), 0, -1);
    for (const guint key : {GDK_KEY_n, GDK_KEY_e, GDK_KEY_w})
        ASSERT_TRUE(testsupport::TypeIn(Toplevel(), key));
    ASSERT_TRUE(RunUntil([&] { return host->GetText() == "new"; })) << host->GetText();
    // Typing alone must tell the owner nothing; only Return below does. Comparing the whole vector
    // afterwards also proves that it was told exactly once.
    EXPECT_TRUE(heard.values.empty());
    ASSERT_TRUE(testsupport::TypeIn(Toplevel(), GDK_KEY_Return));
    ASSERT_TRUE(RunUntil([&] { return !heard.values.empty(); }));
    EXPECT_EQ(heard.values, std::vector<std::string>{"new"});
    EXPECT_EQ(editor->Get(), "new");
    EXPECT_FALSE(host->IsEditing());
    EXPECT_TRUE(window->IsTarget());
}

TEST_F(InPlaceValueScreen, APressOnABooleansBoxTellsTheNewValue) {
    window = std::make_unique<ValueWindow>(Rect{150, 200, 250, 600});
    window->ForHypertext(&larch);
    InPlaceValueEditor* editor = EditorFor("Done");
    window->Show();
    ASSERT_TRUE(Mapped());
    GtkWidget* box = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        box = display->ControlOf(*editor->GetCheckBox());
        return box != nullptr && testsupport::OnScreen(box) &&
               gtk_widget_get_allocated_width(box) > 1;
    }));
    testsupport::MovePointerTo(testsupport::CentreOf(box));
    // The condition is merely that 300 milliseconds have passed, so RunUntil serves as a pause
    // that keeps handling events. The box thus gets the pointer's arrival before the press.
    const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    RunUntil([&] { return std::chrono::steady_clock::now() > settled; });
    testsupport::PointerButton(true);
    testsupport::PointerButton(false);
    ASSERT_TRUE(RunUntil([&] { return !heard.values.empty(); }))
        << editor->GetCheckBox()->GetValue() << " " << gtk_widget_get_allocated_width(box);
    EXPECT_EQ(heard.values, std::vector<std::string>{"true"});
}

// A press on a colour's swatch opens the screen's colour chooser; the colour the user takes
// there with Return is the note's value.
TEST_F(InPlaceValueScreen, APressOnTheSwatchStoresTheColourTakenInTheChooser) {
    larch.Attributes()->CreateBasicAttribute("Hue", "User", true, Attribute::kColorType);
    note->Set("Hue", std::string("#ff0000"));
    window = std::make_unique<ValueWindow>(Rect{150, 200, 250, 600});
    window->ForHypertext(&larch);
    InPlaceValueEditor* editor = EditorFor("Hue");
    window->Show();
    ASSERT_TRUE(Mapped());
    bool picked = false;
    // The user's script is set up before the press, since the press is what brings up the chooser
    // it looks for.
    testsupport::UserDuring user(
        [&] {
            // GTK hands over the list but not the widgets in it, so only the list is freed. The
            // chooser found stays valid for the rest of the call.
            GList* all = gtk_window_list_toplevels();
            GtkWidget* chooser = nullptr;
            for (GList* w = all; w != nullptr; w = w->next)
                if (GTK_IS_COLOR_CHOOSER_DIALOG(w->data) &&
                    testsupport::OnScreen(GTK_WIDGET(w->data)))
                    chooser = GTK_WIDGET(w->data);
            g_list_free(all);
            if (chooser == nullptr)
                return false;
            // Choosing and confirming take separate calls: the first that finds the chooser sets
            // green and returns false, and a later one types Return. The loop can run in between,
            // so the chooser has taken the colour in before it is confirmed.
            if (!picked) {
                const GdkRGBA green{0.0, 1.0, 0.0, 1.0};
                gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(chooser), &green);
                picked = true;
                return false;
            }
            return testsupport::TypeIn(chooser, GDK_KEY_Return);
        },
        [] {
            // The way out when the script gets nowhere: each colour chooser is answered as if its
            // window had been closed, so that no colour is taken. The test expects at the end that
            // this was not used.
            GList* all = gtk_window_list_toplevels();
            for (GList* w = all; w != nullptr; w = w->next)
                if (GTK_IS_COLOR_CHOOSER_DIALOG(w->data))
                    gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_DELETE_EVENT);
            g_list_free(all);
        });
    const SRect swatch = editor->SwatchRect();
    const Rect b = window->GetGlobalBounds();
    // The swatch's rectangle is already in the window's coordinates, so only the window's corner
    // is added, without the pane's frame that Global would add.
    testsupport::MovePointerTo(GdkPoint{b.left + (swatch.Left() + swatch.Right()) / 2,
                                        b.top + (swatch.Top() + swatch.Bottom()) / 2});
    const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    RunUntil([&] { return std::chrono::steady_clock::now() > settled; });
    testsupport::PointerButton(true);
    testsupport::PointerButton(false);
    // Any change from red ends the wait, and the exact colour is checked after it, so a wrong
    // colour shows up at once instead of as a timeout.
    ASSERT_TRUE(RunUntil([&] { return note->GetString("Hue") != "#ff0000"; }))
        << picked << user.Done() << user.Rescued();
    EXPECT_EQ(note->GetString("Hue"), "#00ff00");
    EXPECT_EQ(editor->Get(), "#00ff00");
    EXPECT_FALSE(user.Rescued());
}

// The note info window by the pointer: the "User" category chosen in its pop-up, a value
// cell pressed and "Use Default" pressed take the note's own value away, in one undoable step.
TEST_F(InPlaceValueScreen, UseDefaultInTheInfoWindowTakesTheOwnValueAway) {
    CInfoView::RegisterClass();
    // The document closes, and goes, with its last window.
    auto* doc = new HypertextDoc(nullptr);
    larch.SetDocument(doc);
    larch.Attributes()->CreateBasicAttribute("Colour", "User", true, Attribute::kStringType);
    // The note gets "blue" through its prototype and "red" as its own value. The two differ so
    // that losing the own value can be seen.
    CNode* proto = CNode::Create("proto", larch.Root(), nullptr, 1, 1, true);
    proto->Set("Colour", std::string("blue"));
    note->SetPrototype(proto, false);
    note->Set("Colour", std::string("red"));
    CInfoView* info = CInfoView::Create(&larch, note, doc);
    ASSERT_TRUE(RunUntil([&] {
        GtkWidget* w = display->WidgetOf(*info);
        return w != nullptr && testsupport::OnScreen(w);
    }));
    GtkWidget* toplevel = display->WidgetOf(*info);
    GtkWidget* combo = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        combo = display->ControlOf(*info->GetCategoryPopup());
        return combo != nullptr && testsupport::OnScreen(combo);
    }));
    // The user's choice in the pop-up's own widget.
    LPopupButton* popup = info->GetCategoryPopup();
    SInt16 user = 0;
    // Menu items count from 1 and the combo box's rows from 0, so the item at 3 would be row 2.
    // Zero means "User" was not found, and is ruled out before it could become row -1, which in
    // GTK means no row at all.
    for (SInt16 i = 1; i <= popup->GetMenu()->CountItems(); ++i)
        if (popup->GetMenu()->GetItem(i)->text == "User")
            user = i;
    ASSERT_GT(user, 0);
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), user - 1);
    ASSERT_TRUE(RunUntil([&] { return popup->GetValue() == user; }));

    // A press on the value cell of the first row.
    AttributeTable* table = info->GetTable();
    Rect cell;
    ASSERT_TRUE(table->GetLocalCellRect(STableCell(1, 2), cell));
    // The cell's corner is in the table's own coordinates and LocalToPortPoint rewrites it in
    // place. The 10 across and 5 down added later move the press off the cell's edge.
    Point corner{cell.top, cell.left};
    table->LocalToPortPoint(corner);
    const Rect b = info->GetGlobalBounds();
    ASSERT_TRUE(
        testsupport::ClickAt(toplevel, GdkPoint{b.left + corner.h + 10, b.top + corner.v + 5}));
    auto* deleteButton = static_cast<LControl*>(info->FindPaneByID(CInfoView::kDeleteButton));
    // The button's title and state follow the selected cell, so both are awaited before it is
    // pressed.
    ASSERT_TRUE(RunUntil([&] {
        return deleteButton->IsEnabled() && deleteButton->GetUTF8Descriptor() == "Use Default";
    })) << info->SelectedAttribute();
    EXPECT_EQ(info->SelectedValue(), "red");
    GtkWidget* button = display->ControlOf(*deleteButton);
    // The control can be enabled before its GTK widget is, and a click on an insensitive widget
    // would do nothing.
    ASSERT_TRUE(RunUntil([&] { return button && gtk_widget_get_sensitive(button); }));
    ASSERT_TRUE(testsupport::ClickAt(toplevel, testsupport::CentreOf(button)));
    ASSERT_TRUE(RunUntil([&] { return !note->HasImmediate("Colour"); }));
    EXPECT_EQ(note->GetString("Colour"), "blue");
    EXPECT_EQ(info->SelectedValue(), "blue");
    // A single undo must bring "red" back, which shows that taking the value away was one step.
    doc->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(note->GetString("Colour"), "red");
    info->DoClose();
    // The larch is a fixture member and outlives the document, which went with its window, so its
    // pointer to it is cleared.
    larch.SetDocument(nullptr);
}

} // namespace
