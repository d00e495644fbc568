/*
 * Checks the data fork in both directions, byte by byte and as a document. Writing tests build a
 * document, take the fork from WriteDataFork and cut it into blocks by the offsets in its header.
 * Reading tests go the other way: they assemble a fork by hand, often change a few bytes of it,
 * pass it to ReadDataFork and inspect the notes, links, keywords and windows that result. Refusals
 * are compared by error code, and a final round trip joins the two directions.
 */
#include "exchange/FgvFile.h"

#include "exchange/FgvBytes.h"
#include "foundation/SFile.h"
#include "foundation/STime.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "hypertext/WindowData.h"
#include "model/Attribute.h"
#include "model/Content.h"
#include "model/FgvLink.h"
#include "model/FgvPicDes.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/Props.h"
#include "model/StyleElement.h"
#include "support/ErrorCode.h"
#include "support/TempFolder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LFile.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/ScrpSTElement.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

using toolbox::FileManager;

using namespace fgvbytes;

namespace {

// The document is made anew for each test, so reading into it starts from a bare root. Tests that
// compare written bytes build a Hypertext of their own.
struct FgvFileTest : ::testing::Test {
    Larch larch{nullptr};

    static std::vector<std::string> Names(const Node* parent) {
        std::vector<std::string> names;
        for (Node* c = parent->Son(); c; c = c->Brother())
            names.push_back(c->Name());
        return names;
    }
    // Numbers in the fork are big-endian. Each character passes through UInt8 first because char
    // may be signed, and a byte such as 0xFF would otherwise spread ones over the higher bytes.
    static UInt32 U32(const std::string& s, std::size_t at) {
        return UInt32(UInt8(s[at])) << 24 | UInt32(UInt8(s[at + 1])) << 16 |
               UInt32(UInt8(s[at + 2])) << 8 | UInt8(s[at + 3]);
    }
    static UInt16 U16(const std::string& s, std::size_t at) {
        return UInt16(UInt8(s[at]) << 8 | UInt8(s[at + 1]));
    }
    // The header keeps each block's offset with its length in the four bytes after it, so the
    // position of the offset is enough to find both. A fork with 200 and 4 there gives bytes 200
    // to 203.
    static std::string Block(const std::string& fork, std::size_t offsetAt) {
        return fork.substr(U32(fork, offsetAt), U32(fork, offsetAt + 4));
    }
    Node* Child(Hypertext& h, const std::string& name, Node* parent = nullptr) {
        parent = parent ? parent : h.Root();
        Node* n = h.MakeNode(name, parent, parent->YoungestSon(), 0, 0);
        return n;
    }
};

TEST_F(FgvFileTest, RecognitionLooksAtTypeCreatorNameAndContent) {
    testsupport::TempFolder folder;
    Hypertext fresh(nullptr);
    const std::string valid = FgvFile::WriteDataFork(fresh).fork;
    // Three file types are accepted by type alone, whatever the content, even none. The others
    // need a valid header, and with creator "ttxt" also ".fgv" somewhere in the name in either
    // case: "notes.txt" fails despite valid content, and "short.fgv" fails because 100 bytes
    // cannot hold the 108-byte header.
    struct Case {
        const char* name;
        OSType type;
        OSType creator;
        std::string content;
        bool expected;
    } cases[] = {
        {"plain", FourCC("FgvT"), FourCC("????"), "junk", true},
        {"reader", FourCC("FG%*"), FourCC("????"), "", true},
        {"read-only", FourCC("FgvR"), FourCC("????"), "", true},
        {"brought", FourCC("TEXT"), FourCC("dosa"), valid, true},
        {"brought-junk", FourCC("TEXT"), FourCC("dosa"), std::string(300, 'x'), false},
        {"copy.fgv.bak", FourCC("TEXT"), FourCC("ttxt"), valid, true},
        {"copy.FGV", FourCC("TEXT"), FourCC("ttxt"), valid, true},
        {"notes.txt", FourCC("TEXT"), FourCC("ttxt"), valid, false},
        {"short.fgv", FourCC("TEXT"), FourCC("ttxt"), valid.substr(0, 100), false},
    };
    for (const Case& c : cases) {
        const std::string path = folder / c.name;
        testsupport::WriteFile(path, c.content);
        FInfo info;
        info.fdType = c.type;
        info.fdCreator = c.creator;
        // Type and creator are stored with the file, not in its content, so they are set once the
        // file exists and before recognition looks at it.
        ASSERT_EQ(FileManager::SetFInfo(path, info), noErr);
        SFile file(FSSpec::FromPath(path));
        EXPECT_EQ(FgvFile::CouldBeFablegrove(file), c.expected) << c.name;
    }
    EXPECT_FALSE(FgvFile::IsFablegroveFile(FSSpec::FromPath(folder / "missing")));
}

TEST_F(FgvFileTest, FileAccessReadsTheForkWholeAndSavesTheHeader) {
    testsupport::TempFolder folder;
    const std::string path = folder / "doc.fgv";
    testsupport::WriteFile(path, ThreeNotes().Build());
    SFile file(FSSpec::FromPath(path));
    Larch doc(file, nullptr);
    FgvFile::ReadDataFork(&doc);
    EXPECT_EQ(doc.Root()->Name(), "Root");
    EXPECT_EQ(Names(doc.Root()), (std::vector<std::string>{"B", "A"}));
    // A negative reference number means no open fork: reading must close the file again after it
    // has taken the bytes.
    EXPECT_LT(doc.GetDataForkRefNum(), 0);

    // A short fork grows to 200 bytes under the header; reading past its end raises.
    const std::string shortPath = folder / "short";
    testsupport::WriteFile(shortPath, "abc");
    LFile out(FSSpec::FromPath(shortPath));
    out.OpenDataFork(fsRdWrPerm);
    Hypertext fresh(nullptr);
    // The header itself takes 108 bytes, but the first block starts at 200, so saving it has to
    // extend the three-byte file to that length.
    FgvFile::saveHeader(fresh, out);
    EXPECT_EQ(FgvFile::GetFileSize(out), 200u);
    char bytes[300];
    // Asks for 300 bytes where only 200 exist. Read must raise instead of returning a shorter
    // count, so callers need not compare counts.
    long count = 300;
    FgvFile::SetMarker(out, 0);
    EXPECT_EQ(ErrorCodeOf([&] { FgvFile::Read(out, count, bytes); }), err_AssertFailed);
    out.CloseDataFork();
    const std::string written = testsupport::ReadFile(shortPath);
    EXPECT_EQ(written.substr(0, 108),
              std::string(reinterpret_cast<const char*>(fresh.GetFablegroveHeader().data()), 108));

    StHandleBlock block(NewHandleFrom("abcdef", 6));
    StHandleBlock span(NewHandle(3));
    FgvFile::Extract(span, block.Get(), 2, 3);
    EXPECT_EQ(std::string(*span.Get(), 3), "cde");
    // Three bytes from 5 would end at 8, beyond the six the block has. The earlier call, from 2 to
    // 5, lies inside and gives "cde".
    EXPECT_EQ(ErrorCodeOf([&] { FgvFile::Extract(span, block.Get(), 5, 3); }), err_AssertFailed);
}

TEST_F(FgvFileTest, HeaderValidationChecksVersionOrderAndExtent) {
    struct Case {
        // Each change touches one field of a valid header. Byte 1 is the low byte of the version,
        // where 70 and 80 pass and 69 and 81 fail. Byte 27 is the low byte of the text offset,
        // which must not be less than the header's 108 bytes. The cells case sets an offset of
        // 100, below the text's 200, and the window cases use 4096 in a fork of 400.
        const char* what;
        std::function<void(std::string&)> change;
        bool valid;
    } cases[] = {
        {"as built", [](std::string&) {}, true},
        {"version 69", [](std::string& h) { h[1] = 69; }, false},
        {"version 80", [](std::string& h) { h[1] = 80; }, true},
        {"version 81", [](std::string& h) { h[1] = 81; }, false},
        {"text at 107", [](std::string& h) { h[27] = 107; }, false},
        {"text at 108", [](std::string& h) { h[27] = 108; }, true},
        {"cells before text",
         [](std::string& h) { h.replace(32, 4, std::string("\0\0\0\x64", 4)); }, false},
        {"window offset past the file",
         [](std::string& h) { h.replace(68, 4, std::string("\0\0\x10\0", 4)); }, false},
        {"window length past the file",
         [](std::string& h) { h.replace(72, 4, std::string("\0\0\x10\0", 4)); }, false},
        {"negative text length",
         [](std::string& h) { h.replace(28, 4, std::string("\xff\xff\xff\xf0", 4)); }, false},
    };
    // Text, cells and so on all at 200 with length 0 in a 400-byte fork.
    Bytes base;
    base.U16(70).Zero(22);
    // Offset and length pairs start at byte 24, and the fourth is followed by one more four-byte
    // field. That field moves the last pair to 68 and 72, where the window cases change it.
    for (int i = 0; i < 6; ++i) {
        base.U32(200).U32(0);
        if (i == 3)
            base.U32(0);
    }
    base.Zero(32);
    ASSERT_EQ(base.b.size(), 108u);
    for (const Case& c : cases) {
        std::string h = base.b;
        c.change(h);
        // The length of the whole fork is passed separately from the header's bytes, so the
        // extents can be tested without building the 400 bytes.
        EXPECT_EQ(FgvHeader(reinterpret_cast<const UInt8*>(h.data()), h.size()).IsValid(400),
                  c.valid)
            << c.what;
    }
}

TEST_F(FgvFileTest, NewDocumentHeaderAndBlocksAreTheFormatsBytes) {
    Hypertext h(nullptr);
    h.Root()->SetName("R");
    Node* a = Child(h, "A");
    a->GetContent()->SetText("Hi");
    a->SetWindowPosition(Rect{10, 20, 300, 400});
    const std::string fork = FgvFile::WriteDataFork(h).fork;

    Bytes header;
    header.U16(70).Zero(8).U16(2).U16(0).U16(0).U16(4096).U16(4096).U16(4096).U16(4096);
    // Each block starts where the one before ends: "Hi" with its padding takes 4 bytes from 200,
    // two cells of 148 take 296 from 204, and two structure records of 24 take 48 from 500. The
    // empty blocks all stand at 548 with length 0.
    header.U32(200).U32(4).U32(204).U32(296).U32(500).U32(48).U32(548).U32(0).U32(0);
    header.U32(548).U32(0).U32(548).U32(0);
    header.Zero(4).U16(1).U16(0).U16(99).U16(148).U16(374).Zero(2).U32(62260).Zero(12);
    ASSERT_GE(fork.size(), 548u);
    EXPECT_EQ(fork.substr(0, 108), header.b);
    EXPECT_EQ(fork.substr(108, 92), std::string(92, '\0'));
    EXPECT_EQ(fork.substr(200, 4), std::string("Hi\0\0", 4));

    const std::string creator = FgvRecord::FromUTF8(a->GetFablegroveCreator(), 8);
    Bytes cell;
    cell.U32(long(a->GetFablegroveID())).Str(creator, 8).Str("A", 26).Zero(34);
    // The text span starts at 0 with length 2, the padding not counted. A span that is not used
    // has start -1 and length 0, which keeps it apart from a real span at the beginning of the
    // block.
    cell.U32(UInt32(a->Modified())).U32(0).U32(2).U32(-1).U32(0).U32(-1).U32(0).U32(-1).U32(0);
    cell.U32(0).U32(0).Zero(14).U16(10).U16(20).U16(300).U16(400).Zero(2).U32(0).Zero(4);
    // The root's cell comes first, so the note's begins one cell length further on.
    EXPECT_EQ(fork.substr(204 + 148, 148), cell.b);

    const std::string rootCreator = FgvRecord::FromUTF8(h.Root()->GetFablegroveCreator(), 8);
    const long rootID = long(h.Root()->GetFablegroveID());
    Bytes structure;
    // A record is two identities, parent then child, each a 4-byte number and an 8-byte creator.
    // The root has no parent and is recorded as its own.
    structure.U32(rootID).Str(rootCreator, 8).U32(rootID).Str(rootCreator, 8);
    structure.U32(rootID).Str(rootCreator, 8).U32(long(a->GetFablegroveID())).Str(creator, 8);
    EXPECT_EQ(fork.substr(500, 48), structure.b);
}

TEST_F(FgvFileTest, HandMadeForkReadsIntoNotesTreeLinksKeywordsAndWindows) {
    FgvFile::ReadDataFork(&larch, ThreeNotes().Build());
    Node* root = larch.Root();
    ASSERT_EQ(root->Name(), "Root");
    EXPECT_EQ(root->GetFablegroveID(), 1u);
    // Stored A then B; B lies above, so it comes first.
    EXPECT_EQ(Names(root), (std::vector<std::string>{"B", "A"}));
    // A note is identified by number and creator together, and can be looked up this way only
    // after the whole fork has been read.
    Node* a = larch.FindNode(2, "qf");
    Node* b = larch.FindNode(3, "qf");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetContent()->GetText(), "Hello");
    ASSERT_EQ(a->GetContent()->GetStyleCount(), 2);
    EXPECT_EQ(a->GetContent()->GetStyle(1).start, 1);
    EXPECT_EQ(a->GetContent()->GetStyle(1).face, 1);
    double x = 0, y = 0;
    a->GetPosition(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    // The window is stored as top, left, bottom, right, so checking top and right catches a swap
    // of the axes.
    const Rect window = a->GetWindowPosition();
    EXPECT_EQ(window.top, 30);
    EXPECT_EQ(window.right, 340);
    EXPECT_EQ(b->Justification(), 1); // 0x30: centred wins
    EXPECT_EQ(a->Justification(), 0);

    const LinkBundle links = larch.Links()->All();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->SourceNode(), a);
    EXPECT_EQ(links[0]->DestNode(), b);
    EXPECT_EQ(links[0]->GetSourceStart(), 1);
    EXPECT_EQ(links[0]->GetSourceLength(), 3);
    EXPECT_EQ(links[0]->Name(), "see");
    EXPECT_EQ(links[0]->Guard(), "guard");

