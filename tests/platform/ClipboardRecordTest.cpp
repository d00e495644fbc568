/*
 * Tests the byte stream that ClipboardWriter makes from a note and that ClipboardReader turns back
 * into notes. The fixture builds a small linked tree; Copy gives a note's record as a string, the
 * tests read, cut, patch or hand-write such strings, and Paste feeds them back in under root,
 * after c. Within a test the originals and the pasted notes live in the same model, so checks on
 * new notes compare it before and after a paste. Warnings land on the headless display, which is
 * reset around each test.
 */
#include "model/Content.h"
#include "model/NodeVector.h"
#include "platform/ClipboardReader.h"
#include "platform/ClipboardWriter.h"
#include "support/LinkFixture.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// a holds a1; a links to a1 (inside the copy) and to c (outside); c links to a (into it).
struct CopiedNotes : NotesToLink {
    Node* a1 = nullptr;
    // The inherited SetUp has to run first, because Make and Join work on the notes it provides.
    void SetUp() override {
        NotesToLink::SetUp();
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        a1 = Make("a1", a);
        a->SetText("caf\xC3\xA9 text");
        a->Set("Tags", "x;y");
        // 0 and 4 are the start and length of the source range, which the round-trip test reads
        // back from the pasted link.
        Join(a, a1, "inside", 0, 4);
        Join(a, c, "outside");
        Join(c, a, "inward");
    }
    void TearDown() override {
        toolbox::HeadlessDisplay::Get().Reset();
        NotesToLink::TearDown();
    }

    // The handle from the writer is disposed of when the block goes out of scope, so its bytes are
    // copied into a string that the tests can cut and edit.
    std::string Copy(Node* note) {
        ClipboardWriter writer(note);
        StHandleBlock bytes(writer.Get());
        return HandleToString(bytes.Get());
    }
    // root and c are the father and elder brother for the first pasted note. The result is null
    // when the bytes yield no note.
    Node* Paste(const std::string& bytes) {
        StHandleBlock data(NewHandleFrom(bytes));
        return ClipboardReader(data.Get(), root, c).Result();
    }
    // Counts matches instead of stopping at the first, so an expected 1 also rules out a
    // duplicated link.
    int Outbound(Node* note, const std::string& type, Node* to) {
        int n = 0;
        for (Link* link : note->OutboundLinks())
            n += link->Name() == type && link->Dest() == to;
        return n;
    }
};

} // namespace

using ClipboardRecords = CopiedNotes;

// Reads the stream strictly in order: one missing or extra field would shift all later reads. The
// seven fields are the six in the array and Properties.
TEST_F(ClipboardRecords, SingleNoteWritesOneRecordOfSevenFields) {
    Node* lone = Make("lone", root);
    LHandleStream in(NewHandleFrom(Copy(lone)));
    EXPECT_EQ(in.ReadCountedString(), "Node ");
    UInt32 number = 0;
    in >> number;
    EXPECT_EQ(number, 1u);
    EXPECT_EQ(in.ReadCountedString(), " [ ");
    const char* fields[] = {"Text ", "Style ", "Pics ", "Picdes ", "Father ", "Elder "};
    for (const char* field : fields) {
        EXPECT_EQ(in.ReadCountedString(), field);
        // The tag tells how to read the value: a handle is a block that this test then owns and
        // must dispose of, an id is a kind and a number.
        const std::string tag = in.ReadCountedString();
        if (tag == "handle ")
            DisposeHandle(in.ReadHandleBlock());
        else {
            EXPECT_EQ(tag, "id  ");
            EXPECT_EQ(in.ReadCountedString(), "Node ");
            in >> number;
            EXPECT_EQ(number, 0u) << field; // parent and elder lie outside the stream
        }
    }
    EXPECT_EQ(in.ReadCountedString(), "Properties ");
    EXPECT_EQ(in.ReadCountedString(), "plist ");
    EXPECT_EQ(in.ReadCountedString(), " [ ");
    // Each turn reads a key in the condition and its value in the body, until the list's closing
    // bracket turns up in place of a key. The record's own bracket follows it.
    while (in.ReadCountedString() != " ] ")
        in.ReadCountedString();
    EXPECT_EQ(in.ReadCountedString(), " ] ");
    EXPECT_TRUE(in.AtEnd());
}

