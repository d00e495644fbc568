// The inspector's quick-stamp panel: the palette's stamp from inside the inspector, its own
// choice of category and attribute, Return alone applying, and the default choice.

#include "windows/secondary/InspectorFixture.h"

#include "app/Prefs.h"
#include "model/Props.h"
#include "toolbox/framework/LControl.h"
#include "windows/secondary/InspectorQuickstamp.h"
#include "windows/secondary/PopupChoices.h"
#include "windows/secondary/QuickStamp.h"

namespace {

// Drives the stamp panel through its two menus, its value field, its expression box and its
// buttons, then reads the result from the notes. Panel opens the inspector on first use, which
// lets a test prepare the preferences beforehand. QuickStamp::sChoice is static and outlives a
// test, so it is cleared before and after each one. Choose and Key end with Idle, so the palette
// has caught up when they return. This Choose hides the inherited one that takes a panel and an
// item number.
struct InspectorQuickstampTest : InspectorTest {
    Node* a = nullptr;
    Node* b = nullptr;
    void SetUp() override {
        InspectorTest::SetUp();
        InspectorQuickstamp::RegisterClass();
        QuickStamp::sChoice = {};
        a = Note("Alpha");
        b = Note("Beta");
    }
    void TearDown() override {
        QuickStamp::sChoice = {};
        InspectorTest::TearDown();
    }
    InspectorQuickstamp& Panel() {
        // A test that closes the inspector must also set the pointer to null, or the next call
        // would use the closed one instead of opening another.
        if (!inspector)
            Open();
        return *Tab<InspectorQuickstamp>(5, InspectorView::kQuickStampPanel);
    }
    static std::string Current(LMenuController* menu) { return testsupport::CurrentItem(menu); }
    static void Choose(LMenuController* menu, const std::string& text) {
        testsupport::ChooseItem(menu, text);
        Idle();
    }
    static bool Key(InspectorQuickstamp& panel, char key) {
        EventRecord event{};
        event.what = keyDown;
        // Going through unsigned char keeps a character above 127 from being sign-extended into
        // the upper bits of the message.
        event.message = UInt32(static_cast<unsigned char>(key));
        const bool handled = panel.HandleKeyPress(event);
        Idle();
        return handled;
    }
};

TEST_F(InspectorQuickstampTest, TheTypedValueIsStampedOnTheSelectionFromTheInspector) {
    larch.Attributes()->CreateBasicAttribute("Tags", "User", true, Attribute::kSetType);
    InspectorQuickstamp& panel = Panel();
    Select({a, b});
    // The category comes first because it decides which attributes the second menu offers.
    Choose(panel.GetCategoryMenu(), "Appearance");
    Choose(panel.GetAttributeMenu(), "Badge");
    // With the box off, quotes, backslashes and multi-byte text must reach the notes unchanged.
    // With it on, the text is evaluated, so "fl"+"ag" is stored as flag.
    const struct {
        std::string typed;
        bool expression;
        std::string stored;
    } cases[] = {{"hello", false, "hello"},
                 {"it's \\", false, "it's \\"},
                 {"\xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x99\x82", false,
                  "\xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x99\x82"},
                 {"\"fl\"+\"ag\"", true, "flag"}};
    for (const auto& c : cases) {
        panel.SetUTF8EditText(QuickStamper::kValueField, c.typed);
        // Set in every row, since the box keeps its state from the row before.
        panel.SetCheckbox(QuickStamper::kExpressionBox, c.expression);
        panel.GetControl(QuickStamper::kApplyButton)->SimulateHotSpotClick();
        Idle();
        EXPECT_EQ(a->GetString("Badge"), c.stored) << c.typed;
        EXPECT_EQ(b->GetString("Badge"), c.stored) << c.typed;
    }
    // A stamp is no undoable action.
    EXPECT_TRUE(posted->empty());
    // The stamper needs a choice it can change, while the panel hands out a const one. It reads
    // the expression box from this same panel, which is why the box is switched between the checks
    // below.
    QuickStamper stamper(panel, const_cast<QuickStamper::Choice&>(panel.GetChoice()));
    // The last row left the expression box on, so the value goes into the stamp without quotes.
    EXPECT_EQ(stamper.StampText(&larch, "Badge", "hello"), "Badge=hello");
    panel.SetCheckbox(QuickStamper::kExpressionBox, false);
    EXPECT_EQ(stamper.StampText(&larch, "Badge", "hello"), "Badge='hello'");
    panel.SetCheckbox(QuickStamper::kExpressionBox, true);
    // A set attribute is quoted even with the box on, so "2+3" stays text instead of becoming 5.
    EXPECT_EQ(stamper.StampText(&larch, "Tags", "2+3"), "Tags='2+3'");
}

TEST_F(InspectorQuickstampTest, ReturnAloneAppliesAndUseDefaultIsOneStep) {
    InspectorQuickstamp& panel = Panel();
    Select({a, b});
    Choose(panel.GetCategoryMenu(), "Appearance");
    Choose(panel.GetAttributeMenu(), "Badge");
    panel.SetUTF8EditText(QuickStamper::kValueField, "star");
    // Another key must be refused, so that it can be handled elsewhere, and must not apply the
    // waiting "star".
    EXPECT_FALSE(Key(panel, 'x'));
    EXPECT_EQ(a->GetString("Badge"), "");
    EXPECT_TRUE(Key(panel, 13));
    EXPECT_EQ(a->GetString("Badge"), "star");
    panel.GetControl(QuickStamper::kDefaultButton)->SimulateHotSpotClick();
    Idle();
    // One entry for two notes, and it belongs to the default button: the stamp made with Return
    // added none.
    EXPECT_EQ(posted->size(), 1u);
    EXPECT_FALSE(a->HasImmediate("Badge"));
    EXPECT_FALSE(b->HasImmediate("Badge"));
    // The undo returns to the stamped value, not to the empty one from before the stamp.
    Undo();
    EXPECT_EQ(b->GetString("Badge"), "star");
}

TEST_F(InspectorQuickstampTest, ThePanelKeepsItsOwnChoiceAndResumesTheDocuments) {
    Prefs* prefs = larch.GetPreferences();
    // Cleared before the panel is first opened, so that no stored choice can decide what it shows.
    prefs->mCurrentAttributeClass.clear();
    prefs->mCurrentAttribute.clear();
    // A choice that differs from what the panel is expected to show, so any borrowing from the
    // palettes would be seen here and any overwriting at the end.
    QuickStamp::sChoice = {"Map", "Xpos"};
    InspectorQuickstamp& panel = Panel();
    // A new panel knows no category of its own, and the document's "User" holds attributes.
    EXPECT_EQ(Current(panel.GetCategoryMenu()), "User");
    Choose(panel.GetCategoryMenu(), "Appearance");
    // The category is stored; the first attribute it brings is not.
    EXPECT_EQ(prefs->mCurrentAttributeClass, "Appearance");
    EXPECT_EQ(prefs->mCurrentAttribute, "Colour");
    Choose(panel.GetAttributeMenu(), "Color");
    EXPECT_EQ(panel.GetChoice().category, "Appearance");
    EXPECT_EQ(panel.GetChoice().attribute, "Color");
    EXPECT_EQ(prefs->mCurrentAttribute, "Color");
    // The palettes' shared choice is not the panel's.
    EXPECT_EQ(QuickStamp::sChoice.category, "Map");
    EXPECT_EQ(QuickStamp::sChoice.attribute, "Xpos");

    // Another inspector resumes the document's choice.
    inspector->DoClose();
    // Makes the next call to Panel open a fresh inspector, whose panel has no choice of its own to
    // fall back on.
    inspector = nullptr;
    EXPECT_EQ(Current(Panel().GetCategoryMenu()), "Appearance");
    EXPECT_EQ(Current(Panel().GetAttributeMenu()), "Color");
}

} // namespace