    EXPECT_NE(b->GetLong("red"), 0);
    EXPECT_EQ(a->GetLong("red"), 0);
    ASSERT_EQ(larch.GetWindowData()->Count(), 1);
    EXPECT_EQ(larch.GetWindowData()->ForNode(0, &larch), b);
    // The uninterpreted bytes survive.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(larch.GetFablegroveHeader().data()) + 2, 8),
              "carried!");
}

TEST_F(FgvFileTest, CellsRoundTripTheirFields) {
    Hypertext h(nullptr);
    Node* five = Child(h, "five");
    five->GetContent()->SetText("12345");
    // The name field is a length byte and 25 characters, so the 30 are cut to 25. The length byte
    // has to say 25 as well, since a reader trusts it for the end of the name.
    Node* six = Child(h, std::string(30, 'n'));
    six->GetContent()->SetText("123456");
    six->SetDouble("Xpos", 12.5);
    six->SetDouble("Ypos", -0.3);
    six->SetWindowPosition(Rect{20, 10, 300, 60}); // 50 wide
    six->SetJustification(-1);
    Node* empty = Child(h, "empty");
    empty->SetJustification(1);
    empty->SetWindowPosition(Rect{-1, -1, -1, -1});
    const std::string fork = FgvFile::WriteDataFork(h).fork;
    const std::string cells = Block(fork, FgvHeader::kCellOffset);
    // Cell 0 is the root's, so 1, 2 and 3 are the notes in the order they were made.
    const auto cell = [&](int i) { return cells.substr(std::size_t(i) * 148, 148); };
    // Spans: "12345" + 1 zero at 0, "123456" + 2 zeros at 6.
    EXPECT_EQ(U32(cell(1), 76), 0u);
    EXPECT_EQ(U32(cell(1), 80), 5u);
    EXPECT_EQ(U32(cell(2), 76), 6u);
    EXPECT_EQ(U32(cell(2), 80), 6u);
    // A text gets at least one zero and ends on an even length: 5 becomes 6 and 6 becomes 8. These
    // 14 bytes are then counted as 16, a multiple of four, just as "Hi" alone fills 4.
    EXPECT_EQ(U32(fork, FgvHeader::kTextLength), 16u);
    EXPECT_EQ(U32(cell(3), 76), 0xFFFFFFFFu);
    EXPECT_EQ(U32(cell(3), 80), 0u);
    EXPECT_EQ(UInt8(cell(2)[12]), 25);
    EXPECT_EQ(U32(cell(2), 108), 819200u);
    // Positions are stored times 65536. 12.5 gives 819200 exactly, while -0.3 gives -19660.8 and
    // loses its fraction toward zero, not downward to -19661.
    EXPECT_EQ(SInt32(U32(cell(2), 112)), -19660);
    // Window: top, left, bottom, right; the unset one becomes the default window.
    EXPECT_EQ(cell(2).substr(130, 8), Bytes().U16(20).U16(10).U16(300).U16(110).b);
    EXPECT_EQ(cell(3).substr(130, 8), Bytes().U16(20).U16(2).U16(360).U16(508).b);
    EXPECT_EQ(U32(cell(2), 140), 0x20u);
    EXPECT_EQ(U32(cell(3), 140), 0x10u);

    Larch back(nullptr);
    FgvFile::ReadDataFork(&back, fork);
    Node* six2 = back.FindNode(six->GetFablegroveID(), six->GetFablegroveCreator());
    ASSERT_NE(six2, nullptr);
    EXPECT_EQ(six2->Name(), std::string(25, 'n'));
    EXPECT_EQ(six2->GetContent()->GetText(), "123456");
    double x = 0, y = 0;
    six2->GetPosition(x, y);
    // Only the horizontal position can be compared exactly, because 12.5 has an exact fixed-point
    // form. The vertical one comes back as -19660 / 65536, slightly off -0.3.
    EXPECT_EQ(x, 12.5);
    EXPECT_EQ(six2->Justification(), -1);
    EXPECT_EQ(back.FindNode(empty->GetFablegroveID(), empty->GetFablegroveCreator())
                  ->GetContent()
                  ->GetText(),
              "");
}

