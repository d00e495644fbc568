#include "exchange/BrindlewImporter.h"

#include "support/ImportFixture.h"

#include <functional>

namespace {

struct BrindlewImporterTest : ImportTest {
    // The file of an import that is handed its words.
    SFile text = File("words", "");
    // The warnings shown, in order.
    static std::vector<std::string> Warnings() {
        // Takes the first text of each dialog and passes over dialogs without any, so the result
        // can be shorter than the list of dialogs shown.
        std::vector<std::string> texts;
        for (const auto& shown : display().Shown())
            if (!shown.texts.empty())
                texts.push_back(shown.texts.front());
        return texts;
    }
};

TEST_F(BrindlewImporterTest, ItemsBecomeNotesAsTheWordsSay) {
    // In the expected tree a comma parts neighbours and brackets hold children: "a,b(c)" is a,
    // then b with the child c. Text that stops in the middle still gives the notes read so far,
    // the unfinished c among them.
    const struct {
        const char* what;
        std::string text;
        std::string tree;
        std::function<void(Node* target)> check;
    } cases[] = {
        {"a label over several lines and blanks",
         "Acorn[ label( Three   little\r\n\twords ) url( http://a.example/ ) comment( a\rnote ) ]",
         "Three little words",
         [](Node* target) {
             Node* acorn = target->Son();
             EXPECT_EQ(acorn->GetString("URL"), "http://a.example/");
             EXPECT_TRUE(acorn->GetBoolean("ViewInBrowser"));
             EXPECT_EQ(acorn->GetText(), "a note");
             EXPECT_EQ(acorn->GetDouble("Width"), 3.0);
             EXPECT_EQ(acorn->GetDouble("Height"), 0.5);
         }},
        {"a place in the maker's units", "Acorn[ label( A ) at( 97 33 ) ]", "A",
         [](Node* target) {
             EXPECT_EQ(target->Son()->GetDouble("Xpos"), 1.5);
             EXPECT_EQ(target->Son()->GetDouble("Ypos"), 0.5);
         }},
        {"a bunch with two acorns and a nested bunch",
         "Acorn[ label( first ) ] Bunch[ label( B ) BeList contains{ Acorn[ label( x ) ] "
         "Bunch[ label( inner ) contains{ Acorn[ label( z ) ] } ] Acorn[ label( y ) ] } ] "
         "Acorn[ label( last ) ]",
         "first,B(x,inner(z),y),last", nullptr},
        {"unknown fields",
         "Acorn[ label( a ) colour( red ] blue ) url( http://u/ ) ] "
         "Bunch[ label( b ) shade( dark ) ]",
         "a,b",
         [](Node* target) {
             // Skipped up to ")" in an acorn; word by word in a bunch.
             EXPECT_EQ(target->Son()->GetString("URL"), "http://u/");
             EXPECT_EQ(target->Son()->Brother()->Name(), "b");
         }},
        {"a signpost", "Acorn[ label( a ) ] Signpost[ label( Sign ) ] Acorn[ label( b ) ]",
         "a,b,Sign",
         [](Node* target) {
             // Looked up by name because the signpost comes after both acorns in the outline,
             // although it stands between them in the text.
             Node* sign = Find(target, "Sign");
             ASSERT_NE(sign, nullptr);
             EXPECT_TRUE(sign->IsAdornment());
             EXPECT_EQ(sign->GetDouble("Width"), 6.0);
             EXPECT_EQ(sign->GetDouble("Height"), 1.5);
             EXPECT_EQ(sign->GetString("Color"), "transparent");
         }},
        {"settings skipped", "WebFarm( Acorn[ ) Window( 1 2 ) Count( 3 ) Acorn[ label( a ) ]", "a",
         nullptr},
        {"a truncated file", "Acorn[ label( a ) ] Bunch[ label( b ) contains{ Acorn[ label( c",
         "a,b(c)", nullptr},
        {"a Mac Roman label", "Acorn[ label( Caf\x8E ) ]", "Caf\xC3\xA9", nullptr},
        {"a UTF-8 label", "Acorn[ label( Caf\xC3\xA9 ) ]", "Caf\xC3\xA9", nullptr},
        {"a picture skipped by its count",
         "Picture[ 12 ab) cd\tef )gh ij ) Acorn[ label( after ) ]", "after", nullptr},
        {"a picture count too large at the end",
         "Acorn[ label( a ) ] Picture[ 99999999999999999999999", "a", nullptr},
        {"a picture count past the end", "Picture[ 500 x Acorn[ label( a ) ]", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new target for each case, so the outline holds just that case's notes.
        Node* target = Make(c.what);
        BrindlewImporter importer(text, target);
        importer.ImportText(c.text);
        EXPECT_EQ(Outline(target), c.tree);
        if (c.check)
            c.check(target);
    }
    // Checked once for the whole table: unknown fields, skipped settings, bad picture counts and
    // cut-off text are all taken without a warning.
    EXPECT_TRUE(display().Shown().empty());
}

TEST_F(BrindlewImporterTest, ADamagedBunchWarnsOnce) {
    Node* target = Make("target");
    BrindlewImporter importer(text, target);
    // The words that do not belong are junk, ], more, 1, 2 and 3, which makes 6. The stray bracket
    // counts as one of them and does not end the bunch; the acorn before it is kept.
    importer.ImportText("Bunch[ label( b ) contains{ Acorn[ label( a ) ] junk ] more 1 2 3 } ]");
    EXPECT_EQ(Outline(target), "b(a)");
    EXPECT_EQ(importer.UnknownMemberWords(), 6);
    const auto warnings = Warnings();
    // Six unknown words give a single warning, which carries their number and the first of them.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("6"), std::string::npos);
    EXPECT_NE(warnings.front().find("\"junk\""), std::string::npos);
}

TEST_F(BrindlewImporterTest, TheTargetTakesTheFilesName) {
    Node* target = Make("target");
    // Holds a setting and no items, so the import succeeds and renames the target but adds no
    // children.
    SFile empty = File("Captured", "Window( 0 0 100 100 )\n");
    EXPECT_TRUE(BrindlewImporter(empty, target).Import());
    EXPECT_EQ(target->Name(), "Captured");
    EXPECT_FALSE(target->HasChildren());

    // A path in the test's folder where no file was made, so the import has nothing to read.
    SFile missing(FSSpec::FromPath(folder / "gone"));
    EXPECT_FALSE(BrindlewImporter(missing, target).Import());
    EXPECT_FALSE(BrindlewImporter(empty, nullptr).Import());
    // Neither failed import may touch the target, so it still has the name from the one that
    // worked.
    EXPECT_EQ(target->Name(), "Captured");
}

TEST_F(BrindlewImporterTest, FilesAreKnownByTheirFirstWord) {
    // Blank lines and spaces before the first word do not matter.
    EXPECT_TRUE(BrindlewImporter::IsBrindlewFile(File("a", "\r\n  Acorn[ label( a ) ]")));
    EXPECT_TRUE(BrindlewImporter::IsBrindlewFile(File("b", "BackgroundColor( 1 2 3 )")));
    // A known word and its opening bracket are enough, even if nothing follows. The word without
    // the bracket is not, and neither is a known word that comes second.
    EXPECT_TRUE(BrindlewImporter::IsBrindlewFile(File("c", "Count(")));
    EXPECT_FALSE(BrindlewImporter::IsBrindlewFile(File("d", "Acorn")));
    EXPECT_FALSE(BrindlewImporter::IsBrindlewFile(File("e", "Dear Acorn[")));
    EXPECT_FALSE(BrindlewImporter::IsBrindlewFile(File("f", "")));
}

TEST_F(BrindlewImporterTest, DeeplyNestedBunchesAreRead) {
    // Deep enough that reading, or walking the result, with one nested call per level could run
    // out of stack.
    constexpr long kDepth = 100000;
    Node* target = Make("Deep");
    BrindlewImporter(text, target).ImportText(Nested("Bunch[ contains{ ", "", kDepth));
    EXPECT_EQ(Depth(target), kDepth);
}

} // namespace
