/*
 * Checks that files are recognised as OPML, mind map or Brindlew and become a tree of notes under
 * a given note. Each import case writes its bytes to a file and hands it to Under, then compares
 * the note's name and children with what is expected. A failed import has to leave the note as it
 * was, and neither outcome may put anything on the display.
 */
#include "exchange/FileImport.h"

#include "support/ImportFixture.h"
#include "toolbox/sys/FileManager.h"

namespace {

using FileImportTest = ImportTest;

TEST_F(FileImportTest, EachKindBecomesATreeUnderANamedNote) {
    const struct {
        const char* name;
        std::string bytes;
        FileImport::Kind kind;
        std::string tree;
    } cases[] = {
        {"Plan.opml",
         "<opml><body><outline text=\"a\"><outline text=\"b\"/></outline></body></opml>",
         FileImport::Kind::kOPML, "a(b)"},
        {"Mind.mm", "<map><node TEXT=\"top\"><node TEXT=\"leaf\"/></node></map>",
         FileImport::Kind::kMindMap, "top(leaf)"},
        {"Captured", "Acorn[ label( one ) ]\rBunch[ label( two ) contains{ Acorn[ label( x ) ] } ]",
         FileImport::Kind::kBrindlew, "one,two(x)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SFile file = File(c.name, c.bytes);
        EXPECT_EQ(FileImport::KindOf(file), c.kind);
        Node* note = Make("untitled");
        EXPECT_TRUE(FileImport::Under(file, note));
        // On success the note takes the whole file name, extension included, in place of
        // "untitled".
        EXPECT_EQ(note->Name(), c.name);
        EXPECT_EQ(Outline(note), c.tree);
    }
    EXPECT_TRUE(display().Shown().empty());
}

TEST_F(FileImportTest, FilesThatDoNotParseAnswerFalseAndShowNothing) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Broken.opml", "<opml><body><outline text=\"a\"></body>"},
        {"NoBody.opml", "<opml/>"},
        {"Broken.mm", "<map><node TEXT=\"a\">"},
        {"Notes.txt", "Just some text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SFile file = File(c.name, c.bytes);
        Node* note = Make("untitled");
        EXPECT_FALSE(FileImport::Under(file, note));
        EXPECT_EQ(note->Name(), "untitled");
        // In Broken.opml the outline "a" is opened before the mismatched tag, so this also rules
        // out a half-built tree being left behind.
        EXPECT_FALSE(note->HasChildren());
    }
    EXPECT_TRUE(display().Shown().empty());
    SFile file = File("Fine.opml", "<opml><body/></opml>");
    EXPECT_FALSE(FileImport::Under(file, nullptr));
}

TEST_F(FileImportTest, ABrindlewFileIsKnownByItsCreatorToo) {
    SFile file = File("Odd name", "Dear reader,");
    // Neither name nor contents identify this file, so the later change of kind can come only from
    // the creator.
    EXPECT_EQ(FileImport::KindOf(file), FileImport::Kind::kNone);
    FInfo info{};
    ASSERT_EQ(toolbox::FileManager::GetFInfo(folder / "Odd name", info), noErr);
    // The record is read first and written back whole, so only the creator differs.
    info.fdCreator = FourCC("Brwl");
    ASSERT_EQ(toolbox::FileManager::SetFInfo(folder / "Odd name", info), noErr);
    EXPECT_EQ(FileImport::KindOf(file), FileImport::Kind::kBrindlew);
}

} // namespace