TEST_F(FgvFileTest, NonASCIITextKeepsRunsAndAnchorsOnTheirCharacters) {
    Hypertext h(nullptr);
    Node* a = Child(h, "caf\xC3\xA9");
    Node* b = Child(h, "b");
    a->GetContent()->SetText("caf\xC3\xA9 \xE2\x98\x83 ok"); // "café ☃ ok"
    ScrpSTElement plain, bold;
    bold.start = 3; // the "é"
    bold.face = 1;
    a->GetContent()->SetStyle({StyleElement(plain), StyleElement(bold)});
    LinkRecord record;
    record.mSource = a;
    record.mDest = b;
    // Offsets in the model count UTF-8 bytes. The é takes two and the snowman three, so "ok"
    // begins at 10 although only seven characters precede it.
    record.mSourceStart = 10; // "ok", after the snowman
    record.mSourceLength = 2;
    new FgvLink(record);
    const FgvFile::Written written = FgvFile::WriteDataFork(h);
    EXPECT_TRUE(written.lossy); // the snowman has no form in the file
    const std::string text = Block(written.fork, FgvHeader::kTextOffset);
    // The é is the single byte 0x8E and the snowman a question mark, so nine characters take nine
    // bytes. The anchor in the file must follow this shorter text, not the model's offsets.
    EXPECT_EQ(text.substr(0, 9), "caf\x8E ? ok");

    Larch back(nullptr);
    FgvFile::ReadDataFork(&back, written.fork);
    Node* a2 = back.Root()->Son();
    EXPECT_EQ(a2->Name(), "caf\xC3\xA9");
    EXPECT_EQ(a2->GetContent()->GetText(), "caf\xC3\xA9 ? ok");
    ASSERT_EQ(a2->GetContent()->GetStyleCount(), 2);
    EXPECT_EQ(a2->GetContent()->GetStyle(1).start, 3);
    EXPECT_EQ(a2->GetContent()->GetStyle(1).face, 1);
    const LinkBundle links = back.Links()->All();
    ASSERT_EQ(links.size(), 1u);
    // "?" is one byte where the snowman was three: "ok" moves from 10 to 8.
    EXPECT_EQ(links[0]->GetSourceStart(), 8);
    EXPECT_EQ(links[0]->GetSourceLength(), 2);
}

