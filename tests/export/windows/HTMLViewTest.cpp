// The HTML view of a note: the page its template makes, coloured by element kind; the export
// settings on four panels, written into the note directly; the template and folder choices;
// exporting and previewing the page.

#include "ExportWindowFixture.h"
#include "document/CMultipleUndoer.h"
#include "export/ExportFolder.h"
#include "model/AliasNode.h"
#include "support/FakeOpener.h"
#include "support/TextLinks.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LTabsControl.h"

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// The red, green and blue expected for text that the template itself holds, as against text that a
// ^...^ element writes.
constexpr UInt16 kGrey = 0x6000;

// The two notes are made while the fixture is constructed, so they exist before SetUp names one of
// them as a template. The view pointer is whatever Open last returned, and the helpers below use
// it unchecked: a test must open a window first and must not use the pointer after closing it.
struct HTMLViewTest : ExportWindowTest {
    CNode* page = Template("Page", "<p>^title^</p>");
    CNode* chapter = Make("Chapter");
    HTMLView* view = nullptr;

    // The template is set on the root and not on the chapter, so the pages expected below also
    // show that a note without a template of its own takes the one set above it.
    void SetUp() override {
        ExportWindowTest::SetUp();
        root->Set("HTMLExportTemplate", "/Page");
    }
    HTMLView* Open(Node* note) {
        view = OpenHTML(note);
        return view;
    }
    HTMLPane& Pane() const { return *view->GetSourcePane(); }
    void SwitchTab(SInt32 tab) { view->Get<LTabsControl>(ExportPreview::kTabs)->SetValue(tab); }
    void Click(PaneIDT control) { view->GetControl(control)->SimulateHotSpotClick(); }
    // Tests compare this count before and after a step; its absolute value means nothing to them.
    UInt32 Renders() const { return Pane().GetRefreshCount(); }
};

TEST_F(HTMLViewTest, ShowsThePageColouredByTheKindOfElementThatWroteIt) {
    // The included note has a template of its own, so "[Inc]" in the third case shows that an
    // include is rendered through the included note's template and not through the page's.
    Template("Plain", "[^title^]");
    Make("Inc")->Set("HTMLExportTemplate", "/Plain");
    chapter->SetText("Body");
    // Each run is a text with its red, green and blue. The paragraph tags around "Body" are
    // written by ^text^, so they share its blue and do not take the grey of the template's own
    // "<p>".
    const struct {
        const char* tmpl;
        std::vector<ColourRun> runs;
    } cases[] = {
        {"<p>^title^</p>",
         {{"<p>", kGrey, kGrey, kGrey}, {"Chapter", 0, 0, 0}, {"</p>", kGrey, kGrey, kGrey}}},
        {"^text^", {{"<p>Body</p>", 0, 0, 0xCCCC}}},
        {"^include(/Inc)^", {{"[Inc]", 0x3000, 0x6000, 0x9000}}},
        // Line feeds show as the pane's line breaks.
        {"a\nb", {{"a\rb", kGrey, kGrey, kGrey}}},
    };
    Open(chapter);
    EXPECT_EQ(view->WindowTitle(), "HTML: Chapter");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpl);
        page->SetText(c.tmpl);
        Click(HTMLView::kRefresh);
        EXPECT_EQ(Runs(Pane()), c.runs);
    }
}

TEST_F(HTMLViewTest, ATemplateThatCannotBeRenderedSaysWhyInThePane) {
    // The unclosed "[" is not a valid pattern, so the condition fails after "<p>" has already been
    // written. What came before the failure stays in the pane, with the message as a second run.
    page->SetText("<p>^if(^contains(abc,[)^)^yes^endif^");
    Open(chapter);
    const std::vector<ColourRun> runs = Runs(Pane());
    // Stops the test here when the count is wrong, because the lines below index both runs.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "<p>");
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the message and leaves its details open.
    EXPECT_EQ(runs[1].text.rfind("The page cannot be made", 0), 0u);
    EXPECT_EQ(runs[1].red, 0);
}

TEST_F(HTMLViewTest, ALinkToSeveralNotesIsPreviewedWithItsPageOfDestinationsMadeInMemory) {
    chapter->SetText("both here");
    // The range 0 to 4 covers "both". One anchor cannot lead to two notes, so the link is expected
    // to point to an extra page named after the chapter, Chapter_1.html.
    testsupport::LinkTextTo(larch, chapter, {Make("X"), Make("Y")}, 0, 4);
    page->SetText("^text^");
    Open(chapter);
    const std::string shown = Text(Pane());
    EXPECT_EQ(shown.find("cannot be made"), std::string::npos) << shown;
    EXPECT_NE(shown.find("<a href=\"Chapter_1.html\">both</a>"), std::string::npos) << shown;
}

