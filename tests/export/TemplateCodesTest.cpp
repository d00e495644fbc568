// The codes that say something of one note: values, actions, macros, attributes of this note
// and of others, names, facts and the application's version.

#include "TemplateFixture.h"
#include "foundation/Version.h"
#include "model/LinkManager.h"

// Renders small templates through the fixture's Render, which uses no exporter, and compares the
// text written for a given note. Most tests first prepare the document, with a macro, a file name
// or an attribute, and then read it back through a code. Where a code writes nothing, as actions
// do, the note itself is checked afterwards. The last test renders for a note of a second document
// that refuses commands.
TEST_F(TemplateTest, CoreAndFactCodes) {
    // $1 takes the first argument without its leading blank, and ^title^ is evaluated for the note
    // rendered: "^do(greet, you)^" gives "Hello you from Body". By contrast, the blank in "^get(
    // Name)^" counts, and no attribute is found.
    larch.SetMacro("greet", "Hello $1 from ^title^");
    // The expected numbers are read from the same resource, so a new version does not break the
    // rows. "Major" with a capital is no known part and gives the short version.
    const VersionResource version(1);
    // An unknown note is treated differently by each code: ^title^ falls back to the current note,
    // while ^getfor^ writes nothing. Section numbers count positions from the top, so Body, second
    // in the first note, is 1.2.
    const struct {
        const char* text;
        const Node* note;
        std::string page;
    } cases[] = {
        {"^get(Name)^", book, "Book"},
        {"^get( Name)^", book, ""},
        {"^getfor(nowhere,Name)^", book, ""},
        {"^getfor(Intro,Name)^", book, "Intro"},
        {"^getfor(\"Body\",Name)^", book, "Body"},
        {"^getfor(current,Name)^", intro, "Intro"},
        {"^getfor(source,Name)^", book, ""}, // no link is being listed: a path naming nothing
        {"^comment(a, b)^", book, "<!-- a, b -->"},
        {"^value()^", book, ""},
        {"^value(1+1)^", book, "2"},
        {"^value(\"<b>\")^", book, "<b>"},
        {"^do(greet, you)^", body, "Hello you from Body"},
        {"^do(nothing)^", body, ""},
        {"^title(nosuchnote)^", body, "Body"},
        {"^title(Intro)^", book, "Intro"},
        {"^exists(ChildLinks)^", book, "true"},
        {"^exists(childlinks)^", intro, ""},
        {"^exists(nosuchnote)^", book, ""},
        {"^exists(Intro)^", book, "true"},
        {"^exists(Done)^", book, "true"},
        {"^exists(Done)^", intro, ""},
        {"^exists()^", book, ""},
        {"^sectionnumber^", body, "1.2"},
        {"^sectionnumber^", book, "1"},
        {"^sectionnumber^", root, ""},
        {"^version(major)^", book, std::to_string(version.Major())},
        {"^version(minor)^", book, std::to_string(version.Minor())},
        {"^version(Major)^", book, version.ShortVersion().c_str()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render(c.text, c.note), c.page) << c.text;
    // A note without a name has a section number but is not "there".
    CNode* unnamed = Make("", book);
    EXPECT_EQ(Render("^if(^sectionnumber^)^yes^else^no^endif^", unnamed), "no");
}

TEST_F(TemplateTest, TheDocumentKnowsItsTemplateNotesAndItsTitle) {
    EXPECT_TRUE(larch.TemplateNoteExists("/T"));
    // Book exists but is not marked as a template, so being found is not enough.
    EXPECT_FALSE(larch.TemplateNoteExists("/Book"));
    EXPECT_FALSE(larch.TemplateNoteExists("/nowhere"));
    larch.SetFile(new SFile(FSSpec::FromPath("/tmp/Travel notes.wisp")));
    // The title is the file's name without its extension.
    EXPECT_EQ(larch.GetDocumentTitle(), "Travel notes");
}

TEST_F(TemplateTest, ActionsChangeTheNoteAndWriteNothing) {
    // The brackets show that the code was replaced by nothing, not left standing.
    EXPECT_EQ(Render("[^action($Checked=true)^]", intro), "[]");
    EXPECT_TRUE(intro->GetBoolean("Checked"));
    EXPECT_EQ(Render("^action()^", intro), "");
}

TEST_F(TemplateTest, NamesAndCreatorsAreMadeSafeForHTMLUnlessTheNoteSaysOtherwise) {
    CNode* odd = Make("a<b&c");
    // Creator, file and note share one awkward name, so one expected text serves all three codes.
    odd->SetID(7, "a<b&c");
    larch.SetFile(new SFile(FSSpec::FromPath("/tmp/a<b&c.wisp")));
    // Their markup characters are text, whatever "HTMLQuoteHTML" says.
    for (const bool quote : {false, true}) {
        odd->SetBoolean("HTMLQuoteHTML", quote);
        for (const char* code : {"^creator^", "^doctitle^", "^title^"})
            EXPECT_EQ(Render(code, odd), "a&lt;b&amp;c") << code;
    }
    // This attribute, unlike the one in the loop, does switch the escaping off.
    odd->SetBoolean("HTMLEntities", false);
    EXPECT_EQ(Render("^creator^", odd), "a<b&c");
    EXPECT_EQ(Render("^doctitle^", odd), "a<b&c");
    EXPECT_EQ(Render("^title^", odd), "a<b&c");
}

namespace {
// Differs from an ordinary document only in its answer on running commands.
struct UntrustedLarch : Larch {
    UntrustedLarch() : Larch(nullptr) {}
    bool MayRunCommands() const override { return false; }
};
} // namespace

TEST_F(TemplateTest, AnUntrustedDocumentsCommandsRunNoMoreFromATemplate) {
    const std::string code = "^value(runCommand(\"echo ran\"))^";
    // Shows first that the command does run in an ordinary document; without this, the missing
    // output below would prove nothing.
    EXPECT_NE(Render(code, book).find("ran"), std::string::npos);
    // The expression language's own gate stands: a template adds no way around it.
    UntrustedLarch untrusted;
    // The note has to belong to the refusing document, as Render is given nothing else that leads
    // to it.
    CNode* note = CNode::Create("N", untrusted.Root(), nullptr, 0, 0, true);
    EXPECT_EQ(Render(code, note).find("ran"), std::string::npos);
    EXPECT_EQ(Render("^action($Text=runCommand(\"echo ran\"))^", note), "");
    // An action writes nothing in any case, so only the note's text can tell whether the command
    // ran.
    EXPECT_EQ(note->GetText().find("ran"), std::string::npos);
}