TEST_F(FgvFileTest, StyleSpanWithoutTextClearsRunsAndReadingStampsTimes) {
    Fork f;
    // The span of 22 bytes is a count of one and a single 20-byte run; the two zeros after it are
    // padding. The cell has this style span but no text, so there is nothing for the run to apply
    // to.
    f.text = Bytes().U16(1).Raw(StyleRun(0, 1)).Zero(2).b;
    f.cells = Cell(1, "qf", "Root", {}, {0, 22}, 0, 0);
    f.cellCount = 1;
    f.structure = Pair(1, 1);
    f.cells.replace(72, 4, Bytes().U32(12345).b); // a stored time, not used
    FgvFile::ReadDataFork(&larch, f.Build());
    EXPECT_FALSE(larch.Root()->GetContent()->HasStyle());
    // The clock is not frozen here, so the time is allowed to differ by up to 120 seconds. The
    // stored 12345 is far outside that and would be noticed.
    EXPECT_NEAR(double(larch.Root()->Modified()), double(STime().GetNew()), 120);
    // Both times must come from one reading of the clock, or a read that crossed a second could
    // give a note modified after it was created.
    EXPECT_EQ(larch.Root()->Created(), larch.Root()->Modified());
}

TEST_F(FgvFileTest, LinkStringsTakeEvenParts) {
    Hypertext h(nullptr);
    Node* a = Child(h, "a");
    Node* b = Child(h, "b");
    // The three lengths cover the cases of the padding. A length byte and 64 characters make 65
    // and take 66, 3 characters make 4 and need none, and an empty string is one byte padded to 2.
    for (std::size_t length : {64u, 3u, 0u}) {
        LinkRecord record;
        record.mSource = a;
        record.mDest = b;
        record.mName = std::string(length, 'x');
        new FgvLink(record);
    }
    const std::string links = Block(FgvFile::WriteDataFork(h).fork, FgvHeader::kLinkOffset);
    // Each record: name part, 60 fixed bytes, an empty guard's 2 bytes.
    ASSERT_EQ(links.size(), 66u + 62 + 4 + 62 + 2 + 62);
    EXPECT_EQ(UInt8(links[0]), 64);
    EXPECT_EQ(links[65], '\0');
    // The second record starts after the first's 66-byte name part and its other 62 bytes, at 128.
    EXPECT_EQ(UInt8(links[66 + 62]), 3);
    EXPECT_EQ(UInt8(links[66 + 62 + 4 + 62]), 0);

    Fork f = ThreeNotes();
    // The length byte is raised to 65 and enough bytes are put behind it, so the name really has
    // what it claims. What must be refused is the length, one above the 64 that the writer
    // accepts.
    f.links = LinkRec("", 2, 0, 0, 3);
    f.links[0] = char(65);
    f.links.insert(1, std::string(66, 'x'));
    EXPECT_EQ(ErrorCodeOf([&] { FgvFile::ReadDataFork(&larch, f.Build()); }), err_AssertFailed);
}