TEST_F(HTMLViewTest, TheFileCheckBoxesWriteTheNoteAtOnceAndNothingElse) {
    // The page prints both attributes, so the pane's text proves that each click reached the note
    // and that the page was made again.
    page->SetText("^get(HTMLDontExport)^ ^get(HTMLQuoteHTML)^");
    Open(chapter);
    // Typed but not yet taken over: the clicks that follow must not carry this field into the
    // note, which is why the last check still finds "<b>".
    Type(*view, HTMLView::kBoldStart, "<strong>");
    // This box is the reverse of its attribute. It starts checked while HTMLDontExport is false,
    // and the click that clears it sets the attribute to true.
    EXPECT_TRUE(view->GetCheckbox(HTMLView::kExportThis));
    Click(HTMLView::kExportThis);
    Click(HTMLView::kQuoteHTML);
    EXPECT_TRUE(chapter->GetBoolean("HTMLDontExport"));
    EXPECT_TRUE(chapter->GetBoolean("HTMLQuoteHTML"));
    EXPECT_EQ(Text(Pane()), "true true");
    EXPECT_EQ(chapter->GetString("HTMLBoldStart"), "<b>");
}

TEST_F(HTMLViewTest, TypedFieldsGoIntoTheNoteOnATabSwitchAndOnClosing) {
    const struct {
        const char* what;
        std::function<void(HTMLView&)> leave;
    } ways[] = {
        {"tab switch", [](HTMLView& v) { v.Get<LTabsControl>(ExportPreview::kTabs)->SetValue(3); }},
        {"close", [](HTMLView& v) { v.DoClose(); }},
        {"user's close", [](HTMLView& v) { v.AttemptClose(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        // Each way of leaving must write the values itself. Without the removal, the second and
        // third rounds would pass on what the first one had stored.
        chapter->Remove("HTMLBoldStart");
        chapter->Remove("URL");
        Open(chapter);
        Type(*view, HTMLView::kBoldStart, "<strong>");
        Type(*view, HTMLView::kURL, "http://example.org/");
        way.leave(*view);
        EXPECT_EQ(chapter->GetString("HTMLBoldStart"), "<strong>");
        EXPECT_EQ(chapter->GetString("URL"), "http://example.org/");
        CloseAll();
    }
    // Written directly: nothing to undo.
    EXPECT_EQ(doc.Undoer()->ActionCount(), 0u);
}

TEST_F(HTMLViewTest, AFieldLeftAsItWasWritesNothingAndDoesNotRedraw) {
    // 419 characters in all, meant to be more than the field displays, so that writing the field
    // back unchanged would show up as a shortened URL.
    const std::string longURL = "http://example.org/" + std::string(400, 'a');
    chapter->Set("URL", longURL);
    Open(chapter);
    // Setting the URL has already modified the document, so the flag is cleared here to let the
    // later check speak for the tab switch alone.
    larch.SetModified(false);
    const UInt32 before = Renders();
    // "<b>" is the value the field already has, so the tab switch, which is when typed fields are
    // taken over, finds nothing that differs.
    Type(*view, HTMLView::kBoldStart, "<b>");
    SwitchTab(2);
    EXPECT_EQ(Renders(), before);
    EXPECT_FALSE(larch.IsModified());
    view->DoClose();
    view = nullptr;
    // A value longer than a field shows is not cut by being shown.
    EXPECT_EQ(chapter->GetString("URL"), longURL);
}

TEST_F(HTMLViewTest, ExportButtonsFollowWhetherTheParentsExportTheirChildren) {
    CNode* part = Make("Part");
    CNode* section = Make("Section", part);
    CNode* paragraph = Make("Paragraph", section);
    // The root's own setting does not count: a child of the root can be exported even when the
    // root is the closed note. Below that, one closed ancestor at any tested depth disables both
    // buttons.
    const struct {
        const char* what;
        Node* note;
        Node* closed; // "HTMLExportChildren" false
        bool enabled;
    } cases[] = {
        {"a child of the root whose root keeps its children", part, root, true},
        {"under a parent that keeps its children", section, part, false},
        {"under a grandparent that keeps its children", paragraph, part, false},
        {"under parents that export theirs", paragraph, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three notes are set in every round, which reopens the one the previous case closed;
        // a null closed note opens them all. The casts give the list a single element type.
        for (Node* n : {root, static_cast<Node*>(part), static_cast<Node*>(section)})
            n->SetBoolean("HTMLExportChildren", n != c.closed);
        Open(c.note);
        EXPECT_EQ(view->GetControl(HTMLView::kExport)->IsEnabled(), c.enabled);
        EXPECT_EQ(view->GetControl(HTMLView::kPreview)->IsEnabled(), c.enabled);
        CloseAll();
    }
}

TEST_F(HTMLViewTest, TheFolderButtonNamesTheExportFolderAndAnExportAsksForOneFirst) {
    Open(chapter);
    EXPECT_EQ(view->GetPane(HTMLView::kExportFolder)->GetUTF8Descriptor(), "--choose a folder--");
    const std::string site = place / "site";
    std::filesystem::create_directories(site);
    // The answer has to be queued before the click, since the export asks for its folder while the
    // click is being handled.
    toolbox::HeadlessDisplay::Get().QueueFileChoice(site);
    Click(HTMLView::kExport);
    EXPECT_EQ(view->GetPane(HTMLView::kExportFolder)->GetUTF8Descriptor(), "site");
    EXPECT_EQ(ReadFile(site + "/Chapter.html"), "<p>Chapter</p>");

    // Cancelled: nothing is written.
    std::filesystem::remove_all(site);
    // The chosen folder has just been deleted, so the export has to ask again. The cancelled
    // answer must leave the folder missing, not create it anew.
    toolbox::HeadlessDisplay::Get().QueueFileCancel();
    Click(HTMLView::kExport);
    EXPECT_FALSE(std::filesystem::exists(site));
}

TEST_F(HTMLViewTest, PreviewWritesThePageAndOpensIt) {
    const std::string site = place / "site";
    std::filesystem::create_directories(site);
    ExportFolder(&larch).Choose(); // nothing queued: cancelled
    toolbox::HeadlessDisplay::Get().QueueFileChoice(site);
    // With the folder settled beforehand, the preview click has no question to ask and goes
    // straight to writing the page.
    ASSERT_TRUE(ExportFolder(&larch).Choose());
    testsupport::StFakeOpener opener(place);
    Open(chapter);
    Click(HTMLView::kPreview);
    EXPECT_EQ(opener.Log(), site + "/Chapter.html\n");
}

TEST_F(HTMLViewTest, TemplatesChosenFromTheMenu) {
    const std::string own = place / "own.html";
    WriteFile(own, "own ^title^");
    Open(chapter);
    auto* popup = view->GetPopupButton(HTMLView::kTemplate);
    // Picks an entry by its text, counting from 1 as the menu does. A missing entry fails the test
    // but ends only this lambda, so the lines after the call still run.
    auto choose = [&](const std::string& item) {
        const LMenu* menu = popup->GetMenu();
        for (SInt16 i = 1; i <= menu->CountItems(); ++i)
            if (menu->GetItem(i)->text == item)
                return popup->SetValue(i);
        FAIL() << "no item " << item;
    };
    // A template note: its designator, not a file.
    choose("/Page");
    EXPECT_EQ(chapter->GetString("HTMLExportTemplate"), "/Page");

    // A built-in template cannot be edited from here.
    choose("standard.html");
    EXPECT_EQ(Text(Pane()), "standard Chapter");
    EXPECT_FALSE(view->GetControl(HTMLView::kEditTemplate)->IsEnabled());

    // A file of the user's: its full path, and it can be edited.
    toolbox::HeadlessDisplay::Get().QueueFileChoice(own);
    choose(HTMLView::kChooseTemplate);
    EXPECT_EQ(chapter->GetFile("HTMLExportTemplate").UnixPath(), own);
    EXPECT_EQ(Text(Pane()), "own Chapter");
    EXPECT_TRUE(view->GetControl(HTMLView::kEditTemplate)->IsEnabled());
    EXPECT_EQ(popup->GetUTF8Descriptor(), "own.html");

    // Cancelled: the note keeps its template.
    toolbox::HeadlessDisplay::Get().QueueFileCancel();
    choose(HTMLView::kChooseTemplate);
    EXPECT_EQ(chapter->GetFile("HTMLExportTemplate").UnixPath(), own);
}

TEST_F(HTMLViewTest, AnAliasShowsAndEditsItsOriginal) {
    AliasNode* alias = AliasNode::CreateFor(chapter, root, root->YoungestSon(), 0, 0, true);
    Open(alias);
    // The window resolves the alias when it opens, so everything typed afterwards belongs to the
    // chapter.
    EXPECT_EQ(view->Viewing(), chapter);
    EXPECT_EQ(view->WindowTitle(), "HTML: Chapter");
    Type(*view, HTMLView::kBoldStart + 2, "<em>"); // italic start
    // Cleared after the typing and just before the move, so that a modified document could only
    // come from GoTo. The typed "<em>" is still waiting in its field at that point and must
    // survive.
    larch.SetModified(false);
    // From the note to its own alias: nothing written back, the panels not filled again.
    view->GoTo(alias, 0, false);
    EXPECT_FALSE(larch.IsModified());
    EXPECT_EQ(view->GetUTF8EditText(HTMLView::kBoldStart + 2), "<em>");
}

} // namespace
