// The template pop-up: a first entry, the document's template notes, the files beside the
// document's template and the application's own, in sections; and the name on its button.

#include "export/windows/TemplateMenu.h"
#include "ExportWindowFixture.h"
#include "export/STemplateFile.h"
#include "platform/EPane.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LPopupButton.h"

namespace {

using testsupport::WriteFile;

// The id under which the builder finds the pop-up in the pane tree; one more than this matches no
// pane.
constexpr long kPopup = 9;

// The order of the members matters: the owner and the pop-up are built from the panes declared
// above them. The pane tree owns the pop-up, and the pointer here merely borrows it.
struct TemplateMenuTest : ExportWindowTest {
    LView panes{1, Rect{0, 0, 100, 300}};
    EPane owner{&panes};
    LPopupButton* popup = static_cast<LPopupButton*>(
        panes.AddSubPane(std::make_unique<LPopupButton>(kPopup, Rect{0, 0, 20, 200}, 0, 0)));
    CNode* note = Make("Chapter");
    std::string own = place / "own";

    // Two files go beside the document's template and one into the application's folder, which
    // also holds standard.html. The tests tell the sections apart by these names.
    TemplateMenuTest() {
        std::filesystem::create_directories(own);
        WriteFile(own + "/page.html", "page ^title^");
        WriteFile(own + "/wide.html", "wide");
        WriteFile(macos + "/templates/html/other.html", "other");
    }

    // The items as they read, "-" for a separator and "(x)" for a disabled x, "*" after the
    // current one.
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        const LMenu* menu = popup->GetMenu();
        for (SInt16 i = 1; i <= menu->CountItems(); ++i) {
            const LMenu::Item* item = menu->GetItem(i);
            // The separator is tested first, so that it reads "-" whether or not it is enabled.
            std::string text = item->text == "-" ? "-"
                               : item->enabled   ? item->text
                                                 : "(" + item->text + ")";
            if (i == popup->GetCurrentMenuItem())
                text += "*";
            items.push_back(text);
        }
        return items;
    }
    // Must be called before Build, which looks the document's template up at that moment to decide
    // which folder to list.
    void UseDocumentTemplate(const std::string& path) {
        prefs->mExportTemplatePath = SFile(FSSpec::FromPath(path)).FullPath();
    }
    // The menu an HTML window builds for the note.
    std::unique_ptr<TemplateMenu> Build(Node* forNote) {
        // The document's files are added before the built-in ones, and that order decides both the
        // sections and which of two equal names stays enabled. Some tests drop the result at once
        // and still read the items, so the pop-up's contents outlive the builder.
        auto menu = std::make_unique<TemplateMenu>(forNote, &owner, kPopup, "HTMLExportTemplate",
                                                   "Choose...");
        SFile current = STemplateFile::HTMLTemplate(&larch);
        menu->AddTemplateFiles(current);
        SFile standard = SFile::StandardHTMLTemplateFolder();
        menu->AddBuiltInTemplates(standard);
        return menu;
    }
};

TEST_F(TemplateMenuTest, WithoutTemplateNotesThereIsNoSectionForThem) {
    UseDocumentTemplate(own + "/page.html");
    Build(note);
    // The note's template is the document's until it has one of its own.
    EXPECT_EQ(Items(), (std::vector<std::string>{"Choose...", "-", "page.html*", "wide.html", "-",
                                                 "other.html", "standard.html"}));
}

TEST_F(TemplateMenuTest, ListsTemplateNotesByPathAndTheNotesChoiceIsCurrent) {
    Template("Pages", "");
    // A note named "/" checks that paths are joined without special treatment: it is listed as
    // "//", and its child as "///Inner".
    CNode* slash = Template("/", "");
    Template("Inner", "")->DoMoveToInternal(slash, nullptr, 0, 0);
    note->Set("HTMLExportTemplate", "/Pages");
    UseDocumentTemplate(own + "/page.html");
    auto menu = Build(note);
    const std::vector<std::string> items = Items();
    // Guards the range of six taken from the front. The file sections that follow are left to the
    // other tests.
    ASSERT_GE(items.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 6),
              (std::vector<std::string>{"Choose...", "-", "/Pages*", "//", "///Inner", "-"}));
    EXPECT_TRUE(menu->TemplateNoteExists());
}

TEST_F(TemplateMenuTest, TheStandardFolderIsListedOnceWithNoSeparatorAfterIt) {
    // The document's template now lies in the application's own folder, so both file sections
    // would list the same files; the second is dropped together with its separator.
    UseDocumentTemplate(macos + "/templates/html/standard.html");
    note->Set("HTMLExportTemplate",
              SFile(FSSpec::FromPath(macos + "/templates/html/other.html")).FullPath());
    Build(note);
    EXPECT_EQ(Items(),
              (std::vector<std::string>{"Choose...", "-", "other.html*", "standard.html"}));
}

TEST_F(TemplateMenuTest, ANameTakenTwiceIsAddedDisabled) {
    // The user's file is listed first and keeps the name. The built-in one of the same name still
    // appears, but disabled.
    WriteFile(own + "/standard.html", "mine");
    UseDocumentTemplate(own + "/page.html");
    Build(note);
    EXPECT_EQ(Items(),
              (std::vector<std::string>{"Choose...", "-", "page.html*", "standard.html",
                                        "wide.html", "-", "other.html", "(standard.html)"}));
}

TEST_F(TemplateMenuTest, TheButtonShowsTheChoiceOrTheFirstEntry) {
    Template("Pages", "");
    UseDocumentTemplate(own + "/page.html");
    // A template note, a file beside the document's template, a built-in file, and a name found
    // nowhere, which falls back to the first entry.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"/Pages", "/Pages"},
        {"wide.html", "wide.html"},
        {"standard.html", "standard.html"},
        {"nothing.html", "Choose..."},
    };
    auto menu = Build(note);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Disabled anew in every round, so the last check shows that Finish itself enables the
        // button.
        popup->Disable();
        menu->Finish(c.name);
        EXPECT_EQ(popup->GetUTF8Descriptor(), c.shown);
        EXPECT_TRUE(popup->IsEnabled());
    }
}

TEST_F(TemplateMenuTest, WithoutThePopUpNothingIsBuilt) {
    // No pane has this id. The builder must then make no menu, accept Finish without effect and
    // leave the existing pop-up empty.
    TemplateMenu menu(note, &owner, kPopup + 1, "HTMLExportTemplate", "Choose...");
    menu.Finish("anything");
    EXPECT_EQ(menu.GetMenu(), nullptr);
    EXPECT_EQ(popup->GetMenu()->CountItems(), 0);
}

} // namespace