TEST_F(FgvFileTest, ReadingReplacesTheDocumentsLinks) {
    // The document already has a note and a link before the read. The fork brings no links of its
    // own, so a count of 0 can only mean that the old link went away with the old content.
    Node* a = larch.MakeNode("a", larch.Root(), nullptr, 0, 0);
    LinkRecord record;
    record.mSource = a;
    record.mDest = larch.Root();
    new FgvLink(record);
    Fork f = ThreeNotes();
    f.links.clear();
    f.linkCount = 0;
    FgvFile::ReadDataFork(&larch, f.Build());
    EXPECT_EQ(larch.Links()->size(), 0u);
}

TEST_F(FgvFileTest, KeywordsSkipTheRootAndNamesTakenElsewhere) {
    Hypertext h(nullptr);
    Node* a = Child(h, "a");
    h.Attributes()->CreateBasicAttribute("rootonly", "Fablegrove", false, 0);
    // A keyword held by the root alone would need a record without notes. It is left out entirely,
    // which leaves "blue" as the only record.
    h.Root()->SetLong("rootonly", 1);
    a->SetLong("blue", 1);
    const std::string fork = FgvFile::WriteDataFork(h).fork;
    EXPECT_EQ(U16(fork, FgvHeader::kKeywordCount), 1);
    EXPECT_EQ(Block(fork, FgvHeader::kKeywordOffset),
              Bytes()
                  .Str("blue", 26)
                  .U32(1)
                  .U32(long(a->GetFablegroveID()))
                  .Str(FgvRecord::FromUTF8(a->GetFablegroveCreator(), 8), 8)
                  .b);
    // The longest record is this one: 26 bytes of name, 4 of count and one identity of 12 make 42.
    EXPECT_EQ(U32(fork, FgvHeader::kLongestKeyword), 42u);
    // No windows: length 0.
    EXPECT_EQ(U32(fork, FgvHeader::kWindowLength), 0u);

    // "Name" already belongs to an attribute that every note has. Taking it as a keyword would
    // overwrite the name of note 2, so that record is passed over while "red" after it is still
    // applied.
    Fork f = ThreeNotes();
    f.keywords = Keyword("Name", {2}) + Keyword("red", {3});
    f.keywordCount = 2;
    FgvFile::ReadDataFork(&larch, f.Build());
    EXPECT_EQ(larch.FindNode(2, "qf")->Name(), "A");
    EXPECT_NE(larch.FindNode(3, "qf")->GetLong("red"), 0);
    const Attribute* category = larch.Attributes()->GetAttribute("Fablegrove");
    ASSERT_TRUE(category && category->IsValid());
}

