// The paths window: a path for each link type, untyped links first; the notes on the chosen
// path; renaming a path (to a label, a new type, to and from "prototype"); which changes
// reach the window; the rename button in a read-only document; names beyond Latin letters.

#include "windows/secondary/ListWindowsFixture.h"

#include "document/LinkTypes.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LTextColumn.h"
#include "windows/secondary/PathView.h"

#include <string>
#include <vector>

namespace {

using Listing = std::vector<std::string>;

// Four notes and four links give each test three paths: "next" runs a to b to c, "see also" joins
// a to d, and one untyped link joins c to d. A link's name is its type, so the tests change paths
// by naming links and read the result back through the window's two lists and its rename field.
// Open comes before Choose, Rename and PathRows, which work on the window it keeps in paths.
struct PathTest : ListWindowsTest {
    PathView* paths = nullptr;
    CNode* a = nullptr;
    CNode* b = nullptr;
    CNode* c = nullptr;
    CNode* d = nullptr;
    Link* ab = nullptr;
    Link* bc = nullptr;
    Link* cd = nullptr;
    Link* ad = nullptr;

    void SetUp() override {
        ListWindowsTest::SetUp();
        PathView::RegisterClass();
        a = Note("a");
        b = Note("b");
        c = Note("c");
        d = Note("d");
        ab = Typed(a, b, "next");
        bc = Typed(b, c, "next");
        cd = Typed(c, d, "");
        ad = Typed(a, d, "see also");
    }
    // An empty type leaves the link untyped. Only the link is named here; a test that adds one
    // while the window is open sends the change notice itself.
    Link* Typed(Node* from, Node* to, const std::string& type) {
        Link* link = Join(from, to);
        link->SetName(type);
        return link;
    }
    PathView* Open() {
        paths = PathView::CreatePathView(&larch, nullptr, &doc);
        window = paths;
        return paths;
    }
    // Rows count from 1. The names come in list order, so comparing them checks the sorting too.
    Listing PathRows() const {
        Listing names;
        for (UInt32 row = 1; row <= paths->GetPathList()->CountRows(); ++row)
            names.push_back(paths->GetPathList()->GetRowText(row));
        return names;
    }
    // Chooses the path's row as a click does.
    void Choose(const std::string& name) {
        LTextColumn* list = paths->GetPathList();
        const UInt32 row = list->FindRow(name);
        // Row 0 means no such path. The assertion leaves only this helper, so the calling test
        // runs on with whatever was chosen before.
        ASSERT_NE(row, 0u) << name;
        // The earlier choice is cleared first, so that the new path replaces it instead of joining
        // it.
        list->UnselectAllCells(false);
        list->SelectCell(STableCell(row, 1));
    }
    LEditText* Field() const { return paths->Get<LEditText>(PathView::kRenameField); }
    // The path is chosen before the text is set because choosing writes the path's own name into
    // the field and would overwrite the new one. The message goes straight to the window, so this
    // works even while the rename button is hidden.
    void Rename(const std::string& from, const std::string& to) {
        Choose(from);
        Field()->SetUTF8Text(to);
        paths->ListenToMessage(PathView::kRename, nullptr);
    }
    // Brackets keep an untyped link visible: the links as set up read "[next][next][][see also]".
    static std::string Types(std::initializer_list<Link*> links) {
        std::string types;
        for (Link* link : links)
            types += "[" + link->Name() + "]";
        return types;
    }
};

TEST_F(PathTest, ListsAPathForEachLinkTypeUntypedFirst) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(paths->GetType(), 15);
    EXPECT_EQ(paths->WindowTitle(), "Paths");
    EXPECT_EQ(PathRows(), (Listing{"<untitled>", "next", "see also"}));
    EXPECT_TRUE(Rows(paths->GetNodeList()).empty());
}

// "next" holds two links, a to b and b to c, yet b is listed once. For the untyped path the field
// is empty: "<untitled>" is only the row's text, not a name to edit.
TEST_F(PathTest, ChoosingAPathShowsItsNotesAndItsName) {
    ASSERT_NE(Open(), nullptr);
    Choose("next");
    EXPECT_EQ(Field()->GetUTF8Text(), "next");
    EXPECT_EQ(Rows(paths->GetNodeList()), (Listing{"a", "b", "c"}));
    Choose("<untitled>");
    EXPECT_EQ(Field()->GetUTF8Text(), "");
    EXPECT_EQ(Rows(paths->GetNodeList()), (Listing{"c", "d"}));
    // A note chosen in the list is the document's selection; opened, its text window.
    NodeList* notes = paths->GetNodeList();
    // The untyped path lists c and d, so row 2 is d.
    notes->SelectCell(STableCell(2, 1));
    EXPECT_EQ(Selected(), d);
    paths->ListenToMessage(PathView::kNodeOpened, notes);
    EXPECT_EQ(TakeOpened(), (Listing{"text d"}));
}