TEST_F(ClipboardRecords, CopyAndPasteRoundTripsNotesValuesTextAndLinks) {
    const std::string bytes = Copy(a);
    Node* pasted = Paste(bytes);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->Father(), root);
    EXPECT_EQ(pasted->ElderBrother(), c);
    EXPECT_EQ(pasted->Name(), "a");
    EXPECT_EQ(pasted->GetString("Tags"), "x;y");
    EXPECT_EQ(pasted->GetContent()->GetText(), "caf\xC3\xA9 text");
    Node* child = pasted->Son();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Name(), "a1");

    // Destinations are resolved in two ways: a link to a copied note must lead to the new child,
    // not to a1, while a link out of the copy must lead to the existing c.
    EXPECT_EQ(Outbound(pasted, "inside", child), 1);
    EXPECT_EQ(Outbound(pasted, "outside", c), 1);
    EXPECT_EQ(Outbound(c, "inward", pasted), 0); // only links that start in the copy
    Link* inside = pasted->OutboundLinks().front();
    EXPECT_EQ(inside->GetSourceStart(), 0);
    EXPECT_EQ(inside->GetSourceLength(), 4);
    // The originals keep their links.
    EXPECT_EQ(Outbound(a, "inside", a1), 1);
    EXPECT_EQ(Outbound(c, "inward", a), 1);
}

// Tries each proper prefix of the record, from no bytes to all but the last, so the stream breaks
// off at every possible place.
TEST_F(ClipboardRecords, CutShortRecordsPasteWhatCameBeforeThemOnly) {
    const std::string bytes = Copy(a);
    const std::string text = a->GetContent()->GetText();
    const std::size_t notesBefore = model->GetAllNodes().size();
    // What the prefixes gave so far: once read, a value is pasted from every longer prefix.
    bool named = false, tagged = false, texted = false, childNamed = false;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // Notes from shorter prefixes stay in the model, so each turn takes its own snapshot;
        // whatever is not in it came from this paste.
        const NodeVector& all = model->GetAllNodes();
        const std::set<Node*> old(all.begin(), all.end());
        Node* pasted = Paste(bytes.substr(0, length));
        std::vector<Node*> made;
        for (Node* n : model->GetAllNodes())
            if (!old.count(n))
                made.push_back(n);
        // The copy holds only a and a1, so no prefix may give more than two notes.
        ASSERT_LE(made.size(), 2u) << length;
        if (made.empty())
            continue;
        // Each note holds the values of the note it copies, as far as they were read.
        ASSERT_NE(pasted, nullptr) << length;
        EXPECT_EQ(pasted->Father(), root) << length;
        EXPECT_TRUE(pasted->Name().empty() || pasted->Name() == "a") << length;
        EXPECT_TRUE(pasted->GetString("Tags").empty() || pasted->GetString("Tags") == "x;y")
            << length;
        const std::string pastedText = pasted->GetContent()->GetText();
        EXPECT_TRUE(pastedText.empty() || pastedText == text) << length;
        // The flags still describe the last prefix that made a note, so these checks must come
        // before the flags are updated. If n bytes gave the name, n + 1 bytes must give it too.
        EXPECT_FALSE(named && pasted->Name().empty()) << length;
        EXPECT_FALSE(tagged && pasted->GetString("Tags").empty()) << length;
        EXPECT_FALSE(texted && pastedText.empty()) << length;
        named = !pasted->Name().empty();
        tagged = !pasted->GetString("Tags").empty();
        texted = !pastedText.empty();
        if (made.size() == 2) {
            // The order of new notes in the model is not relied on: the child is the one that
            // Paste did not return.
            Node* child = made[0] == pasted ? made[1] : made[0];
            // Placed under the first once its place has been read, at the top before.
            EXPECT_TRUE(child->Father() == pasted || child->Father() == root) << length;
            EXPECT_TRUE(child->Name().empty() || child->Name() == "a1") << length;
            // a1 has neither tags nor text, so anything found here would have leaked over from the
            // values of a.
            EXPECT_EQ(child->GetString("Tags"), "") << length;
            EXPECT_EQ(child->GetContent()->GetText(), "") << length;
            EXPECT_FALSE(childNamed && child->Name().empty()) << length;
            childNamed = !child->Name().empty();
        }
    }
    // Shows that the loop got as far as each value; otherwise the checks above could pass without
    // testing anything.
    EXPECT_TRUE(named && tagged && texted && childNamed);
    EXPECT_GT(model->GetAllNodes().size(), notesBefore);
}