TEST_F(FgvFileTest, EveryKeywordRecordMarksItsNotes) {
    // A note under several records, one name in two records, and a reference to a note no
    // cell made: each note carries every keyword any record gives it, and only those.
    Fork f = ThreeNotes();
    // Number 9 belongs to no cell and is skipped, but note 3 behind it in the same record must
    // still be marked. The second "red" record repeats note 2, whose value has to stay 1 and not
    // be counted up.
    f.keywords = Keyword("red", {2, 3}) + Keyword("blue", {9, 3}) + Keyword("green", {}) +
                 Keyword("red", {2}) + Keyword("cyan", {2});
    f.keywordCount = 5;
    FgvFile::ReadDataFork(&larch, f.Build());
    Node* root = larch.FindNode(1, "qf");
    Node* a = larch.FindNode(2, "qf");
    Node* b = larch.FindNode(3, "qf");
    ASSERT_TRUE(root && a && b);
    const struct {
        const Node* note;
        std::vector<std::string> marked, unmarked;
    } cases[] = {
        {a, {"red", "cyan"}, {"blue", "green"}},
        {b, {"red", "blue"}, {"green", "cyan"}},
        {root, {}, {"red", "blue", "green", "cyan"}},
    };
    for (const auto& c : cases) {
        for (const std::string& k : c.marked)
            EXPECT_EQ(c.note->GetLong(k), 1) << c.note->Name() << " " << k;
        for (const std::string& k : c.unmarked)
            EXPECT_EQ(c.note->GetLong(k), 0) << c.note->Name() << " " << k;
    }
}

TEST_F(FgvFileTest, OnlyNotesOfTheTreeGiveLinksKeywordsAndStructure) {
    // A hidden note is out of the tree: its links and keywords are not written, and the
    // records of the others name their notes and parents as the cells do.
    Hypertext h(nullptr);
    Node* a = Child(h, "a");
    Node* gone = Child(h, "gone");
    Node* c = Child(h, "c", a);
    a->GetContent()->SetText("caf\xC3\xA9 au lait");
    for (const char* keyword : {"kept", "lost"})
        h.Attributes()->CreateBasicAttribute(keyword, "Fablegrove", false, 0);
    gone->SetLong("lost", 1);
    gone->SetLong("kept", 1);
    c->SetLong("kept", 1);
    MakeLink(a, gone, 0, 2, "to gone", "");
    MakeLink(gone, c, 0, 0, "from gone", "");
    MakeLink(a, c, 5, 2, "kept", "");
    // The note is hidden only after its links and keywords exist, so the writer meets references
    // to it from both ends. Both links touching it must be dropped, and "lost", which nobody else
    // carries, must leave no record.
    gone->Hide(true);
    const std::string fork = FgvFile::WriteDataFork(h).fork;
    const auto identity = [](const Node* n) {
        return Bytes()
            .U32(long(n->GetFablegroveID()))
            .Str(FgvRecord::FromUTF8(n->GetFablegroveCreator(), 8), 8)
            .b;
    };
    EXPECT_EQ(U32(fork, FgvHeader::kCellLength), 3u * 148);
    EXPECT_EQ(Block(fork, FgvHeader::kStructureOffset), identity(h.Root()) + identity(h.Root()) +
                                                            identity(h.Root()) + identity(a) +
                                                            identity(a) + identity(c));
    EXPECT_EQ(U16(fork, FgvHeader::kKeywordCount), 1);
    EXPECT_EQ(Block(fork, FgvHeader::kKeywordOffset),
              Bytes().Str("kept", 26).U32(1).b + identity(c));
    ASSERT_EQ(U16(fork, FgvHeader::kLinkCount), 1);
    const std::string links = Block(fork, FgvHeader::kLinkOffset);
    // "kept" with its length byte is padded from 5 to 6, then come 60 fixed bytes and 2 for the
    // empty guard. In the fixed part the source's identity stands at 12, the anchor's start and
    // length at 24 and 26, and the target's identity at 28.
    ASSERT_EQ(links.size(), 6u + 60 + 2);
    EXPECT_EQ(links.substr(0, 6), Bytes().Str("kept", 6).b);
    EXPECT_EQ(links.substr(6 + 12, 12), identity(a));
    // "café au lait": the anchor at the model's 5 is the file's 4.
    EXPECT_EQ(U16(links, 6 + 24), 4);
    EXPECT_EQ(U16(links, 6 + 26), 2);
    EXPECT_EQ(links.substr(6 + 28, 12), identity(c));
    delete gone; // a hidden note is its own
}