// "related" is the label of the type "see also". The links of "next" therefore take the name "see
// also", not the typed label, and the two rows become one.
TEST_F(PathTest, RenamingToALabelGivesTheTypesNameAndMergesThePaths) {
    larch.GetLinkTypes()->Add("see also", "related", RGBColor{0, 0, 0xFFFF}, "blue", true, true,
                              LinkStyle(0));
    ASSERT_NE(Open(), nullptr);
    Rename("next", "related");
    EXPECT_EQ(Types({ab, bc, cd, ad}), "[see also][see also][][see also]");
    EXPECT_EQ(PathRows(), (Listing{"<untitled>", "see also"}));
}

// Only the link from c to d is untyped. Once it is named "sequel" no untyped link is left, and the
// "<untitled>" row goes away.
TEST_F(PathTest, RenamingToANewTextMakesABlackTypeOfThatName) {
    ASSERT_NE(Open(), nullptr);
    Rename("<untitled>", "sequel");
    EXPECT_EQ(Types({ab, bc, cd, ad}), "[next][next][sequel][see also]");
    ASSERT_TRUE(larch.GetLinkTypes()->Has("sequel"));
    EXPECT_EQ(larch.GetLinkTypes()->Get("sequel", false).ColorString(), "black");
    EXPECT_EQ(PathRows(), (Listing{"next", "see also", "sequel"}));
    // Renaming with nothing chosen does nothing.
    paths->GetPathList()->UnselectAllCells(false);
    Field()->SetUTF8Text("other");
    paths->RenamePath();
    EXPECT_EQ(PathRows(), (Listing{"next", "see also", "sequel"}));
}

// A link typed "prototype" makes the note it points to inherit from the note it leaves. Renaming
// "next" thus gives b the prototype a, and c the prototype b, so red reaches c through two steps.
// Renaming back must undo both, leaving c without a colour.
TEST_F(PathTest, RenamingToAndFromPrototypeKeepsEveryNoteInheritingAsItsLinksSay) {
    a->Set("Colour", std::string("red"));
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(b->GetPrototype(), nullptr);
    Rename("next", "prototype");
    EXPECT_EQ(b->GetPrototype(), a);
    EXPECT_EQ(c->GetPrototype(), b);
    EXPECT_EQ(b->GetString("Colour"), "red");
    EXPECT_EQ(c->GetString("Colour"), "red");
    Rename("prototype", "next");
    EXPECT_EQ(b->GetPrototype(), nullptr);
    EXPECT_EQ(c->GetPrototype(), nullptr);
    EXPECT_EQ(c->GetString("Colour"), "");
}

// The five letters take 10 bytes in UTF-8, and the longer name 310, more than the 255 a Pascal
// string can hold. A name cut or converted on its way through the list or the field would fail the
// comparisons.
TEST_F(PathTest, ATypeNamedInCyrillicIsListedChosenAndRenamedWhole) {
    const std::string cyrillic = "\xD0\xB4\xD0\xB0\xD0\xBB\xD0\xB5\xD0\xB5"; // далее
    const std::string longName(300, 'x');
    ad->SetName(cyrillic);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(PathRows(), (Listing{"<untitled>", "next", cyrillic}));
    Choose(cyrillic);
    EXPECT_EQ(Field()->GetUTF8Text(), cyrillic);
    EXPECT_EQ(Rows(paths->GetNodeList()), (Listing{"a", "d"}));
    Rename(cyrillic, longName + cyrillic);
    EXPECT_EQ(ad->Name(), longName + cyrillic);
    Choose(longName + cyrillic);
    EXPECT_EQ(Field()->GetUTF8Text(), longName + cyrillic);
}

TEST_F(PathTest, ChangesReachTheWindowWhenTheyConcernWhatItShows) {
    ASSERT_NE(Open(), nullptr);
    Choose("next");
    struct Case {
        Node* note;
        unsigned long flags;
        bool needed;
    };
    // With "next" chosen, b is on the path and d is not. A plain note change counts for b but not
    // for d, while a change to links or hiding counts even for d. No note at all counts as needed,
    // and a text change does not, even on the path.
    const std::vector<Case> cases = {
        {b, Node::kChangeNote, true},       {d, Node::kChangeNote, false},
        {d, Node::kChangeLinks, true},      {d, Node::kChangeHidden, true},
        {nullptr, Node::kChangeNote, true}, {b, Node::kChangeText, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paths->IsUpdateNeeded(c.note, c.flags), c.needed)
            << (c.note ? c.note->Name() : "-") << " " << c.flags;
    // A link given a type elsewhere: the type is listed at once.
    Typed(b, d, "aside");
    b->Changed(Node::kChangeLinks);
    EXPECT_EQ(PathRows(), (Listing{"<untitled>", "aside", "next", "see also"}));
}

TEST_F(PathTest, TheRenameButtonShowsOnlyWhereTheDocumentMayBeEdited) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(paths->FindPaneByID(PathView::kRenameButton)->IsVisible());
    // The window is closed and opened again so that the second one is built with the document
    // already read-only.
    paths->DoClose();
    doc.readOnly = true;
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(paths->FindPaneByID(PathView::kRenameButton)->IsVisible());
    // The rename message is sent although its button is hidden, so hiding the button is not all
    // that keeps the links as they were.
    Rename("next", "sequel");
    EXPECT_EQ(Types({ab, bc}), "[next][next]");
}

} // namespace