TEST_F(ClipboardRecords, BadLengthsEndThePasteBeforeAllocating) {
    // A negative length, the largest SInt32, and one that is plausible but far longer than the
    // short string behind it. None may leave a note behind, although the record's head was read
    // correctly.
    for (SInt32 length : {SInt32(-5), SInt32(0x7FFFFFFF), SInt32(1000)}) {
        LHandleStream out;
        out.WriteCountedString("Node ");
        out << UInt32(1);
        out.WriteCountedString(" [ ");
        out.WriteCountedString("Text ");
        out.WriteCountedString("handle ");
        out << length;
        out.WriteCountedString("tail");
        StHandleBlock data(out.DetachDataHandle());
        const std::size_t before = model->GetAllNodes().size();
        EXPECT_EQ(ClipboardReader(data.Get(), root, nullptr).Result(), nullptr) << length;
        EXPECT_EQ(model->GetAllNodes().size(), before);
    }
}

TEST_F(ClipboardRecords, UnknownLinkFieldWarnsAndKeepsTheNotes) {
    std::string bytes = Copy(a);
    const std::size_t at = bytes.find("Sstart ");
    ASSERT_NE(at, std::string::npos);
    // The replacement has the same 7 bytes as the original, so the length stored before the string
    // still fits and only the field name is unknown.
    bytes.replace(at, 7, "Bogus! ");
    Node* pasted = Paste(bytes);
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted->Son(), nullptr);
    // Both links are lost although one field was patched, while the notes read before it remain.
    EXPECT_TRUE(pasted->OutboundLinks().empty());
    const auto& shown = toolbox::HeadlessDisplay::Get().Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].texts, std::vector<std::string>{"Bogus! "});
}

TEST_F(ClipboardRecords, LinkToANoteMissingFromTheDocumentIsDropped) {
    std::string bytes = Copy(a);
    // Must follow the copy: the bytes hold the old ID, and after the change no note answers to it.
    // c itself still exists and still serves as the elder brother.
    c->SetID(c->GetFablegroveID() + 1000, c->GetFablegroveCreator());
    Node* pasted = Paste(bytes);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(Outbound(pasted, "outside", c), 0);
    EXPECT_EQ(Outbound(pasted, "inside", pasted->Son()), 1);
}

TEST_F(ClipboardRecords, PastedNotesTakeTheirWindowPlaceAndColourOrTheDefaults) {
    // Builds the smallest useful record by hand: a name and, on request, a place and a colour.
    // Without them the reader has to fall back on defaults.
    auto record = [](bool withPlace) {
        LHandleStream out;
        out.WriteCountedString("Node ");
        out << UInt32(1);
        out.WriteCountedString(" [ ");
        out.WriteCountedString("Name ");
        out.WriteCountedString("string ");
        out.WriteCountedString("placed");
        if (withPlace) {
            out.WriteCountedString("Windowplace ");
            out.WriteCountedString("rect ");
            // In the order top, left, bottom, right, as the check below reads them.
            out << SInt16(10) << SInt16(20) << SInt16(300) << SInt16(400);
            out.WriteCountedString("Color ");
            out.WriteCountedString("color ");
            // Red, green and blue as 16-bit values; this one has to come out as the keyword
            // "blue".
            out << UInt16(0) << UInt16(0) << UInt16(0xD400);
        }
        out.WriteCountedString(" ] ");
        // The temporary block lives until the end of the full expression, so the bytes are copied
        // before the handle goes.
        return HandleToString(StHandleBlock(out.DetachDataHandle()).Get());
    };
    Node* given = Paste(record(true));
    ASSERT_NE(given, nullptr);
    const Rect place = given->GetWindowPosition();
    EXPECT_EQ((std::vector<SInt16>{place.top, place.left, place.bottom, place.right}),
              (std::vector<SInt16>{10, 20, 300, 400}));
    EXPECT_TRUE(given->HasKeyword("blue"));
    Node* defaulted = Paste(record(false));
    ASSERT_NE(defaulted, nullptr);
    const Rect standard = defaulted->GetWindowPosition();
    EXPECT_EQ((std::vector<SInt16>{standard.top, standard.left, standard.bottom, standard.right}),
              (std::vector<SInt16>{100, 100, 250, 450}));
    EXPECT_TRUE(defaulted->HasKeyword("black"));
    EXPECT_EQ(model->ScrapFlavor(), ClipboardWriter::kFlavor);
}