TEST_F(FgvFileTest, StructureNamesEachParentAfterADeepBranch) {
    // After the deepest note of one branch, the next note's parent is found back up the tree.
    Hypertext h(nullptr);
    Node* a = Child(h, "a");
    Node* b = Child(h, "b", a);
    Node* c = Child(h, "c", b);
    Node* d = Child(h, "d");
    Node* e = Child(h, "e", d);
    // Made last, but written straight after c, because the records follow the tree depth first and
    // not the order of creation. Going from c to f climbs one level; going from f to d climbs to
    // the root, past two finished parents.
    Node* f = Child(h, "f", b);
    const auto pair = [](const Node* parent, const Node* child) {
        Bytes bytes;
        for (const Node* n : {parent, child})
            bytes.U32(long(n->GetFablegroveID()))
                .Str(FgvRecord::FromUTF8(n->GetFablegroveCreator(), 8), 8);
        return bytes.b;
    };
    const std::string fork = FgvFile::WriteDataFork(h).fork;
    Node* root = h.Root();
    EXPECT_EQ(Block(fork, FgvHeader::kStructureOffset),
              pair(root, root) + pair(root, a) + pair(a, b) + pair(b, c) + pair(b, f) +
                  pair(root, d) + pair(d, e));
}

TEST_F(FgvFileTest, MalformedForksAreRefusedLeavingTheDocumentAlone) {
    // The hand-made fork has three cells, and each case breaks one thing in it. Changes at 148 +
    // 80 and 2 * 148 hit the second cell's text length and the third cell's number. Cutting the
    // structure to 48 bytes leaves two records, too few to place every note. Only a structure
    // record naming no cell gives err_NilPointer.
    struct Case {
        const char* what;
        std::function<void(Fork&)> change;
        ExceptionCode code;
    } cases[] = {
        {"text span past its block",
         [](Fork& f) { f.cells.replace(148 + 80, 4, Bytes().U32(500).b); }, err_AssertFailed},
        {"style run past its span", [](Fork& f) { f.text.replace(6, 2, Bytes().U16(9).b); },
         err_AssertFailed},
        {"more cells than the block holds", [](Fork& f) { f.cellCount = 4; }, err_AssertFailed},
        {"more links than the block holds", [](Fork& f) { f.linkCount = 2; }, err_AssertFailed},
        {"more keywords than the block holds", [](Fork& f) { f.keywordCount = 2; },
         err_AssertFailed},
        {"more references than the block holds",
         [](Fork& f) { f.keywords.replace(26, 4, Bytes().U32(5).b); }, err_AssertFailed},
        {"a negative count", [](Fork& f) { f.linkCount = -1; }, err_AssertFailed},
        {"a structure cycle", [](Fork& f) { f.structure += Pair(2, 3) + Pair(3, 2); },
         err_AssertFailed},
        {"a record naming no cell", [](Fork& f) { f.structure += Pair(1, 9); }, err_NilPointer},
        {"two cells of one identity",
         [](Fork& f) { f.cells.replace(2 * 148, 4, Bytes().U32(2).b); }, err_AssertFailed},
        {"a note outside the tree", [](Fork& f) { f.structure.resize(48); }, err_AssertFailed},
        {"a root with a parent", [](Fork& f) { f.structure += Pair(2, 1); }, err_AssertFailed},
    };
    for (const Case& c : cases) {
        Larch doc(nullptr);
        Node* root = doc.Root();
        Fork f = ThreeNotes();
        c.change(f);
        EXPECT_EQ(ErrorCodeOf([&] { FgvFile::ReadDataFork(&doc, f.Build()); }), c.code) << c.what;
        // The root must be the very same object and still have no sons. A reader therefore has to
        // check everything before it changes the document, as the structure errors only show once
        // all the cells are known.
        EXPECT_EQ(doc.Root(), root) << c.what;
        EXPECT_EQ(doc.Root()->Son(), nullptr) << c.what;
        EXPECT_EQ(doc.FindNode(2, "qf"), nullptr) << c.what;
    }
}

