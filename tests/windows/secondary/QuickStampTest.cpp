// The quick stamp palette: the typed value reaching every selected note exactly as typed
// (or evaluated, when asked), the choice of category and attribute and where it is kept,
// the panes that show the selection's shared and fallback values, resetting to the default,
// the keys, and a close that arrives while a stamp runs.

#include "windows/secondary/QuickStampFixture.h"

#include "app/LarchPrefs.h"
#include "app/Prefs.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/PaneRegistry.h"
#include "windows/secondary/QuickStamp.h"

#include "foundation/SFile.h"
#include "support/TempFolder.h"

namespace {

// Sent to a document, this command opens its palette; sent again, it hides the open one, and then
// shows it.
constexpr CommandT kQuickStampCommand = 1506;

// Tests open a palette by the document's own command, choose a category and an attribute in its
// pop-ups, type a value and press its buttons, then read the notes. QuickStamp::sChoice, the last
// choice made, is static and shared by the palettes of all documents, so it is emptied before and
// after each test; otherwise one test's category would decide what the next one opens on.
struct QuickStampTest : QuickStampFixture {
    void SetUp() override {
        QuickStampFixture::SetUp();
        QuickStamp::sChoice = {};
        QuickStamp::Register();
    }
    void TearDown() override {
        QuickStamp::sChoice = {};
        QuickStampFixture::TearDown();
    }
    // Each call sends the command again, so a second call for the same document hides the palette
    // it returns. Tests that only need the palette keep the first pointer. The result is null if
    // the document has no such view.
    QuickStamp* Palette(LarchDoc* d) {
        d->ObeyCommand(kQuickStampCommand, nullptr);
        return dynamic_cast<QuickStamp*>(d->FindView(Views::kQuickStamp, nullptr));
    }
    static std::string ButtonTitle(QuickStamp& palette, PaneIDT id) {
        return palette.GetControl(id)->GetDescriptor();
    }
    // The order matters: choosing a category selects its first attribute, so the attribute has to
    // be chosen after it. The click on Apply comes last, when the value and the expression box are
    // set.
    static void Stamp(QuickStamp& palette, const std::string& category,
                      const std::string& attribute, const std::string& value, bool expression) {
        Choose(palette.GetCategoryMenu(), category);
        Choose(palette.GetAttributeMenu(), attribute);
        palette.SetUTF8EditText(QuickStamper::kValueField, value);
        palette.SetCheckbox(QuickStamper::kExpressionBox, expression);
        palette.GetControl(QuickStamper::kApplyButton)->SimulateHotSpotClick();
    }
};

TEST_F(QuickStampTest, TheTypedValueReachesEverySelectedNoteAsTyped) {
    Define(larch, "Score", Attribute::kNumberType);
    Define(larch, "Tags", Attribute::kSetType);
    Define(larch, "Memo");
    QuickStamp* palette = Palette(doc);
    ASSERT_NE(palette, nullptr);
    Select({alpha, beta});
    // With the box ticked, 2+3 becomes 5 in a number but stays as typed in a set. With it clear,
    // quotes, backslashes, semicolons and dollar signs are plain text. The stamp is written as an
    // action with the value in quotes, so both quotes and backslashes need escaping: if only
    // quotes were, the typed \' would become \\', whose quote ends the string early and lets the
    // rest run as a second assignment.
    const struct {
        const char* attribute;
        std::string typed;
        bool expression;
        std::string stored;
    } cases[] = {
        {"Memo", "red", false, "red"},
        {"Score", "2+3", true, "5"},
        {"Tags", "2+3", true, "2+3"},
        {"Memo", "2+3", false, "2+3"},
        {"Memo", "it's", false, "it's"},
        {"Memo", "C:\\", false, "C:\\"},
        {"Memo", "C:\\temp\\new", false, "C:\\temp\\new"},
        {"Memo", "a\\';Name='hacked", false, "a\\';Name='hacked"},
        {"Memo", "x;Name='hacked'", false, "x;Name='hacked'"},
        {"Memo", "costs $Name", false, "costs $Name"},
        {"Memo", "line\rbreak\ttab", false, "line\rbreak\ttab"},
        {"Memo", "\xC3\xA9", false, "\xC3\xA9"},
        {"Memo", "\xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x99\x82", false,
         "\xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x99\x82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Stamp(*palette, "User", c.attribute, c.typed, c.expression);
        for (Node* note : {alpha, beta})
            EXPECT_EQ(note->GetString(c.attribute), c.stored);
        // gamma is not selected, so it must not gain a value of its own.
        EXPECT_FALSE(gamma->HasImmediate(c.attribute));
        // A value that broke out of its quotes would have renamed the notes.
        EXPECT_EQ(alpha->Name(), "Alpha");
        EXPECT_EQ(beta->Name(), "Beta");
    }
    // A second stamper on the same palette shows the action text itself. In the escaped form, the
    // quote gains a backslash and the single backslash becomes two.
    QuickStamper stamper(*palette, QuickStamp::sChoice);
    palette->SetCheckbox(QuickStamper::kExpressionBox, false);
    EXPECT_EQ(stamper.StampText(larch, "Color", "red"), "Color='red'");
    EXPECT_EQ(palette->EscapeQuotes("it's \\"), "it\\'s \\\\");
}

// Choices count from 1. "User" wins if it is in the menu and holds an attribute; otherwise
// "General" is taken, and without that the first item. So Map and User with an empty "User" give
// 1, and Map and General give 2 even when "User" holds something, since the menu lacks it.
TEST_F(QuickStampTest, TheDefaultCategoryIsUserOnceItHoldsAttributes) {
    QuickStamp* palette = Palette(doc);
    const struct {
        std::vector<std::string> items;
        bool userHolds;
        int chosen;
    } cases[] = {
        {{"Map", "General", "User"}, false, 2},
        {{"Map", "User"}, false, 1},
        {{"Map", "General", "User"}, true, 3},
        {{"Map", "General"}, true, 2},
    };
    for (const auto& c : cases) {
        // Memo is defined once and stays defined, so the cases where "User" is empty must stand
        // before those where it is not.
        if (c.userHolds && Find(larch, "Memo") == nullptr)
            Define(larch, "Memo");
        LMenuController menu;
        for (const std::string& item : c.items)
            menu.AppendMenu(item);
        EXPECT_EQ(palette->DefaultAttributeChoice(SMenu::Create(&menu).get()), c.chosen)
            << c.items.size() << " items, user " << c.userHolds;
    }
}

TEST_F(QuickStampTest, TheStoredCategoryWinsThenThePopUpsThenTheRememberedOne) {
    Define(larch, "Memo");
    Prefs* prefs = doc->GetPreferences();
    // Nothing stored, nothing chosen yet: "User" holds an attribute.
    QuickStamp* palette = Palette(doc);
    EXPECT_EQ(Current(palette->GetCategoryMenu()), "User");
    EXPECT_EQ(Current(palette->GetAttributeMenu()), "Memo");

    // Choosing a category stores it and takes its first attribute, which is not stored.
    prefs->mCurrentAttribute = "kept";
    Choose(palette->GetCategoryMenu(), "General");
    EXPECT_EQ(prefs->mCurrentAttributeClass, "General");
    // "kept" was put there as a marker. It survives because the attribute that comes along with a
    // new category is remembered in sChoice but not written to the preferences; only one chosen
    // directly is, as "Modified" is below.
    EXPECT_EQ(prefs->mCurrentAttribute, "kept");
    EXPECT_EQ(QuickStamp::sChoice.category, "General");
    const std::string first = Current(palette->GetAttributeMenu());
    EXPECT_EQ(QuickStamp::sChoice.attribute, first);
    Choose(palette->GetAttributeMenu(), "Modified");
    EXPECT_EQ(prefs->mCurrentAttribute, "Modified");

    // The document's stored choice wins over the pop-ups' own.
    prefs->mCurrentAttributeClass = "User";
    prefs->mCurrentAttribute = "Memo";
    // The pop-ups stand at General and Modified here, so a change to User and Memo can only come
    // from the preferences.
    palette->Set();
    EXPECT_EQ(Current(palette->GetCategoryMenu()), "User");
    EXPECT_EQ(Current(palette->GetAttributeMenu()), "Memo");

    // Another document with nothing stored opens on the remembered category.
    LarchDoc* other = NewDocument();
    // The new document has no stored choice and its pop-ups have none yet, which leaves the
    // remembered one. It is set by hand so that the result does not hang on what the steps above
    // left in it.
    QuickStamp::sChoice = {"General", "Modified"};
    QuickStamp* second = Palette(other);
    ASSERT_NE(second, palette);
    EXPECT_EQ(Current(second->GetCategoryMenu()), "General");
    EXPECT_EQ(Current(second->GetAttributeMenu()), "Modified");
}

TEST_F(QuickStampTest, ThePanesShowTheSharedTheFallbackAndTheSelectedNotes) {
    prototype->Set("Color", "green");
    for (Node* note : {alpha, beta, gamma})
        note->SetPrototype(prototype, false);
    // The default is read from the attribute, so the test holds whatever colour that is.
    const std::string fallback = Find(larch, "Color")->GetDefaultValueAsString();
    QuickStamp* palette = Palette(doc);
    Choose(palette->GetCategoryMenu(), "Appearance");
    Choose(palette->GetAttributeMenu(), "Color");
    auto common = [&] { return palette->GetUTF8StaticText(QuickStamper::kCommonValue); };
    auto selection = [&] { return palette->GetUTF8StaticText(QuickStamp::kSelectionText); };

    EXPECT_EQ(common(), "");
    EXPECT_EQ(selection(), "");
    // With nothing selected there is nothing to stamp, so Apply is off.
    EXPECT_FALSE(palette->GetControl(QuickStamper::kApplyButton)->IsEnabled());

    Select({alpha, beta, gamma});
    EXPECT_EQ(ButtonTitle(*palette, QuickStamper::kDefaultButton), "inherited:green");
    EXPECT_EQ(common(), "green");
    EXPECT_EQ(selection(), "3 selected notes");
    EXPECT_TRUE(palette->GetControl(QuickStamper::kApplyButton)->IsEnabled());

    alpha->Set("Color", "red");
    Select({alpha, beta});
    EXPECT_EQ(ButtonTitle(*palette, QuickStamper::kDefaultButton), "use default:" + fallback);
    // alpha's own red and beta's inherited green differ, so there is no shared value to show.
    EXPECT_EQ(common(), "");

    Select({alpha});
    EXPECT_EQ(common(), "red");
    EXPECT_EQ(selection(), "Alpha");
    // An attribute the user may not change cannot be stamped.
    Choose(palette->GetCategoryMenu(), "General");
    Choose(palette->GetAttributeMenu(), "Created");
    // alpha is still selected, so it is the attribute that turns both buttons off.
    EXPECT_FALSE(palette->GetControl(QuickStamper::kApplyButton)->IsEnabled());
    EXPECT_FALSE(palette->GetControl(QuickStamper::kDefaultButton)->IsEnabled());
}

TEST_F(QuickStampTest, AHiddenPaletteFillsItsPanesOnlyOnceShownAgain) {
    alpha->Set("Color", "green");
    QuickStamp* palette = Palette(doc);
    Choose(palette->GetCategoryMenu(), "Appearance");
    Choose(palette->GetAttributeMenu(), "Color");
    auto common = [&] { return palette->GetUTF8StaticText(QuickStamper::kCommonValue); };
    auto selection = [&] { return palette->GetUTF8StaticText(QuickStamp::kSelectionText); };
    Select({alpha});
    EXPECT_EQ(common(), "green");
    palette->Hide();
    // Both the selection and its colours change while the palette is hidden. Had it followed them,
    // the panes would read "red" and "2 selected notes"; the old "green" and "Alpha" show that it
    // did not. Show has to bring them up to date by itself.
    Select({alpha, beta});
    alpha->Set("Color", "red");
    beta->Set("Color", "red");
    // Nothing shown: the selection is not walked while hidden.
    EXPECT_EQ(common(), "green");
    EXPECT_EQ(selection(), "Alpha");
    EXPECT_EQ(Current(palette->GetAttributeMenu()), "Color");
    palette->Show();
    EXPECT_EQ(common(), "red");
    EXPECT_EQ(selection(), "2 selected notes");
    EXPECT_TRUE(palette->GetControl(QuickStamper::kApplyButton)->IsEnabled());
}

TEST_F(QuickStampTest, UseDefaultIsOneUndoableStepAndReturnApplies) {
    alpha->Set("Color", "red");
    beta->Set("Color", "blue");
    QuickStamp* palette = Palette(doc);
    Choose(palette->GetCategoryMenu(), "Appearance");
    Choose(palette->GetAttributeMenu(), "Color");
    // Counting starts after the pop-ups are set, so only what the buttons and keys post is
    // counted.
    const auto posts = CountPosts(doc);
    palette->GetControl(QuickStamper::kDefaultButton)->SimulateHotSpotClick();
    // With no note selected, the button posts no action, so there is no empty step to undo.
    EXPECT_EQ(*posts, 0);

    Select({alpha, beta});
    palette->GetControl(QuickStamper::kDefaultButton)->SimulateHotSpotClick();
    // Two notes are reset by one posted action, which is why the single Undo below brings back
    // both colours.
    EXPECT_EQ(*posts, 1);
    EXPECT_FALSE(alpha->HasImmediate("Color"));
    EXPECT_FALSE(beta->HasImmediate("Color"));
    Undo(doc);
    EXPECT_EQ(alpha->GetString("Color"), "red");
    EXPECT_EQ(beta->GetString("Color"), "blue");

    palette->SetUTF8EditText(QuickStamper::kValueField, "yellow");
    // An ordinary key must not stamp: alpha keeps red although "yellow" already stands in the
    // field.
    Key(*palette, 'x');
    EXPECT_EQ(alpha->GetString("Color"), "red");
    // 13 is the character code of Return, which does the same as a press on Apply.
    Key(*palette, 13);
    EXPECT_EQ(alpha->GetString("Color"), "yellow");
    EXPECT_EQ(beta->GetString("Color"), "yellow");
    // A stamp is no undoable step.
    EXPECT_EQ(*posts, 1);
}

// A palette whose document's events, handled between notes, close it.
struct ClosingPalette : QuickStamp {
    using QuickStamp::QuickStamp;
    // Picks the kind of close asked for: AttemptClose when true, DoClose when false.
    bool attempt = false;
    int handled = 0;
    void ProcessEvents() override {
        // Only the second call closes. The count goes on past 2, so later calls do not ask for a
        // close again.
        if (++handled == 2) {
            if (attempt)
                AttemptClose();
            else
                DoClose();
        }
    }
};

// Both kinds of close are tried. In each, all three notes must get the value, the last one too,
// and only then may the palette be gone from the document.
TEST_F(QuickStampTest, ACloseAskedForWhileAStampRunsWaitsForItsEnd) {
    for (const bool attempt : {false, true}) {
        SCOPED_TRACE(attempt);
        // The command builds its window through this registry, so replacing the maker for the
        // class makes Palette return a ClosingPalette. Its flag is set before the window is handed
        // over.
        toolbox::PaneRegistry::Get().RegisterWindow(
            QuickStamp::class_ID, [attempt](const toolbox::WindowResource& r, LCommander* c) {
                auto palette = std::make_unique<ClosingPalette>(r, c);
                palette->attempt = attempt;
                return palette;
            });
        auto* palette = dynamic_cast<ClosingPalette*>(Palette(doc));
        ASSERT_NE(palette, nullptr);
        Choose(palette->GetCategoryMenu(), "Appearance");
        Choose(palette->GetAttributeMenu(), "Color");
        Select({alpha, beta, gamma});
        // Each pass stamps a different colour, so the second cannot succeed on what the first left
        // in the notes.
        const std::string value = attempt ? "navy" : "teal";
        palette->SetUTF8EditText(QuickStamper::kValueField, value);
        // The palette has closed by the time this click returns. The checks below therefore ask
        // the notes and the document, and do not use the palette pointer again.
        palette->GetControl(QuickStamper::kApplyButton)->SimulateHotSpotClick();
        for (Node* note : {alpha, beta, gamma})
            EXPECT_EQ(note->GetString("Color"), value);
        EXPECT_EQ(doc->FindView(Views::kQuickStamp, nullptr), nullptr);
    }
    // The registry is shared and outlasts this test, so the plain palette is registered again in
    // place of the closing one.
    toolbox::PaneRegistry::Get().RegisterWindow(
        QuickStamp::class_ID, [](const toolbox::WindowResource& r, LCommander* c) {
            return std::make_unique<QuickStamp>(r, c);
        });
}

TEST_F(QuickStampTest, TheWindowMenuItemShowsAndHidesTheFrontDocumentsPalette) {
    bool enabled = false, usesMark = false;
    UInt16 mark = 0;
    std::string name;
    // The status is asked before any palette exists: the item must be enabled for the first
    // opening too.
    doc->FindCommandStatus(kQuickStampCommand, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    QuickStamp* palette = Palette(doc);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->WindowTitle(), "Quick Stamp");
    EXPECT_EQ(palette->GetHypertext(), larch);
    EXPECT_TRUE(palette->IsVisible());
    // Each call sends the command once more, so the same palette is first hidden, then shown. The
    // equal pointers show that it is kept, not built anew.
    EXPECT_EQ(Palette(doc), palette);
    EXPECT_FALSE(palette->IsVisible());
    EXPECT_EQ(Palette(doc), palette);
    EXPECT_TRUE(palette->IsVisible());
}

TEST_F(QuickStampTest, TheDocumentKeepsItsChoiceAcrossSavingAndOpening) {
    // The application's own preferences, which carry the quick stamp's keys.
    struct StApplicationPrefs {
        // The global preferences take over the released object, and the destructor clears them
        // again, even when a failed assertion leaves the test early.
        StApplicationPrefs() { Prefs::SetGlobalPrefs(LarchPrefs::Create(nullptr).release()); }
        ~StApplicationPrefs() { Prefs::SetGlobalPrefs(nullptr); }
    } application;
    LarchDoc* saved = NewDocument();
    QuickStamp* palette = Palette(saved);
    Choose(palette->GetCategoryMenu(), "Appearance");
    Choose(palette->GetAttributeMenu(), "Color");
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/Stamped.wisp";
    // The queued path answers the file dialog that SaveAs brings up, since spec is passed in
    // unset.
    display().QueueFileChoice(path);
    FSSpec spec;
    ASSERT_TRUE(saved->SaveAs(spec, false));

    // The remembered choice is emptied so that the reopened document can take its category and
    // attribute only from the saved file.
    QuickStamp::sChoice = {};
    SFile file(FSSpec::FromPath(path));
    LarchDoc* reopened = LarchDoc::Create(nullptr, file, false);
    ASSERT_NE(reopened, nullptr);
    docs.push_back(reopened);
    EXPECT_EQ(reopened->GetPreferences()->mCurrentAttributeClass, "Appearance");
    EXPECT_EQ(reopened->GetPreferences()->mCurrentAttribute, "Color");
    QuickStamp* again = Palette(reopened);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Current(again->GetCategoryMenu()), "Appearance");
    EXPECT_EQ(Current(again->GetAttributeMenu()), "Color");
}

} // namespace
