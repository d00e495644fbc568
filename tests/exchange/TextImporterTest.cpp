/*
 * Checks how a text file becomes a note: its bytes are decoded to UTF-8 with line ends turned into
 * returns, and its styles come from a resource fork stored in an AppleDouble companion. The
 * fixture writes both files into a temporary folder, and the companion must be in place before the
 * import or the style lookup. Unreadable text gives no note, while unreadable styles cost only the
 * styling.
 */
#include "exchange/TextImporter.h"
#include "foundation/SFile.h"
#include "model/Content.h"
#include "model/MacStyleHandle.h"
#include "support/ConcreteFixture.h"
#include "support/ResourceForkBuilder.h"
#include "support/TempFolder.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/Memory.h"

#include <string>
#include <vector>

namespace {

constexpr ResType kStyle = FourCC("styl");

// A style record of runs starting at these offsets, each one point larger than the last.
std::string StyleRecord(const std::vector<long>& starts) {
    std::vector<StyleElement> runs;
    for (long start : starts) {
        ScrpSTElement e;
        e.start = SInt32(start);
        e.font = 3;
        // The size is taken before the run is added, so starts of 0, 4 and 8 get sizes 10, 11 and
        // 12. A test can therefore tell from the size which run it has.
        e.size = SInt16(10 + runs.size());
        e.height = 14;
        runs.emplace_back(e);
    }
    StHandleBlock scrap(MacStyleHandle::CreateMacStyleHandle(runs));
    return HandleToString(scrap.Get());
}

struct Importing : ConcreteTest {
    testsupport::TempFolder folder;

    SFile File(const std::string& name, const std::string& bytes) {
        testsupport::WriteFile(folder / name, bytes);
        return SFile(FSSpec::FromPath(folder / name));
    }
    // Has to return void because ASSERT_EQ leaves the function with a plain return. A failure ends
    // this helper but not the test that called it.
    void Companion(const std::string& name, const std::string& fork) {
        toolbox::AppleDouble sidecar;
        sidecar.SetResourceFork(fork);
        ASSERT_EQ(toolbox::AppleDouble::WriteFor(folder / name, sidecar), noErr);
    }
};

} // namespace

TEST_F(Importing, TheNoteIsNamedAfterTheFileAndGoesAfterTheSibling) {
    CNode* first = Make("first");
    Make("last");
    // The control byte 01 must survive the import, although FilterIllegals would turn it into a
    // space.
    SFile file = File("Notes.txt", "line one\rline two\t\x01");
    Node* note = TextImporter(file, root, first).Import();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Name(), "Notes.txt");
    EXPECT_EQ(note->GetText(), "line one\rline two\t\x01") << "taken as it is";
    EXPECT_EQ(Names(root), (std::vector<std::string>{"first", "Notes.txt", "last"}));
    EXPECT_EQ(note->GetContent()->GetStyleCount(), 0) << "no resource fork";

    SFile empty = File("Empty", "");
    // Without a sibling the note goes to the front, before the three already there. An empty file
    // still gives a note rather than null.
    Node* blank = larch.ImportText(empty, root, nullptr);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->Name(), "Empty");
    EXPECT_EQ(blank->GetText(), "");
    EXPECT_EQ(root->Son(), blank);
}

TEST_F(Importing, EachTextEncodingIsReadExactly) {
    // The literal is broken wherever a hex digit follows an escape, as in 9C before "caf";
    // unbroken, the escape would take in those letters.
    const std::string text = "K\xC3\xA5gedal \xE2\x80\x9C"
                             "caf\xC3\xA9\xE2\x80\x9D \xE2\x82\xAC"
                             "5";
    // Byte 8E shows which reading was chosen: it is é in Mac Roman and Ž in Windows-1252. Bare
    // returns or a stored type of TEXT lead to the first, line feeds without that type to the
    // second. The UTF-16 strings carry explicit lengths because they contain zero bytes. In the
    // little-endian one the units D83D and DE00 form a surrogate pair and become one four-byte
    // character, while half a unit at the end of the cut text becomes U+FFFD.
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
        OSType type = 0;
    } cases[] = {
        {"UTF-8", text, text},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + text, text},
        {"UTF-16 little-endian",
         std::string("\xFF\xFE"
                     "K\0\xE5\0\r\0\x16\x04\x2C\x67\x3D\xD8\x00\xDE",
                     16),
         "K\xC3\xA5\r\xD0\x96\xE6\x9C\xAC\xF0\x9F\x98\x80"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0K\0\xE5\x04\x16", 8), "K\xC3\xA5\xD0\x96"},
        {"UTF-16 with a byte cut off", std::string("\xFF\xFEK\0\xE5", 5), "K\xEF\xBF\xBD"},
        {"Latin-1", "K\xE5gedal\ncaf\xE9\n", "K\xC3\xA5gedal\rcaf\xC3\xA9\r"},
        {"Windows-1252", "\x93quoted\x94 \x80 \x8E \x81\r\n",
         "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC \xC5\xBD \xC2\x81\r"},
        {"Mac Roman with bare returns", "caf\x8E\rK\x8Cgedal\r", "caf\xC3\xA9\rK\xC3\xA5gedal\r"},
        {"Mac Roman by its stored type", "caf\x8E\n", "caf\xC3\xA9\r", FourCC("TEXT")},
        {"a stored type of another kind", "caf\x8E\n", "caf\xC5\xBD\r", FourCC("RTF ")},
        {"plain", "plain", "plain"},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SFile file = File("text" + std::to_string(++i), c.bytes);
        // Zero means that the case leaves the file's type as it was created.
        if (c.type != 0) {
            ASSERT_EQ(file.SetType(c.type), noErr);
        }
        Node* note = TextImporter(file, root, nullptr).Import();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->GetText(), c.text);
    }
    const std::string name = "r\xC3\xA9sum\xC3\xA9.txt";
    SFile named = File(name, "x");
    EXPECT_EQ(TextImporter(named, root, nullptr).Import()->Name(), name);
}