TEST_F(FgvFileTest, AnchorPastItsTextIsClamped) {
    Fork f = ThreeNotes();
    // The anchor starts at 3 in "Hello" and asks for 400 characters. The start is kept and the
    // length cut to the 2 that remain, so an overlong anchor does not make the file unreadable.
    f.links = LinkRec("far", 2, 3, 400, 3);
    FgvFile::ReadDataFork(&larch, f.Build());
    const LinkBundle links = larch.Links()->All();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->GetSourceStart(), 3);
    EXPECT_EQ(links[0]->GetSourceLength(), 2);
}

TEST_F(FgvFileTest, WriterRefusesWhatTheCountsCannotHold) {
    Hypertext h(nullptr);
    Node* root = h.Root();
    // With the root this makes 32,768 notes, one more than a signed 16-bit count can hold.
    for (int i = 0; i < 32767; ++i)
        root->AddSon(Node::Create(&h));
    EXPECT_EQ(ErrorCodeOf([&] { FgvFile::WriteDataFork(h); }), err_AssertFailed);
    // The writer is run again to see the message, since ErrorCodeOf yields only the code. The
    // limit has to be named in it for the user to know what to reduce.
    try {
        FgvFile::WriteDataFork(h);
    } catch (const LException& e) {
        EXPECT_NE(std::string(e.what()).find("32,767"), std::string::npos);
    }
    // Now there are exactly 32,767 notes, the largest number allowed, and ErrorCodeOf gives 0
    // because nothing is thrown. Together with the refusal above this fixes the limit to the note.
    delete root->YoungestSon();
    EXPECT_EQ(ErrorCodeOf([&] { FgvFile::WriteDataFork(h); }), 0);
}

TEST_F(FgvFileTest, RoundTripKeepsTheDocument) {
    Hypertext h(nullptr);
    Node* a = Child(h, "alpha");
    Node* b = Child(h, "beta", a);
    Node* c = Child(h, "gamma");
    // The positions decide the order of brothers on reading, so alpha is put above gamma to keep
    // the order they have here.
    a->SetPosition(1, 1);
    c->SetPosition(1, 2);
    b->GetContent()->SetText("some text\rline two");
    ScrpSTElement run;
    run.face = 2;
    run.size = 14;
    b->GetContent()->SetStyle({StyleElement(run)});
    b->SetLong("green", 1);
    MakeLink(b, c, 5, 4, "why", "go");
    GiveTextWindow(h, b);
    const std::string fork = FgvFile::WriteDataFork(h).fork;

    Larch back(nullptr);
    FgvFile::ReadDataFork(&back, fork);
    EXPECT_EQ(Names(back.Root()), (std::vector<std::string>{"alpha", "gamma"}));
    Node* b2 = back.Root()->Son()->Son();
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(b2->Name(), "beta");
    EXPECT_EQ(b2->GetContent()->GetText(), "some text\rline two");
    ASSERT_EQ(b2->GetContent()->GetStyleCount(), 1);
    EXPECT_EQ(b2->GetContent()->GetStyle(0).face, 2);
    EXPECT_EQ(b2->GetContent()->GetStyle(0).size, 14);
    EXPECT_NE(b2->GetLong("green"), 0);
    const LinkBundle links = back.Links()->All();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->SourceNode(), b2);
    EXPECT_EQ(links[0]->DestNode()->Name(), "gamma");
    EXPECT_EQ(links[0]->GetSourceStart(), 5);
    EXPECT_EQ(links[0]->GetSourceLength(), 4);
    EXPECT_EQ(links[0]->Name(), "why");
    EXPECT_EQ(links[0]->Guard(), "go");
    EXPECT_EQ(back.GetWindowData()->ForNode(0, &back), b2);
    // And the same bytes again, but for the modification times, which reading stamps.
    const auto timeless = [](std::string f) {
        // The fork is passed by value, so the caller's copy keeps its times. The four bytes at 72
        // of every 148-byte cell are cleared, and the first 200 bytes, the header, are left out of
        // the comparison.
        const std::size_t cells = U32(f, FgvHeader::kCellOffset);
        for (std::size_t at = cells; at < cells + U32(f, FgvHeader::kCellLength); at += 148)
            f.replace(at + 72, 4, 4, '\0');
        return f.substr(200);
    };
    EXPECT_EQ(timeless(FgvFile::WriteDataFork(back).fork), timeless(fork));
}

} // namespace
