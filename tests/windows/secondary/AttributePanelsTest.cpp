// The user and built-in attribute panels: which attributes they list, their fields following
// the chosen row, Apply changing a definition and marking the document modified, Delete and
// New posting undoable actions, the built-in Apply's three titles, typeahead by prefix, and
// the question before a built-in default changes.

#include "windows/secondary/AttributeBrowserFixture.h"

#include "app/LarchPrefs.h"
#include "app/Prefs.h"
#include "platform/EPane.h"
#include "toolbox/framework/LControl.h"
#include "windows/secondary/AttributeEditor.h"

namespace {

using Names = std::vector<std::string>;

void Click(EPane& panel, long id) {
    // An id with no control is passed over, so a missing button shows up as a failed expectation
    // in the test and not as a crash here.
    if (LControl* control = panel.GetControl(id))
        control->SimulateHotSpotClick();
}

TEST_F(AttributeBrowserTest, TheUserPanelListsVisibleUserAttributesAndItsFieldsFollowTheRow) {
    Attribute* pages = Define(larch, "Pages", Attribute::kNumberType);
    pages->SetDefault(std::string("12"));
    pages->BeSequential(true);
    // Hidden before the browser opens, so it never gets a row.
    Define(larch, "Secret")->Hide(true);
    Define(larch, "Mood");
    AttributeView* browser = Browser(doc);
    UserAttributePane& panel = *UserPanel(browser);
    CAttributeList& list = UserList(browser);
    // Pages was defined before Mood, yet Mood comes first: the list is ordered by name, not by
    // creation.
    EXPECT_EQ(Rows(list), (Names{"Mood", "Pages"}));
    EXPECT_FALSE(panel.GetControl(UserAttributePane::kApply)->IsEnabled());
    EXPECT_FALSE(panel.GetControl(UserAttributePane::kDelete)->IsEnabled());

    list.Select(pages);
    EXPECT_EQ(panel.GetSelectedAttribute(UserAttributePane::kList), pages);
    EXPECT_EQ(panel.GetUTF8EditText(UserAttributePane::kDefault), "12");
    // Item 3 of the type menu stands for the number type; the Apply test sets the same 3 and gets
    // kNumberType.
    EXPECT_EQ(panel.GetCtlValue(UserAttributePane::kType), 3);
    EXPECT_TRUE(panel.GetCheckbox(UserAttributePane::kSequential));
    EXPECT_TRUE(panel.GetControl(UserAttributePane::kApply)->IsEnabled());
    EXPECT_TRUE(panel.GetControl(UserAttributePane::kDelete)->IsEnabled());
    // Losing the selection must empty the fields as well as disable them, or the old default would
    // seem to belong to no row or to the next one.
    list.UnselectAllCells();
    EXPECT_EQ(panel.GetUTF8EditText(UserAttributePane::kDefault), "");
    EXPECT_FALSE(panel.GetControl(UserAttributePane::kApply)->IsEnabled());
    EXPECT_FALSE(panel.GetControl(UserAttributePane::kSequential)->IsEnabled());
}

TEST_F(AttributeBrowserTest, ApplyRetypesTheChosenUserAttributeAndMarksTheDocumentModified) {
    Attribute* count = Define(larch, "Count");
    AttributeView* browser = Browser(doc);
    UserAttributePane& panel = *UserPanel(browser);
    UserList(browser).Select(count);
    // Cleared after the definition and the selection, so the modified flag checked at the end can
    // only come from what follows.
    doc->SetModified(false);
    panel.SetCtlValue(UserAttributePane::kType, 3);
    panel.SetUTF8EditText(UserAttributePane::kDefault, "42");
    panel.SetCheckbox(UserAttributePane::kSequential, true);
    // One click carries all three fields, type, default and sequential flag, into the existing
    // attribute; `count` is the same object before and after.
    Click(panel, UserAttributePane::kApply);
    EXPECT_EQ(count->GetType(), Attribute::kNumberType);
    EXPECT_EQ(count->GetDefaultValueAsString(), "42");
    EXPECT_TRUE(count->IsSequential());
    EXPECT_TRUE(doc->IsModified());
    // The row is still chosen after Apply, so the user can go on editing the same attribute.
    EXPECT_EQ(Chosen(UserList(browser)), "Count");
}

TEST_F(AttributeBrowserTest, DeletePostsOneUndoableActionAndTheNextRebuildAfterUndoListsItAgain) {
    Attribute* mood = Define(larch, "Mood");
    Define(larch, "Pages");
    AttributeView* browser = Browser(doc);
    UserAttributePane& panel = *UserPanel(browser);
    // Counting starts after both definitions, so only what the panel posts is included.
    const auto posted = CountPosts(doc);
    UserList(browser).Select(mood);
    Click(panel, UserAttributePane::kDelete);
    EXPECT_EQ(*posted, 1);
    EXPECT_EQ(Find(larch, "Mood"), nullptr);
    // Going to another tab and back installs the user panel again, which rebuilds its list from
    // the document's attributes.
    browser->ShowPanel(2);
    browser->ShowPanel(1);
    EXPECT_EQ(Rows(UserList(browser)), (Names{"Pages"}));
    Undo(doc);
    // Undo brings the attribute back in the document; the list is read only after another round
    // trip through the tabs.
    browser->ShowPanel(2);
    browser->ShowPanel(1);
    EXPECT_EQ(Rows(UserList(browser)), (Names{"Mood", "Pages"}));
    // Nothing chosen, nothing deleted.
    UserList(browser).UnselectAllCells();
    // Called directly because the Delete button is disabled when no row is chosen. The count
    // staying at 1 also shows that the Undo above was not counted as a post.
    panel.DeleteAttribute();
    EXPECT_EQ(*posted, 1);
}

TEST_F(AttributeBrowserTest, NewOpensTheDialogWhoseAttributeIsListedAfterATabChange) {
    AttributeView* browser = Browser(doc);
    // Both answers are queued before the click, since the dialog runs inside it and must find them
    // waiting: the first types the name, the second presses OK.
    Queue(Answer().Type(AttributeEditor::kName, "Mood"));
    Queue(Answer::PressOK());
    Click(*UserPanel(browser), UserAttributePane::kNew);
    ASSERT_NE(Find(larch, "Mood"), nullptr);
    EXPECT_TRUE(Find(larch, "Mood")->IsUserAttribute());
    browser->ShowPanel(2);
    browser->ShowPanel(1);
    EXPECT_EQ(Rows(UserList(browser)), (Names{"Mood"}));
}

// The built-in list's first row of an attribute the test passes.
const Attribute* FirstBuiltIn(const CAttributeList& list, bool (*test)(const Attribute&)) {
    // Rows run from 1 to CountRows inclusive. Categories are skipped whatever the test says, so a
    // caller gets a leaf, or null when none fits.
    for (UInt32 row = 1; row <= list.CountRows(); ++row)
        if (const Attribute* a = list.GetAttribute(STableCell(row, 1));
            !a->HasChildren() && test(*a))
            return a;
    return nullptr;
}

TEST_F(AttributeBrowserTest, TheBuiltInApplyIsTitledByWhetherTheDefaultMayChange) {
    AttributeView* browser = Browser(doc);
    // Must come before SystemPanel and SystemList, because the panel does not exist until its tab
    // has been shown.
    browser->ShowPanel(2);
    SystemAttributePane& panel = *SystemPanel(browser);
    CAttributeList& list = SystemList(browser);
    EXPECT_FALSE(panel.GetControl(SystemAttributePane::kApply)->IsEnabled());
    // The three conditions do not overlap: a locked attribute is read only whether or not it is a
    // preference, and an editable one is split by the preference flag. Only "Change" leaves the
    // button and the default field enabled.
    const struct {
        const char* title;
        bool (*test)(const Attribute&);
        bool enabled;
    } cases[] = {
        {"Change", [](const Attribute& a) { return a.IsEditable() && !a.IsPreferenceAttribute(); },
         true},
        {"preference",
         [](const Attribute& a) { return a.IsEditable() && a.IsPreferenceAttribute(); }, false},
        {"read only", [](const Attribute& a) { return !a.IsEditable(); }, false},
    };
    for (const auto& c : cases) {
        const Attribute* a = FirstBuiltIn(list, c.test);
        // A condition that no built-in meets stops the test, so a title cannot go unchecked
        // unnoticed.
        ASSERT_NE(a, nullptr) << c.title;
        list.Select(a);
        const LControl* apply = panel.GetControl(SystemAttributePane::kApply);
        EXPECT_EQ(apply->GetDescriptor(), c.title);
        EXPECT_EQ(apply->IsEnabled(), c.enabled) << c.title;
        EXPECT_EQ(panel.GetPane(SystemAttributePane::kDefault)->IsEnabled(), c.enabled) << c.title;
        // The default is shown for all three kinds, also where the field is disabled and cannot be
        // edited.
        EXPECT_EQ(panel.GetUTF8EditText(SystemAttributePane::kDefault),
                  a->GetDefaultValueAsXML(larch))
            << c.title;
    }
}

TEST_F(AttributeBrowserTest, TypingSelectsTheFirstBuiltInWhoseNameStartsWithTheTextExactly) {
    AttributeView* browser = Browser(doc);
    browser->ShowPanel(2);
    CAttributeList& list = SystemList(browser);
    // The cases share one list and run in order, each starting from the row the last one left.
    // "Zzq" begins no name, so Width stays chosen; "HeightAndMore" is longer than the name Height
    // and so is no prefix of it, and Height stays from the case before.
    const struct {
        const char* typed;
        std::string chosen;
    } cases[] = {{"Widt", "Width"},
                 {"widt", "Width"},
                 {"Zzq", "Width"},
                 {"Heigh", "Height"},
                 {"HeightAndMore", "Height"}};
    for (const auto& c : cases) {
        // Without this the letters would run on from the last case, and "Widt" followed by "widt"
        // would be looked up as one text.
        browser->ClearTypeahead();
        for (const char* k = c.typed; *k; ++k)
            Key(*browser, *k);
        browser->DoTypeahead();
        EXPECT_EQ(Chosen(list), c.chosen) << c.typed;
    }
}

TEST_F(AttributeBrowserTest, ABuiltInDefaultChangesOnlyWhenTheUserAgrees) {
    // release gives up the unique_ptr's hold on the preferences as they become the global ones.
    // The last line of the test takes them out again, so they do not reach the tests that follow.
    Prefs::SetGlobalPrefs(LarchPrefs::Create(nullptr).release());
    Prefs* prefs = larch->GetPreferences();
    ASSERT_NE(prefs, nullptr);
    // Turns on the question that the queued answers below reply to.
    prefs->mWarnEditingDefault = 1;
    AttributeView* browser = Browser(doc);
    browser->ShowPanel(2);
    SystemAttributePane& panel = *SystemPanel(browser);
    // Limited to string attributes, because the text typed below would not suit a number or a
    // colour.
    const Attribute* a = FirstBuiltIn(SystemList(browser), [](const Attribute& x) {
        return x.IsEditable() && !x.IsPreferenceAttribute() &&
               x.GetType() == Attribute::kStringType;
    });
    ASSERT_NE(a, nullptr);
    // Kept as a copy of the text, to compare with after the cancelled change.
    const std::string before = a->GetDefaultValueAsXML(larch);
    SystemList(browser).Select(a);
    doc->SetModified(false);
    panel.SetUTF8EditText(SystemAttributePane::kDefault, "Łódź → 東京");
    // As with any dialog here, the answer is queued before the click that opens it.
    Queue(Answer::PressCancel());
    Click(panel, SystemAttributePane::kApply);
    EXPECT_EQ(a->GetDefaultValueAsXML(larch), before);
    EXPECT_FALSE(doc->IsModified());

    // The field is filled again so the second try does not depend on what Cancel left in it.
    panel.SetUTF8EditText(SystemAttributePane::kDefault, "Łódź → 東京");
    Queue(Answer::PressOK());
    Click(panel, SystemAttributePane::kApply);
    EXPECT_EQ(a->GetDefaultValueAsXML(larch), "Łódź → 東京");
    EXPECT_TRUE(doc->IsModified());
    // The rebuild that followed keeps the row and shows the new default.
    EXPECT_EQ(SystemList(browser).ChosenAttribute(), a);
    EXPECT_EQ(panel.GetUTF8EditText(SystemAttributePane::kDefault), "Łódź → 東京");
    // One question for each of the two Apply clicks, the cancelled one and the accepted one.
    EXPECT_EQ(display().Shown().size(), 2u);
    Prefs::SetGlobalPrefs(nullptr);
}

} // namespace
