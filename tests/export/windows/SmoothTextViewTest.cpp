// The rendered text of a note: the scope the radio buttons choose, rendered through the text
// template; the template choices; when it renders again; the same scope exported to a file.

#include "ExportWindowFixture.h"
#include "export/TextExporter.h"
#include "model/AliasNode.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "support/FakeOpener.h"
#include "toolbox/framework/LPopupButton.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// The expected texts depend on this tree: Intro lies inside Book, and Other follows Book at the
// top level. Rendering Book therefore covers Intro but leaves Other out.
struct SmoothTextViewTest : ExportWindowTest {
    CNode* book = Make("Book");
    CNode* intro = Make("Intro", book);
    CNode* other = Make("Other");
    SmoothTextView* view = nullptr;

    SmoothTextView* Open(Node* note) {
        view = OpenText(note);
        return view;
    }
    HTMLPane& Pane() const { return *view->GetSourcePane(); }
    void Choose(PaneIDT radio) { view->GetControl(radio)->SimulateHotSpotClick(); }
    UInt32 Renders() const { return Pane().GetRefreshCount(); }
    // Chooses an entry by its text, because its position depends on which templates or paths
    // exist. When no entry matches, the failure ends this helper but not the test that called it.
    void ChooseItem(PaneIDT id, const std::string& text) {
        auto* popup = view->GetPopupButton(id);
        const LMenu* menu = popup->GetMenu();
        for (SInt16 i = 1; i <= menu->CountItems(); ++i)
            if (menu->GetItem(i)->text == text)
                return popup->SetValue(i);
        FAIL() << "no item " << text;
    }
};

TEST_F(SmoothTextViewTest, TheScopeButtonNamesTheNoteUnlessItsNameIsLong) {
    // The limit lies between 15 and 16 characters: "fifteen letters" is still named, "sixteen
    // letters!" gives way to the general wording. The last name takes 17 bytes and would be
    // refused if bytes were counted.
    const struct {
        const char* name;
        const char* title;
    } cases[] = {
        {"Chapte", "Chapte and contents"},
        {"fifteen letters", "fifteen letters and contents"},
        {"sixteen letters!", "Selected note and contents"},
        // Characters are counted, not bytes.
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8",
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8 and contents"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Make(c.name));
        EXPECT_EQ(view->GetPane(SmoothTextView::kThisNote)->GetUTF8Descriptor(), c.title);
        CloseAll();
    }
}

TEST_F(SmoothTextViewTest, RendersTheChosenScopeThroughTheTextTemplate) {
    book->Select();
    // The alias becomes the last child of the root, and its window shows the original with the
    // original's contents.
    AliasNode* alias = AliasNode::CreateFor(book, root, root->YoungestSon(), 0, 0, true);
    Open(alias);
    EXPECT_EQ(view->WindowTitle(), "Text: Book");
    EXPECT_EQ(Text(Pane()), "Book\nIntro\n");
    // One black run for the whole text: unlike the HTML view, this one does not colour what
    // different elements wrote.
    EXPECT_EQ(Runs(Pane()), (std::vector<ColourRun>{{"Book\nIntro\n", 0, 0, 0}}));
    Choose(SmoothTextView::kWholeDocument);
    // The second "Book" is the alias at the end of the outline. It adds its own line but does not
    // bring Intro in again.
    EXPECT_EQ(Text(Pane()), "Book\nIntro\nOther\nBook\n");
    EXPECT_FALSE(view->GetControl(SmoothTextView::kThisNote)->GetValue());
    intro->Select();
    Choose(SmoothTextView::kSelectedNotes);
    EXPECT_EQ(Text(Pane()), "Intro\n");
}