TEST_F(Importing, TheFirstStyleRecordByIndexStylesTheText) {
    SFile file = File("styled", "one two three");
    // Record 130 is listed first and has three runs, but 129 with two runs must be the one used.
    // The run count tells them apart.
    Companion("styled", testsupport::BuildResourceFork({
                            {{kStyle, 130}, StyleRecord({0, 4, 8})},
                            {{kStyle, 129}, StyleRecord({0, 4})},
                            {{FourCC("TEXT"), 128}, "other"},
                        }));
    StHandleBlock record(TextImporter::StyleFromFile(file));
    ASSERT_NE(record.Get(), nullptr);
    EXPECT_EQ(MacStyleHandle(record.Get()).GetCount(), 2);

    Node* note = TextImporter(file, root, nullptr).Import();
    ASSERT_NE(note, nullptr);
    const Content* content = note->GetContent();
    ASSERT_EQ(content->GetStyleCount(), 2);
    // Elements count from zero, so this is the second run, starting at 4 with size 10 + 1.
    EXPECT_EQ(content->GetStyleElement(1).Start(), 4);
    EXPECT_EQ(content->GetStyleElement(1).FontSize(), 11);

    // Byte 8E grows to two bytes in UTF-8, taking the text from 12 bytes to 13. Both style runs
    // must survive that change.
    SFile latin = File("latin", "caf\x8E au lait");
    Companion("latin", testsupport::BuildResourceFork({{{kStyle, 128}, StyleRecord({0, 5})}}));
    Node* converted = TextImporter(latin, root, nullptr).Import();
    EXPECT_EQ(converted->GetText(), "caf\xC3\xA9 au lait");
    EXPECT_EQ(converted->GetContent()->GetStyleCount(), 2);
}

TEST_F(Importing, WhatCannotBeReadGivesNoNoteOrNoStyle) {
    SFile missing(FSSpec::FromPath(folder / "missing"));
    EXPECT_EQ(TextImporter(missing, root, nullptr).Import(), nullptr);
    EXPECT_EQ(TextImporter::TextFromFile(missing), nullptr);
    EXPECT_EQ(TextImporter::StyleFromFile(missing), nullptr);
    SFile directory(FSSpec::FromPath(folder.Path()));
    EXPECT_EQ(TextImporter::TextFromFile(directory), nullptr);

    SFile file = File("text", "words");
    EXPECT_EQ(TextImporter(file, nullptr, nullptr).Import(), nullptr);
    // Nothing above may have attached a note to the root, including the import that had no parent.
    EXPECT_EQ(root->Son(), nullptr);

    // A damaged companion, or one without style records, is passed over.
    const std::string fork = testsupport::BuildResourceFork({{{kStyle, 128}, StyleRecord({0})}});
    // The damage comes in three forms: a valid fork short of its last three bytes, a sound fork
    // holding only another resource type, and bytes that are no fork. Each is still wrapped in a
    // proper companion file.
    for (const std::string& damaged : {fork.substr(0, fork.size() - 3),
                                       testsupport::BuildResourceFork({{{FourCC("TEXT"), 1}, "x"}}),
                                       std::string("not a fork")}) {
        Companion("text", damaged);
        EXPECT_EQ(TextImporter::StyleFromFile(file), nullptr);
        Node* note = TextImporter(file, root, nullptr).Import();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->GetText(), "words");
        EXPECT_EQ(note->GetContent()->GetStyleCount(), 0);
    }
    // Here the companion file itself is overwritten, so reading fails one layer earlier, before
    // any fork is found.
    testsupport::WriteFile(toolbox::AppleDouble::SidecarPath(folder / "text"), "garbage");
    EXPECT_EQ(TextImporter::StyleFromFile(file), nullptr);
}

TEST(TextImporterFilter, ControlBytesBelowSixBecomeSpaces) {
    // The length of 9 is passed because the zero byte would otherwise end the string. Bytes 00, 03
    // and 05 turn into spaces, and 06 is the first control byte left alone.
    const std::string bytes("a\x00"
                            "b\x03\x05\x06\t\r\x1F",
                            9);
    StHandleBlock text(NewHandleFrom(bytes));
    // The filter works in place and returns the handle it was given, so there is no second handle
    // to dispose of.
    EXPECT_EQ(TextImporter::FilterIllegals(text.Get()), text.Get());
    EXPECT_EQ(HandleToString(text.Get()), std::string("a b  \x06\t\r\x1F"));
    EXPECT_EQ(TextImporter::FilterIllegals(nullptr), nullptr);
}
