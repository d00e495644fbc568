// Notes included in a page through their own templates: the cycle guard, the missing
// template, and the note's "HTMLDontExport" while it is included.

#include "TemplateFixture.h"
#include "export/codes/StExportable.h"
#include "foundation/Change.h"

#include <stdexcept>

namespace {

// Gives notes a shared template, the fixture's note T, and renders them through ^include^ to see
// where nesting stops and what stays behind on the note. Through replaces T's text and points each
// note at it by path, so a later call changes the page of every note pointed there before.
// StExportable, which makes a note read as exported for as long as the object lives, is also
// tested by itself with exceptions. The remaining tests compare the page written, messages
// included.
struct Inclusion : TemplateTest {
    // The template note's text, and every given note rendered through it.
    void Through(const std::string& text, std::initializer_list<Node*> notes) {
        templates->SetText(text);
        for (Node* note : notes)
            note->Set("HTMLExportTemplate", "/T");
    }
};

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

} // namespace

TEST_F(Inclusion, ANoteIncludingItselfWritesAHundredLevelsThenTheMessageOnEveryPage) {
    Through("[^include(.)^]", {book});
    // The page's own bracket and a hundred included levels make 101; the next inclusion writes the
    // message instead.
    const std::string expected =
        Repeat("[", 101) + "<^include(.,):: circular include>" + Repeat("]", 101);
    // One template object writes both pages: a depth left over from the first would bring the
    // message too early on the second.
    ExportTemplate page("[^include(.)^]", nullptr, nullptr);
    for (int pageNumber = 0; pageNumber < 2; ++pageNumber) {
        std::ostringstream out;
        page.Export(out, book, book, nullptr);
        EXPECT_EQ(out.str(), expected) << "page " << pageNumber;
    }
}

TEST_F(Inclusion, AMissingTemplateIsSaidInThePage) {
    EXPECT_EQ(Render("^include(Intro,missing)^"),
              "^include(Intro,missing)::<template not found, or template includes itself>");
    // An unknown note, or no current note at all, is passed over silently, unlike a missing
    // template.
    EXPECT_EQ(Render("^include(nowhere)^"), "");
    EXPECT_EQ(Render("^include(Intro)^", nullptr), "");
}

TEST_F(Inclusion, TheIncludedNoteReadsAsExportedAndKeepsItsOwnOrInheritedValue) {
    // The template prints the attribute as it reads during the inclusion, so the page shows the
    // value in force at that moment.
    Through("^title^=^value($HTMLDontExport)^", {intro, body});
    // Intro now has a value of its own and Body only an inherited one; the checks below tell the
    // two apart.
    intro->SetBoolean("HTMLDontExport", false);
    EXPECT_EQ(Render("^include(Intro)^ ^include(Body)^"), "Intro=false Body=false");
    EXPECT_TRUE(intro->HasImmediate("HTMLDontExport"));
    EXPECT_FALSE(intro->GetBoolean("HTMLDontExport"));
    // An inherited value is not turned into an own one.
    EXPECT_FALSE(body->HasImmediate("HTMLDontExport"));
    // A note kept out of the export is not included.
    body->SetBoolean("HTMLDontExport", true);
    // The note's own true is looked at before the inclusion would turn it to false, and it must
    // still be true afterwards.
    EXPECT_EQ(Render("^include(Body)^"), "");
    EXPECT_TRUE(body->GetBoolean("HTMLDontExport"));
}

TEST_F(Inclusion, TheValueIsRestoredWhenRenderingThrows) {
    intro->SetBoolean("HTMLDontExport", true);
    try {
        // The object is destroyed while the exception unwinds, before the handler is entered, so
        // the old value is back by the checks that follow.
        StExportable exportable(intro);
        EXPECT_FALSE(intro->GetBoolean("HTMLDontExport"));
        throw std::runtime_error("rendering failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(intro->HasImmediate("HTMLDontExport"));
    EXPECT_TRUE(intro->GetBoolean("HTMLDontExport"));
    try {
        StExportable exportable(body);
        throw std::runtime_error("rendering failed");
    } catch (const std::runtime_error&) {
    }
    // Body had no value of its own, so restoring means removing the temporary one, not writing the
    // old value into the note.
    EXPECT_FALSE(body->HasImmediate("HTMLDontExport"));
}

TEST_F(Inclusion, ALongChainOfIncludedNotesEndsBeforeTheStackDoes) {
    // Each level includes its own child, so every note occurs once and no note includes itself;
    // only the depth can end this.
    templates->SetText("^title^:[^include(child)^]");
    Node* chain = Make("chain");
    chain->Set("HTMLExportTemplate", "/T");
    {
        // The braces close the batch before rendering starts.
        StChanges batch(chain);
        Node* parent = chain;
        for (int i = 0; i < 10000; ++i) {
            parent = Make("link", parent);
            parent->Set("HTMLExportTemplate", "/T");
        }
    }
    const std::string page = Render("^include(.)^", chain);
    EXPECT_EQ(page.rfind("chain:[link:[link:[", 0), 0u);
    // The message shows that the nesting was cut off before the chain's end.
    EXPECT_NE(page.find(":: circular include>"), std::string::npos);
}