TEST_F(SmoothTextViewTest, RendersAgainOnlyForChangesThatConcernWhatItShows) {
    // Two link types give the path menu two entries, so that moving it to the second one below is
    // a real change.
    for (const char* type : {"after", "before"}) {
        LinkRecord r;
        r.mSource = book;
        r.mDest = other;
        r.mName = type;
        larch.CreateLink(r);
    }
    Open(book);
    ASSERT_EQ(view->GetPopupButton(SmoothTextView::kPathMenu)->GetMenu()->CountItems(), 2);
    // The cases run in order in one open window that shows Book, so the notes' texts and the
    // selection carry over from one case to the next.
    const struct {
        const char* what;
        std::function<void()> change;
        bool renders;
    } cases[] = {
        {"text of a rendered note", [&] { intro->SetText("now"); }, true},
        {"text of a note outside", [&] { other->SetText("now"); }, false},
        {"the selection, showing this note", [&] { other->Select(); }, false},
        {"the path pop-up, showing this note",
         [&] { view->GetPopupButton(SmoothTextView::kPathMenu)->SetValue(2); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UInt32 before = Renders();
        c.change();
        // Checks whether the pane was drawn again, not how often, so a change that draws more than
        // once still passes.
        EXPECT_EQ(Renders() != before, c.renders);
    }
    Choose(SmoothTextView::kSelectedNotes);
    // Counted after the radio button's own redraw, so the difference below comes from the
    // selection. The same kind of change was ignored while the window showed its note.
    UInt32 before = Renders();
    intro->Select();
    EXPECT_NE(Renders(), before);
    EXPECT_EQ(Text(Pane()), "Intro\n");
}

TEST_F(SmoothTextViewTest, ThePathPopUpRendersAgainOnlyAlongAPath) {
    LinkRecord r;
    r.mSource = book;
    r.mDest = other;
    r.mName = "next";
    larch.CreateLink(r);
    Open(book);
    auto* paths = view->GetPopupButton(SmoothTextView::kPathMenu);
    EXPECT_FALSE(paths->IsEnabled());
    Choose(SmoothTextView::kAlongPath);
    EXPECT_TRUE(paths->IsEnabled());
    ASSERT_GE(paths->GetMenu()->CountItems(), 1);
    ChooseItem(SmoothTextView::kPathMenu, "next");
    // The path leads from Book along "next" to Other. Intro is left out: it is Book's child, but
    // no link of that type leads to it.
    EXPECT_EQ(Text(Pane()), "Book\nOther\n");
}

TEST_F(SmoothTextViewTest, AMenuChoiceChangesTheDocumentsTemplateAndAFileChangesTheNotesToo) {
    // Written into the application's own template folder, which is why it can be chosen by name
    // and why the edit button stays disabled afterwards.
    WriteFile(macos + "/templates/text/brief", "- ^title^\n");
    Open(book);
    ChooseItem(SmoothTextView::kTemplate, "brief");
    EXPECT_FALSE(book->HasImmediate("TextExportTemplate"));
    EXPECT_EQ(SFile(prefs->GetExportTextTemplateFilePath()).Name(), "brief");
    EXPECT_EQ(Text(Pane()), "- Book\n- Intro\n");
    EXPECT_FALSE(view->GetControl(SmoothTextView::kEditTemplate)->IsEnabled());

    const std::string mine = place / "mine";
    WriteFile(mine, "* ^title^\n");
    // A file picked through the dialog is stored in two places, the note and the document's
    // setting, while the menu choice above left the note without a value of its own.
    toolbox::HeadlessDisplay::Get().QueueFileChoice(mine);
    ChooseItem(SmoothTextView::kTemplate, SmoothTextView::kChooseTemplate);
    EXPECT_EQ(SFile(book->GetString("TextExportTemplate")).UnixPath(), mine);
    EXPECT_EQ(SFile(prefs->GetExportTextTemplateFilePath()).UnixPath(), mine);
    EXPECT_EQ(Text(Pane()), "* Book\n* Intro\n");
}

TEST_F(SmoothTextViewTest, TheExportButtonWritesTheScopeTheWindowShows) {
    intro->SetText("Intro's text.");
    Open(book);
    const std::string out = place / "out.txt";
    toolbox::HeadlessDisplay::Get().QueueFileChoice(out);
    view->GetControl(SmoothTextView::kExport)->SimulateHotSpotClick();
    EXPECT_EQ(ReadFile(out), Text(Pane()));

    toolbox::HeadlessDisplay::Get().QueueFileCancel();
    // The file from the first export has to go, or its presence would hide whether the cancelled
    // export wrote anything.
    std::filesystem::remove(out);
    view->GetControl(SmoothTextView::kExport)->SimulateHotSpotClick();
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace

namespace {

TEST_F(SmoothTextViewTest, AWindowGivenToTheExporterHearsWhereEachNotesTextBegins) {
    Open(book);
    TextExporter exporter(&larch);
    exporter.SetMode(1, "");
    // Opening the window has already rendered the note. Emptying the pane makes sure that the text
    // checked below was put there by this exporter.
    Pane().Clear();
    std::ostringstream out;
    exporter.DoExport(out, book, view);
    EXPECT_EQ(Text(Pane()), "Book\nIntro\n");
    // Offsets count from the start of the output: "Book" and its line break take 5 characters, so
    // Intro begins at 5.
    EXPECT_EQ(view->TextStarts(), (std::map<const Node*, long>{{book, 0}, {intro, 5}}));
}

TEST_F(SmoothTextViewTest, EditTemplateOpensTheNotesTemplateFileWhenItIsTheUsers) {
    const std::string mine = place / "mine";
    WriteFile(mine, "^title^\n");
    // Set before the window opens, so that the window finds a file outside the application's
    // folder as its template and enables the button.
    prefs->SetExportTextTemplate(SFile(FSSpec::FromPath(mine)).FullPath());
    testsupport::StFakeOpener opener(place);
    Open(book);
    ASSERT_TRUE(view->GetControl(SmoothTextView::kEditTemplate)->IsEnabled());
    view->GetControl(SmoothTextView::kEditTemplate)->SimulateHotSpotClick();
    EXPECT_EQ(opener.Log(), mine + "\n");
}

} // namespace
