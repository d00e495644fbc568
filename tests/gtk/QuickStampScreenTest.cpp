// The quick stamp palette on the real screen: a value typed into its field through the
// keyboard, apostrophe and backslash included, and Return stamp the document's selected notes.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "model/CNode.h"
#include "model/NodeVector.h"
#include "model/Props.h"
#include "support/Resources.h"
#include "toolbox/framework/LEditText.h"
#include "windows/secondary/QuickStamp.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

// Each test gets its own document with a string attribute "Memo" and three notes under the root.
// The palette's remembered choice is static and outlives a test, so it is cleared both before the
// palette is made and after it closes.
class QuickStampScreenTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        QuickStamp::Register();
    }
    void SetUp() override {
        GtkScreenTest::SetUp();
        QuickStamp::sChoice = {};
        larch.SetSelectionPolicy(new LarchSelectionPolicy(&larch));
        larch.Attributes()->CreateBasicAttribute("Memo", "User", true, Attribute::kStringType);
        for (const char* name : {"one", "two", "three"})
            notes.push_back(
                CNode::Create(name, larch.Root(), larch.Root()->YoungestSon(), 0, 0, true));
    }
    void CloseWindows() override {
        // The palette is still null when a test stops before creating it.
        if (palette)
            palette->DoClose();
        palette = nullptr;
        QuickStamp::sChoice = {};
    }

    Larch larch{nullptr};
    std::vector<Node*> notes;
    QuickStamp* palette = nullptr;
};

} // namespace

TEST_F(QuickStampScreenTest, AValueTypedIntoThePaletteAndReturnStampTheSelectedNotes) {
    // The middle note stays out of the selection, so it shows whether the stamp reaches further
    // than it should.
    larch.Selection()->SetSelection(NodeVector({notes[0], notes[2]}), false);
    palette = QuickStamp::Create(&larch, nullptr);
    GtkWidget* toplevel = display->WidgetOf(*palette);
    ASSERT_TRUE(RunUntil([&] { return toplevel && testsupport::OnScreen(toplevel); }));
    // The test never picks an attribute: with the remembered choice cleared, the palette has to
    // arrive at "Memo" by itself.
    EXPECT_EQ(palette->ChosenAttribute(), "Memo");

    auto* field = dynamic_cast<LEditText*>(palette->FindPaneByID(QuickStamper::kValueField));
    ASSERT_NE(field, nullptr);
    GtkWidget* entry = display->ControlOf(*field);
    ASSERT_TRUE(RunUntil([&] { return entry != nullptr && testsupport::OnScreen(entry); }));
    // The keys below are sent to the toplevel, which passes them to its focused widget, so the
    // entry must hold the focus before the first one.
    ASSERT_TRUE(testsupport::ClickAt(toplevel, testsupport::CentreOf(entry)));
    ASSERT_TRUE(RunUntil([&] { return gtk_widget_has_focus(entry); }));
    for (guint key : {GDK_KEY_i, GDK_KEY_apostrophe, GDK_KEY_s, GDK_KEY_backslash})
        ASSERT_TRUE(testsupport::TypeIn(toplevel, key));
    // The literal is four characters long: i, apostrophe, s and one backslash. Return waits for
    // all of them, or a partial value could be stamped.
    ASSERT_TRUE(RunUntil([&] { return field->GetUTF8Text() == "i's\\"; })) << field->GetUTF8Text();
    ASSERT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_Return));
    ASSERT_TRUE(RunUntil([&] { return notes[2]->GetString("Memo") == "i's\\"; }))
        << notes[2]->GetString("Memo");
    EXPECT_EQ(notes[0]->GetString("Memo"), "i's\\");
    EXPECT_EQ(notes[1]->GetString("Memo"), "");
}
