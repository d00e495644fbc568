/*
 * Checks that note documents survive being written and read: a model is built or a document text
 * given, LarchWriter and LarchReader carry it across, and the results are compared as bytes,
 * notes, links and warnings shown. The fixture gives each test a fresh model under a frozen clock,
 * so date stamps come out the same from run to run. The dialog record and the NodeID counter are
 * shared across models, so tests that count dialogs within a loop or expect particular new numbers
 * reset them first. Later groups cover saving to disk, clippings, and how identities, dates and
 * values are kept.
 */
#include "document/Base64.h"
#include "document/ClippingTrust.h"
#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "document/LinkTypes.h"
#include "foundation/Change.h"
#include "foundation/SFile.h"
#include "foundation/STime.h"
#include "hypertext/Larch.h"
#include "model/Adornment.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/NodeID.h"
#include "model/NodeVector.h"
#include "model/Props.h"
#include "model/StyleElement.h"
#include "model/TextSpan.h"
#include "support/FileSizeLimit.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/DateTime.h"
#include "toolbox/sys/Files.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

using namespace testsupport;

namespace {

// QF_FIXTURES has to be a string literal supplied by the build, since it is joined to the literal
// after it at compile time.
const std::string kFixtures = QF_FIXTURES "/documents/";

std::string Fixture(const std::string& name) { return ReadFile(kFixtures + name); }

class DocumentFormat : public testing::Test {
protected:
    // Resources come first, then the dialog record is emptied and the clock fixed, and only then
    // is the model made, so that any date stamped on its notes is the frozen one. The root gets
    // number 1 of "tester" because documents built here are later searched by number and creator.
    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        TimeEnvironment::FreezeAt(2024, 1, 2, 3, 4, 5);
        larch = MakeModel();
        larch->Root()->SetID(1, "tester");
    }

    // Used for the model written and for the model read into alike, so that both know the same
    // user attribute. Colour has to be defined before a note's Colour is set or read. The root is
    // left without the number SetUp gives, so a root read from text takes its identity from the
    // file.
    std::unique_ptr<Larch> MakeModel() {
        auto model = std::make_unique<Larch>(nullptr);
        model->Attributes()->CreateBasicAttribute("Colour", "User", true, Attribute::kStringType);
        return model;
    }

    // Passing the parent's youngest son as the elder sibling puts the new note last, so notes
    // stand in the order of the calls. The explicit number replaces whatever Create assigned,
    // which keeps the golden files and the FindNode calls independent of the running counter.
    CNode* Note(const char* name, Node* parent, UInt32 id) {
        CNode* n = CNode::Create(name, parent, parent->YoungestSon(), 0, 0, true);
        n->SetID(id, "tester");
        return n;
    }

    // Gives the bytes LarchWriter streams for a model, without touching the disk. The save tests
    // compare a saved file with this same text, so the stream path serves as the reference for the
    // file path.
    static std::string Write(const Hypertext& model) {
        std::ostringstream out;
        LarchWriter(&model).Write(out);
        return out.str();
    }

    // Reads into a fresh model as a whole document, which the final true stands for here; the
    // clipping test passes false and a sibling to insert after. The check on the answer does not
    // stop the test, so the model comes back even after an unexpected answer and the caller must
    // still check for the notes it needs.
    std::unique_ptr<Larch> Read(const std::string& text, bool expect = true) {
        auto model = MakeModel();
        LarchReader reader(model->Root(), nullptr, true);
        EXPECT_EQ(reader.Parse(text), expect);
        return model;
    }

    // The dialogs recorded since the last Reset. It is a reference to the live record, so a count
    // has to be taken before the next Reset.
    static const std::vector<toolbox::ShownDialog>& Shown() {
        return toolbox::HeadlessDisplay::Get().Shown();
    }

    // A document with every section and text item.
    void Fill() {
        // Numbers 101 to 106 are relied on by the tests that call this: 101 is A, 102 its child B,
        // 103 the prototype, 104 C, 105 the alias of B, 106 the adornment. Changing a number, a
        // value or the order of creation also changes the golden files.
        Node* root = larch->Root();
        Node* a = Note("A & <b> 'q' \"x\"", root, 101);
        // The literal is split after \x01 because c, a and f are hexadecimal digits and would be
        // taken into the escape. XML 1.0 has no place for the character U+0001, so this one
        // character does not come back as itself; the round-trip test expects U+FFFD where it
        // stood.
        a->SetText("one\rtwo & <three>\ttab\r\x01"
                   "caf\xC3\xA9");
        a->Set("Colour", "dark red");
        ScrpSTElement run;
        run.start = 0;
        run.height = 14;
        run.ascent = 11;
        run.size = 12;
        // Bold is 1 and underline 4, so the face is 5, the number the read side looks for.
        run.face = 1 | 4;
        // The family is not installed on purpose. The catalog still hands out a number for it, and
        // the name has to be recoverable from that number when the style is written and again
        // after it is read.
        run.font = toolbox::FontCatalog::Get().NumberFor("No Such Family Here");
        run.color = RGBColor{0xFFFF, 0x8000, 0};
        a->GetContent()->SetStyle(std::vector<StyleElement>{StyleElement(run)});
        // Two spans, so that the reader has to pair up more than one start and length: characters
        // 1 to 2 and 5 to 7.
        a->SetStrike({TextSpan(1, 2), TextSpan(5, 3)});
        // The length is given outright: two control bytes, four letters and \xFF make 7. Bytes
        // that are not valid text show whether a picture passes through the XML unharmed.
        StHandleBlock picture(NewHandleFrom(std::string("\x01\x02pict\xFF", 7)));
        a->GetContent()->AddPicture(3, Rect{0, 0, 10, 20}, picture.Get(), true);

        Node* b = Note("B", a, 102);
        b->SetText("bee");
        b->SetRTF(std::string("{\\rtf1 bee}"));
        Node* proto = Note("Proto", root, 103);
        proto->SetBoolean("IsPrototype", true);
        Node* c = Note("C", root, 104);
        AliasNode* alias = AliasNode::CreateFor(b, root, root->YoungestSon(), 0, 0, true);
        alias->SetID(105, "tester");
        Adornment* adornment = Adornment::Create(root, root->YoungestSon(), 0, 0, true);
        adornment->SetID(106, "tester");
        adornment->SetName("backdrop");
        StHandleBlock background(NewHandleFrom(std::string("backdrop")));
        adornment->ForPicture(background.Get());

        // The link runs from the prototype to the note that inherits, so after reading, C's
        // GetPrototype is expected to answer Proto and not the other way round.
        LinkRecord prototype;
        prototype.mSource = proto;
        prototype.mDest = c;
        prototype.mName = "prototype";
        larch->CreateLink(prototype);
        // A web link still needs a note at its far end, and the root serves as that. The ampersand
        // in the address has to be escaped in the attribute and come back as one character.
        LinkRecord web;
        web.mSource = a;
        web.mDest = larch->Root();
        web.mName = "web";
        web.mURL = "https://example.org/?a=1&b=2";
        web.mTitle = "Title";
        larch->CreateLink(web);
        // An anchored link: it leaves from 3 characters of A starting at 1 and arrives at the
        // first 2 characters of B. The clipping test later finds it by the name "untitled".
        LinkRecord text;
        text.mSource = a;
        text.mDest = b;
        text.mName = "untitled";
        text.mSourceStart = 1;
        text.mSourceLength = 3;
        text.mDestStart = 0;
        text.mDestLength = 2;
        larch->CreateLink(text);
        larch->SetMacro("greet", "hello\rworld & <all>");
    }

    // The model is still null when the fixture is constructed and is made in SetUp, after the time
    // member below has set the zone and locale. Members are destroyed in reverse order, so the
    // model outlives the time environment.
    std::unique_ptr<Larch> larch;
    TimeEnvironment time{"UTC", "en_US"};
};

// Lists the direct children only, from the first son along the brothers, so the result shows the
// order of siblings as well as their names.
std::vector<std::string> Names(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child = parent->Son(); child; child = child->Brother())
        names.push_back(child->Name());
    return names;
}

// Equal texts, or where they part, with a little of each.
testing::AssertionResult SameBytes(const std::string& a, const std::string& b) {
    if (a == b)
        return testing::AssertionSuccess();
    // If one text is the beginning of the other, the loop stops at the shorter one's end, and that
    // index is reported as the difference.
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    // Starts the excerpt 80 bytes before the difference, or at the start if there are fewer. A
    // difference at 200 shows bytes 120 to 279 of each text. The start never passes the end of
    // either text, so substr cannot throw.
    const std::size_t from = i < 80 ? 0 : i - 80;
    return testing::AssertionFailure()
           << "sizes " << a.size() << " and " << b.size() << ", first difference at " << i << ":\n"
           << a.substr(from, 160) << "\n---\n"
           << b.substr(from, 160);
}

// Golden files are written by the writer itself; an environment variable makes them anew.
void Golden(const std::string& name, const std::string& text) {
    // With the variable set, the file is overwritten and the comparison skipped, so such a run
    // proves nothing about the bytes; a second run without it does. Binary mode keeps line ends as
    // the writer made them.
    if (std::getenv("QF_WRITE_GOLDEN")) {
        std::ofstream(kFixtures + name, std::ios::binary) << text;
        return;
    }
    EXPECT_TRUE(SameBytes(text, Fixture(name))) << name;
}

} // namespace

TEST_F(DocumentFormat, EmptyDocumentIsTheGoldenFileAndReadsBackToTheSameBytes) {
    const std::string text = Write(*larch);
    Golden("empty.qfn", text);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the text begins with this prefix. Everything up to the first attribute definition is thereby
    // fixed, whatever the golden file says.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<quillfern version=\"2\" "
                         "revision=\"8\" >\n<attrib Name=\"anything\" ",
                         0),
              0u);
    EXPECT_NE(text.find("<links >\n</links>\n<macros >\n</macros>\n<preferences >\n</preferences>"
                        "\n<windows >\n</windows>\n</quillfern>\n"),
              std::string::npos);
    // Read and written again: the definitions a fresh model already has must not be doubled by the
    // same ones arriving from the file.
    EXPECT_TRUE(SameBytes(Write(*Read(text)), text));
}

TEST_F(DocumentFormat, EverySectionWritesAsTheGoldenFileAndRoundTrips) {
    Fill();
    const std::string text = Write(*larch);
    Golden("every-section.qfn", text);
    // The byte comparison alone would pass if reader and writer lost the same thing on the second
    // pass only by agreeing with each other, so the notes of the copy are also looked at one by
    // one below.
    auto copy = Read(text);
    EXPECT_TRUE(SameBytes(Write(*copy), text));

    Node* a = copy->FindNode(101, "tester");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "A & <b> 'q' \"x\"");
    // The control character set in Fill has become U+FFFD, three bytes in UTF-8, while returns,
    // the tab and the accented letter are unchanged. The literal is split here for the same reason
    // as there.
    EXPECT_EQ(a->GetText(), "one\rtwo & <three>\ttab\r\xEF\xBF\xBD"
                            "caf\xC3\xA9");
    EXPECT_EQ(a->GetString("Colour"), "dark red");
    const Content* content = a->GetContent();
    ASSERT_EQ(content->GetStyleCount(), 1);
    EXPECT_EQ(content->GetStyle(0).face, 5);
    // A family that is not installed keeps its name through the number it read as.
    EXPECT_EQ(toolbox::FontCatalog::Get().FamilyName(content->GetStyle(0).font),
              "No Such Family Here");
    ASSERT_EQ(content->GetStrike().size(), 2u);
    EXPECT_EQ(content->GetStrike()[1].Start(), 5);
    ASSERT_EQ(content->CountPictures(), 1);
    StHandleBlock picture(content->GetPicture(0));
    EXPECT_EQ(HandleToString(picture.Get()), std::string("\x01\x02pict\xFF", 7));

    Node* b = copy->FindNode(102, "tester");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetRTF(), "{\\rtf1 bee}");
    EXPECT_EQ(b->GetText(), "bee");
    Node* alias = copy->FindNode(105, "tester");
    ASSERT_NE(alias, nullptr);
    EXPECT_TRUE(alias->IsAlias());
    // The alias must point to the copy's own B, found in the same model, not merely to a note of
    // the same name.
    EXPECT_EQ(alias->Original(), b);
    EXPECT_EQ(copy->FindNode(104, "tester")->GetPrototype(), copy->FindNode(103, "tester"));
    EXPECT_EQ(copy->GetMacro("greet"), "hello\rworld & <all>");
}

TEST_F(DocumentFormat, TextItemsReadInEitherOrderAndOddStrikeDropsTheLast) {
    const std::string head = "<?xml version=\"1.0\" ?><quillfern version=\"2\" revision=\"8\">"
                             "<item ID=\"1\" Creator=\"tester\">";
    struct Case {
        const char* items;
        const char* text;
        const char* rtf;
        std::size_t spans;
    };
    // The first two rows show that neither item wipes out the other, whichever comes first. In "1
    // 2 3" the pair 1 2 makes one span and the 3, having no length, is dropped. "x 2" does not
    // begin with a number and gives no span. An empty pictures element leaves the text as it is.
    const Case cases[] = {
        {"<rtf>{r}</rtf><text>t</text>", "t", "{r}", 0},
        {"<text>t</text><rtf>{r}</rtf>", "t", "{r}", 0},
        {"<text>t</text><strike>1 2 3</strike>", "t", "", 1},
        {"<text>t</text><strike>x 2</strike>", "t", "", 0},
        {"<text>t</text><pictures></pictures>", "t", "", 0},
    };
    for (const Case& c : cases) {
        auto model = Read(head + "<item ID=\"7\" Creator=\"tester\">" + c.items +
                          "</item></item></quillfern>");
        Node* n = model->FindNode(7, "tester");
        ASSERT_NE(n, nullptr) << c.items;
        EXPECT_EQ(n->GetText(), c.text) << c.items;
        EXPECT_EQ(n->GetRTF(), c.rtf) << c.items;
        EXPECT_EQ(n->GetContent()->GetStrike().size(), c.spans) << c.items;
    }
    // The style gives no height or ascent and names a font that is not installed, yet it still
    // makes a run. Bold and underline without italic add up to 1 + 4 = 5.
    auto model = Read(head + "<item ID=\"8\" Creator=\"tester\"><text>x</text><styles>"
                             "<tstyle font=\"Missing Font\" bold=\"1\" italic=\"0\" "
                             "underline=\"1\" start=\"0\" size=\"9\" /></styles></item>"
                             "</item></quillfern>");
    Node* n = model->FindNode(8, "tester");
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->GetContent()->GetStyleCount(), 1);
    EXPECT_EQ(n->GetContent()->GetStyle(0).face, 5);
    EXPECT_EQ(n->GetContent()->GetStyle(0).size, 9);
}

TEST_F(DocumentFormat, VersionsRefuseNewerAndWarnForOlderInOrder) {
    const std::string note = "<item ID=\"1\" Creator=\"tester\"><item ID=\"9\" Creator=\"tester\">"
                             "<text>x</text><pictures><picture position=\"0\">AAAA</picture>"
                             "</pictures></item></item>";
    struct Case {
        const char* root;
        bool read;
        std::vector<std::string> warnings;
    };
    // Version 3 is refused with one warning. Within version 2, revision 4 brings two warnings, the
    // age first and then the image, revision 6 only the image one, and revision 8 none. A root
    // without a version is read quietly, and "larch" is accepted as a root name as well as
    // "quillfern".
    const Case cases[] = {
        {"quillfern version=\"3\" revision=\"0\"", false, {"newer"}},
        {"quillfern version=\"2\" revision=\"4\"", true, {"older", "image"}},
        {"quillfern version=\"2\" revision=\"6\"", true, {"image"}},
        {"quillfern version=\"2\" revision=\"8\"", true, {}},
        {"quillfern", true, {}},
        {"larch version=\"2\" revision=\"8\"", true, {}},
    };
    for (const Case& c : cases) {
        toolbox::HeadlessDisplay::Get().Reset();
        // Takes the element name for the end tag. For "larch version=..." the space is at 5 and
        // the name is "larch"; for plain "quillfern" find gives npos and substr keeps the whole
        // string.
        const std::string name = std::string(c.root).substr(0, std::string(c.root).find(' '));
        auto model = MakeModel();
        LarchReader reader(model->Root(), nullptr, true);
        EXPECT_EQ(reader.Parse("<" + std::string(c.root) + ">" + note + "</" + name + ">"), c.read)
            << c.root;
        EXPECT_EQ(model->FindNode(9, "tester") != nullptr, c.read) << c.root;
        // A document read with a warning opens as untitled. The refused one warns too but was not
        // read, so it leaves the flag unset; hence both conditions.
        EXPECT_EQ(model->OpenAsUntitled(), !c.warnings.empty() && c.read) << c.root;
        // Has to stop the test on a mismatch, because the loop below indexes the dialogs by the
        // number of expected warnings.
        ASSERT_EQ(Shown().size(), c.warnings.size()) << c.root;
        // Compares position by position, so the order of the warnings counts and not just their
        // presence.
        for (std::size_t i = 0; i < c.warnings.size(); ++i)
            EXPECT_NE(Shown()[i].texts.at(0).find(c.warnings[i] == "newer"   ? "newer version"
                                                  : c.warnings[i] == "older" ? "older version"
                                                                             : "has an image"),
                      std::string::npos)
                << c.root;
    }
}

TEST_F(DocumentFormat, ReaderCasesIdsProxiesUrlsAndUnknownElements) {
    // The counter is static and moves on with the notes of earlier tests. Setting it makes the
    // number given to the note without an ID independent of which tests ran before.
    NodeID::last_id = 500;
    auto model =
        Read("<quillfern version=\"2\" revision=\"8\"><item ID=\"1\" Creator=\"tester\">"
             "<item ID=\"-1\" Creator=\"tester\"><attribute name=\"Name\">clock</attribute></item>"
             "<item Creator=\"tester\"><attribute name=\"Name\">unnumbered</attribute></item>"
             "<item ID=\"20\" Creator=\"tester\"><attribute name=\"Name\">target</attribute></item>"
             "<item ID=\"21\" Creator=\"tester\"><attribute name=\"Alias\">20</attribute></item>"
             "<item ID=\"22\" Creator=\"tester\"><attribute name=\"Alias\">999</attribute></item>"
             "<item ID=\"23\" Creator=\"tester\"><attribute name=\"Alias\">20</attribute>"
             "<item ID=\"24\" Creator=\"tester\" /></item>"
             "</item><somethingNew a=\"1\"><item ID=\"77\" Creator=\"tester\" /></somethingNew>"
             "<links><link name=\"web\" sourceid=\"20\" sourcecreator=\"tester\" destid=\"999\" "
             "destcreator=\"nobody\" URL=\"https://example.org/\" />"
             "<link name=\"lost\" sourceid=\"20\" sourcecreator=\"tester\" destid=\"999\" "
             "destcreator=\"tester\" /></links>"
             "<macros><macro name=\"m\">kept</macro></macros></quillfern>");
    Node* root = model->Root();
    Node* clock = model->FindNodeNamed("clock");
    ASSERT_NE(clock, nullptr);
    // An ID of -1 is replaced by the current time in seconds. The equality holds only because the
    // clock is frozen; with a running one the two readings could differ.
    EXPECT_EQ(clock->GetID().GetID(), UInt32(STime::CurrentTime()));
    Node* unnumbered = model->FindNodeNamed("unnumbered");
    ASSERT_NE(unnumbered, nullptr);
    EXPECT_GT(unnumbered->GetID().GetID(), 0u);
    Node* target = model->FindNode(20, "tester");
    Node* alias = model->FindNode(21, "tester");
    ASSERT_NE(alias, nullptr);
    EXPECT_TRUE(alias->IsAlias());
    EXPECT_EQ(alias->Original(), target);
    // Its Alias value names note 999, which the document lacks, so the proxy is removed altogether
    // and not left as an ordinary note.
    EXPECT_EQ(model->FindNode(22, "tester"), nullptr);
    Node* withChildren = model->FindNode(23, "tester");
    ASSERT_NE(withChildren, nullptr);
    // It names the same original as note 21 but has a child of its own, and so stays an ordinary
    // note.
    EXPECT_FALSE(withChildren->IsAlias());
    // The unknown element is passed over, nothing inside it read, and what follows is read.
    EXPECT_EQ(model->FindNode(77, "tester"), nullptr);
    EXPECT_EQ(model->GetMacro("m"), "kept");
    const LinkBundle links = model->Links()->All();
    // Neither link finds its destination. The one with a URL is kept and ends at the root; the
    // other has nowhere to go and is dropped.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->DestNode(), root);
}

// A link's anchors are the leading whole numbers of their fields: white space and a sign
// taken, anything after the digits passed over, no digits or a number out of range 0.
TEST_F(DocumentFormat, LinkAnchorsAreTheFieldsLeadingNumbers) {
    const struct {
        const char* field;
        // Zero stands both for a field without digits and for twenty nines, which no 64-bit
        // integer holds. A value out of range is thus not held at the largest or smallest number.
        long start;
    } cases[] = {{"12", 12},
                 {" 3x", 3},
                 {"+7", 7},
                 {"-4", -4},
                 {"z", 0},
                 {"", 0},
                 {"99999999999999999999", 0},
                 {"-99999999999999999999", 0}};
    for (const auto& c : cases) {
        // The link has no URL, so it survives only if both ends are found. Its destination is
        // number 1, which means the root must have taken its number and creator from the outer
        // item. The same field is put at both ends, so both anchors are checked at once.
        auto model = Read(std::string("<quillfern version=\"2\" revision=\"8\"><item ID=\"1\" "
                                      "Creator=\"t\"><item ID=\"2\" Creator=\"t\" /></item>"
                                      "<links><link sourceid=\"2\" sourcecreator=\"t\" "
                                      "destid=\"1\" destcreator=\"t\" sstart=\"") +
                          c.field + "\" dstart=\"" + c.field + "\" /></links></quillfern>");
        const LinkBundle links = model->Links()->All();
        ASSERT_EQ(links.size(), 1u) << c.field;
        EXPECT_EQ(links[0]->GetSourceStart(), c.start) << c.field;
        EXPECT_EQ(links[0]->GetDestStart(), c.start) << c.field;
    }
}

// A document is read as the parser goes when its text allows, else through the element
// tree: read both ways, from a text and from a file, each case gives the same answer, the
// same warnings and a model that writes the same bytes.
TEST_F(DocumentFormat, ReadAsParsedAnswersAsTheTreeWalk) {
    const std::string head = "<?xml version=\"1.0\" ?><quillfern version=\"2\" revision=\"8\">";
    const std::string note = "<item ID=\"1\" Creator=\"tester\">";
    Fill();
    // The filled model comes first as the plain good case. The rest are arranged by what might
    // make the two ways of reading part: order of children, unknown elements, sections out of
    // place, link fields, refusals, broken text, and errors that appear only after notes have
    // already been read.
    const std::string cases[] = {
        Write(*larch),
        // Values after other children: the walk reads them first.
        head + note +
            "<item ID=\"5\" Creator=\"tester\"><text>t</text>"
            "<attribute name=\"Name\">late</attribute></item></item></quillfern>",
        // Unknown elements below a note are notes; a picture below a plain note too.
        head + note +
            "<item ID=\"6\"><attribute name=\"Name\">a</attribute><odd x=\"1\">"
            "<attribute name=\"Name\">odd</attribute></odd><picture>AAAA</picture>"
            "<agent ID=\"7\"><attribute name=\"Name\">ag</attribute></agent>"
            "</item></item></quillfern>",
        // An adornment reads its picture and values wherever they stand, and nothing else.
        head + note +
            "<adornment ID=\"8\"><item ID=\"9\" /><picture>YmFja2Ryb3A=</picture>"
            "<attribute name=\"Name\">ad</attribute></adornment>"
            "<item ID=\"10\" /></item></quillfern>",
        // Sections: repeated, misplaced, unknown, two windows sections, links with children.
        head +
            "<attrib Name=\"Extra\" parent=\"User\" /><attrib Name=\"More\" "
            "parent=\"User\" /><menu name=\"Value\" kind=\"stamps\"><stamp name=\"s\" "
            "attribute=\"Extra\">1</stamp></menu><linkTypes><linkType name=\"k\" />"
            "</linkTypes><unknown><item ID=\"77\" /></unknown>" +
            note +
            "<item ID=\"20\"><attribute name=\"Extra\">x</attribute></item></item>"
            "<item ID=\"21\" /><links><link name=\"k\" sourceid=\"20\" "
            "sourcecreator=\"tester\" destid=\"21\" destcreator=\"tester\"><x />"
            "</link></links><windows /><macros><macro name=\"m\">v</macro></macros>"
            "<windows /><attrib Name=\"TooLate\" /></quillfern>",
        head + "<macros /><item ID=\"1\"><item ID=\"5\" /></item></quillfern>",
        // Links: to a web address, anchors out of range or not numbers, a prefixed field,
        // text and elements inside, ends of no note, fields missing.
        head + note +
            "<item ID=\"20\" Creator=\"tester\" /><item ID=\"21\" Creator=\"tester\" /></item>"
            "<links><link name=\"w\" sourceid=\"20\" sourcecreator=\"tester\" "
            "URL=\"http://x.org/\" target=\"t\" title=\"T\" class=\"c\" sstart=\" 3x\" "
            "slen=\"99999999999999999999\" style=\"2\" />"
            "<link sourceid=\"+21\" sourcecreator=\"tester\" destid=\"20\" "
            "destcreator=\"tester\" dstart=\"-4\" dlen=\"z\" xmlns:p=\"u\" p:name=\"hidden\">"
            "text<inner sourceid=\"21\" />more</link>"
            "<link sourceid=\"21\" sourcecreator=\"other\" destid=\"20\" />"
            "<other sourceid=\"20\" sourcecreator=\"tester\" destid=\"21\" "
            "destcreator=\"tester\" name=\"any\" /><link /></links></quillfern>",
        // Proxies, refusals, repairs and failures.
        head + note +
            "<item ID=\"30\" /><item ID=\"31\"><attribute name=\"Alias\">30"
            "</attribute></item><item ID=\"32\"><attribute name=\"Alias\">99"
            "</attribute></item></item><links /></quillfern>",
        "<quillfern version=\"3\">" + note + "<item ID=\"5\" /></item></quillfern>",
        "<quillfern version=\"2\" revision=\"4\">" + note +
            "<item ID=\"5\"><text>x</text><pictures><picture>AAAA</picture></pictures></item>"
            "</item></quillfern>",
        head + note + "<item ID=\"5\"><text>bad \xFF byte</text></item></item></quillfern>",
        head + note + "<item ID=\"5\">",
        "not a document",
        // Values: text around an element within, no name, a prefixed name, a prefixed
        // element, references.
        head + note +
            "<item ID=\"40\"><attribute name=\"Name\">a<b>x</b>c</attribute>"
            "<attribute>none</attribute><attribute xmlns:p=\"u\" p:name=\"Colour\">p"
            "</attribute><p:attribute xmlns:p=\"u\" name=\"Colour\">q &amp; &#233;"
            "</p:attribute><text>t</text></item></item></quillfern>",
        // A text item: lines, a return, an element within whose text is not the note's, and
        // a second item replacing the first.
        head + note +
            "<item ID=\"41\"><text>a\nb<i>x<j>y</j></i>c&#13;d\t&amp;</text></item>"
            "<item ID=\"42\"><text>first</text><text>sec<![CDATA[ond]]></text></item>"
            "</item></quillfern>",
        // Comments, character data and instructions among the notes.
        head + note +
            "<!-- c --><item ID=\"5\"><text><![CDATA[a <b>]]></text></item><?pi x?></item>"
            "</quillfern>",
        // Nested as it should be, yet breaking off late: an unknown entity, a wrong end
        // tag, text after the end.
        head + note +
            "<item ID=\"5\"><text>a &nope; b</text></item></item><windows />"
            "</quillfern>",
        head + note + "<item ID=\"5\"></itemx></item></quillfern>",
        head + note +
            "<item ID=\"5\" /></item><macros><macro name=\"m\">v</macro></macros>"
            "<windows /></quillfern> x",
    };
    TempFolder folder;
    const std::string path = folder / "case.qfn";
    for (const std::string& text : cases) {
        WriteFile(path, text);
        // Text and file go in as separate sources, and for each of them both ways of reading are
        // run and compared with each other.
        for (bool fromFile : {false, true}) {
            std::string written[2];
            bool read[2];
            std::size_t shown[2];
            for (int streamed = 0; streamed < 2; ++streamed) {
                toolbox::HeadlessDisplay::Get().Reset();
                // Both runs must start from the same number, or notes without a usable ID would be
                // numbered differently and the written bytes would differ for that reason alone.
                NodeID::last_id = 500;
                auto model = MakeModel();
                LarchReader reader(model->Root(), nullptr, true);
                SFile file(FSSpec::FromPath(path));
                // Index 1 is LarchReader's own Parse, which may read as it parses. Index 0 names
                // the XMLReader base explicitly, which bypasses that Parse and goes through the
                // element tree. Dropping the qualifier would compare one way of reading with
                // itself.
                read[streamed] = streamed ? (fromFile ? reader.Parse(file) : reader.Parse(text))
                                          : (fromFile ? reader.XMLReader::Parse(file)
                                                      : reader.XMLReader::Parse(text));
                shown[streamed] = Shown().size();
                written[streamed] = Write(*model);
            }
            EXPECT_EQ(read[0], read[1]) << text;
            EXPECT_EQ(shown[0], shown[1]) << text;
            // After a failed read only the answer and the number of warnings are compared; the two
            // models are not held to the same bytes. One comparison of answers suffices here,
            // since a mismatch has already been reported above.
            if (read[0]) {
                EXPECT_TRUE(SameBytes(written[0], written[1])) << text;
            }
        }
    }
}

TEST_F(DocumentFormat, MisplacedSectionEndsTheWalk) {
    // Read expects true by default, so a section out of its place is no failure: the document
    // counts as read, merely without the notes.
    auto model = Read("<quillfern version=\"2\" revision=\"8\"><macros><macro name=\"m\">x</macro>"
                      "</macros><item ID=\"1\" Creator=\"tester\"><item ID=\"5\" "
                      "Creator=\"tester\" /></item></quillfern>");
    // The notes' place is before the macros: once the macros are read they are not.
    EXPECT_EQ(model->FindNode(5, "tester"), nullptr);
    EXPECT_EQ(model->GetMacro("m"), "x");
}

TEST_F(DocumentFormat, TruncatedAndMalformedFilesAnswerFalseAndWarn) {
    Fill();
    const std::string text = Write(*larch);
    // Ten bytes leave "<?xml vers", before any element. Taking off the last three leaves
    // "</quillfer", since the text ends with a closing tag and a line end; a cut of one byte would
    // lose only the line end and leave a whole document. The cast gives the list a single type.
    for (std::size_t cut : {std::size_t(10), text.size() / 5, text.size() / 2, text.size() - 3}) {
        toolbox::HeadlessDisplay::Get().Reset();
        auto model = MakeModel();
        LarchReader reader(model->Root(), nullptr, true);
        std::istringstream in(text.substr(0, cut));
        EXPECT_FALSE(reader.Parse(in, long(cut))) << cut;
        // Exactly one warning, however far the reading got before the text broke off.
        EXPECT_EQ(Shown().size(), 1u) << cut;
    }
}

TEST_F(DocumentFormat, DeepNestingWritesAndReadsWithoutRecursion) {
    // QF_DEPTH allows other depths to be tried without a rebuild. At the usual 20000 levels, a
    // reader or writer that called itself once per level would be in danger of running out of
    // stack.
    const int kDepth = std::getenv("QF_DEPTH") ? std::atoi(std::getenv("QF_DEPTH")) : 20000;
    Node* parent = larch->Root();
    {
        // Built in one batch: a change delivered per note re-sorts the whole tree.
        StIgnoreChanges ignore(larch.get());
        // The two guards end in reverse order at the close of the block, so the batch finishes
        // while changes are still ignored, and both are gone before the model is written.
        StChanges batch(larch.get());
        for (int i = 0; i < kDepth; ++i)
            parent = CNode::Create("n", parent, nullptr, 0, 0, false);
    }
    const std::string text = Write(*larch);
    auto copy = Read(text);
    EXPECT_EQ(copy->CellCount(), larch->CellCount());
}

// Saving

TEST_F(DocumentFormat, SaveReplacesTheFileKeepsItsHeaderAndLeavesNoTemporary) {
    Fill();
    TempFolder folder;
    const std::string path = folder / "doc.qfn";
    WriteFile(path, "old contents");
    // Takes the name the writer tries first for its temporary file. The save has to choose another
    // one, leave this file alone, and clear its own away afterwards.
    WriteFile(folder / "Wisp temp.qfn", "someone else's file");
    SFile target(FSSpec::FromPath(path));
    LarchWriter(larch.get()).Write(target);
    EXPECT_EQ(ReadFile(path), Write(*larch));
    EXPECT_EQ(ReadFile(folder / "Wisp temp.qfn"), "someone else's file");
    EXPECT_FALSE(Exists(folder / "Wisp temp 2.qfn"));
    // The file object still names the document after the exchange, not the temporary file through
    // which the contents went.
    EXPECT_EQ(target.UnixPath(), path);
}

TEST_F(DocumentFormat, SaveFailingAtTheTemporaryFileLeavesTheTargetAlone) {
    TempFolder folder;
    const std::string missing = folder / "no-such-folder/doc.qfn";
    SFile target(FSSpec::FromPath(missing));
    // The pattern in the save tests: arriving at the line after Write is itself a failure, and an
    // exception of another type is not caught here and fails the test as well.
    try {
        LarchWriter(larch.get()).Write(target);
        ADD_FAILURE() << "no exception";
    } catch (const LarchWriter::SaveError& e) {
        EXPECT_EQ(e.GetErrorCode(), -1);
        EXPECT_EQ(e.Message(), "Couldn't open a temporary file for saving");
    }
}

TEST_F(DocumentFormat, SaveFailingMidStreamOrAtTheExchangeKeepsTheOldFileAndItsHeader) {
    Fill();
    TempFolder folder;
    const std::string path = folder / "doc.qfn";
    WriteFile(path, "old contents");
    toolbox::AppleDouble header;
    FInfo info{};
    info.fdType = 'Larc';
    info.fdCreator = 'Wisp';
    header.SetFInfo(info);
    header.SetResourceFork(toolbox::AppleDouble::EmptyResourceMap());
    ASSERT_EQ(toolbox::AppleDouble::WriteFor(path, header), noErr);
    // The header's bytes are taken before any save is tried, so that the failed saves can be held
    // to leaving them exactly as they were.
    const std::string headerBytes = ReadFile(toolbox::AppleDouble::SidecarPath(path));

    {
        // The limit lasts only for this block. It has to be lifted before the later saves, which
        // are expected to write the whole document.
        StFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        SFile target(FSSpec::FromPath(path));
        try {
            LarchWriter(larch.get()).Write(target);
            ADD_FAILURE() << "no exception";
        } catch (const LarchWriter::SaveError& e) {
            EXPECT_EQ(e.GetErrorCode(), dskFulErr); // the system's reason, not a guess
            EXPECT_EQ(e.Message(), "");
        }
    }
    EXPECT_EQ(ReadFile(path), "old contents");
    // A save that fails while writing removes its unfinished temporary file. A failed exchange,
    // below, keeps it, because by then the file is complete and holds the only saved copy of the
    // new contents.
    EXPECT_FALSE(Exists(folder / "Wisp temp.qfn"));

    // A locked file refuses the exchange: the new contents stay in the temporary file.
    ::chmod(path.c_str(), 0444);
    SFile target(FSSpec::FromPath(path));
    try {
        LarchWriter(larch.get()).Write(target);
        ADD_FAILURE() << "no exception";
    } catch (const LarchWriter::SaveError& e) {
        EXPECT_EQ(e.GetErrorCode(), fLckdErr);
        EXPECT_EQ(e.Message(), "Couldn't save");
    }
    EXPECT_EQ(ReadFile(path), "old contents");
    EXPECT_EQ(ReadFile(folder / "Wisp temp.qfn"), Write(*larch));
    EXPECT_EQ(ReadFile(toolbox::AppleDouble::SidecarPath(path)), headerBytes);

    // Unlocked, the next save goes beside the kept copy and carries the header along.
    ::chmod(path.c_str(), 0644);
    SFile again(FSSpec::FromPath(path));
    LarchWriter(larch.get()).Write(again);
    EXPECT_EQ(ReadFile(path), Write(*larch));
    // The copy kept from the refused save still holds the first temporary name, so this save has
    // to work under another one. The old copy must survive and the second name must be gone at the
    // end.
    EXPECT_TRUE(Exists(folder / "Wisp temp.qfn"));
    EXPECT_FALSE(Exists(folder / "Wisp temp 2.qfn"));
    const auto kept = toolbox::AppleDouble::ReadFor(path);
    ASSERT_TRUE(kept.has_value());
    // The creator code was set on the header of the old file, so finding it after the exchange
    // shows that the header went over to the new one.
    EXPECT_EQ(kept->GetFInfo().fdCreator, OSType('Wisp'));
}

// Clippings

TEST_F(DocumentFormat, ClippingNumbersAndGoldenFile) {
    Fill();
    Node* a = larch->FindNode(101, "tester");
    Node* c = larch->FindNode(104, "tester");
    // A clipping numbers its notes from this counter, not by their own numbers: starting at 1000,
    // a single note is written as 1000 and leaves the counter at 1001.
    NodeID::last_id = 1000;
    std::ostringstream one;
    LarchWriter(larch.get()).ToClip(one, c);
    EXPECT_NE(one.str().find("<item ID=\"1000\" "), std::string::npos);
    EXPECT_EQ(NodeID::last_id, 1001u);

    NodeID::last_id = 1000;
    // Given in the order C, A, B although the outline has A, then B inside it, then C. The numbers
    // checked below show that the clipping follows the outline and not the order of the set.
    NodeVector set;
    set.push_back(c);
    set.push_back(a);
    set.push_back(larch->FindNode(102, "tester"));
    std::ostringstream clip;
    LarchWriter(larch.get()).ToClip(clip, set);
    std::string text = clip.str();
    // A model without a document is trusted: its clipping carries this run's seal, which no
    // file can hold.
    const std::string seal = std::string(" trusted=\"") + ClippingTrust::Seal() + "\"";
    const std::size_t sealed = text.find(seal);
    ASSERT_NE(sealed, std::string::npos);
    EXPECT_LT(sealed, text.find("<item"));
    // The seal changes from run to run and would never match a stored file, so it is cut out
    // first. The erase works on the text itself, so the searches below run on the text without it.
    Golden("clipping.qfn", text.erase(sealed, seal.size()));
    // A first in outline order with its child B inside it, then C after one number skipped.
    EXPECT_NE(text.find("<item ID=\"1000\" "), std::string::npos);
    EXPECT_NE(text.find("<item ID=\"1001\" "), std::string::npos);
    EXPECT_NE(text.find("<item ID=\"1003\" "), std::string::npos);
    // The prototype link starts outside the copy and is left out.
    EXPECT_EQ(text.find("prototype"), std::string::npos);
    // A uses the user attribute Colour, yet a clipping carries no attribute definitions.
    EXPECT_EQ(text.find("<attrib "), std::string::npos);
}

TEST_F(DocumentFormat, ClippingPastedTwiceLinksWithinEachPaste) {
    Fill();
    Node* a = larch->FindNode(101, "tester");
    Node* outside = larch->FindNode(104, "tester");
    // A link that leaves the copied notes. Pasted into the same document it must still lead to the
    // original C, unlike the link to B, whose destination is copied too.
    LinkRecord away;
    away.mSource = a;
    away.mDest = outside;
    away.mName = "away";
    larch->CreateLink(away);
    NodeVector set;
    set.push_back(a);
    std::ostringstream clip;
    LarchWriter(larch.get()).ToClip(clip, set);
    StHandleBlock data(NewHandleFrom(clip.str()));

    NodeVector first, second;
    Node* p1 = larch->FromScrap(data.Get(), larch->Root(), nullptr, first);
    Node* p2 = larch->FromScrap(data.Get(), larch->Root(), nullptr, second);
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    // Only the top note is listed, although its child B was pasted inside it.
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0], p1);
    EXPECT_NE(p1, p2);
    // Every pasted note has an identity of its own, and the originals keep theirs.
    EXPECT_EQ(a->GetID().GetID(), 101u);
    // The pasted notes are looked at after both pastes are done, so the second paste would show up
    // here if it had drawn the first one's links to itself.
    for (Node* paste : {p1, p2}) {
        const LinkBundle out = larch->Links()->ListLinksFrom(paste, true);
        bool text = false, web = false, away = false;
        for (const Link* link : out) {
            away = away || (link->Name() == "away" && link->DestNode() == outside);
            if (link->Name() == "untitled") {
                text = true;
                // The original B has A as its father and each pasted B has its own paste, so the
                // father tells which of the three the link reaches.
                EXPECT_EQ(link->DestNode()->Father(), paste);
            }
            web = web || link->IsWebLink();
        }
        EXPECT_TRUE(text);
        EXPECT_TRUE(web);
        EXPECT_TRUE(away);
    }
    EXPECT_NE(p1->GetID().GetID(), p2->GetID().GetID());

    // Pasted into another document, a link to a note it lacks is dropped.
    auto other = MakeModel();
    NodeVector made;
    Node* pasted = other->FromScrap(data.Get(), other->Root(), nullptr, made);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->Name(), a->Name());
    for (const Link* link : other->Links()->ListLinksFrom(pasted, true))
        EXPECT_NE(link->Name(), "away");
}

// Proxies at the top of a clipping: one becomes an alias in its place in the list of notes
// read, one whose original is missing leaves it, and links reach the alias by the proxy's
// number.
TEST_F(DocumentFormat, ClippingProxiesAtTheTopKeepTheirPlaces) {
    Node* root = larch->Root();
    Node* last = Note("last", root, 2);
    // Reading starts after the existing note "last", and false marks the text as a clipping and
    // not a whole document.
    LarchReader reader(root, last, false);
    ASSERT_TRUE(reader.Parse(
        "<quillfern version=\"2\" revision=\"8\">"
        "<item ID=\"30\" Creator=\"paste\"><attribute name=\"Name\">lost</attribute>"
        "<attribute name=\"Alias\">999</attribute></item>"
        "<item ID=\"20\" Creator=\"paste\"><attribute name=\"Name\">target</attribute></item>"
        "<item ID=\"21\" Creator=\"paste\"><attribute name=\"Alias\">20</attribute></item>"
        "<item ID=\"31\" Creator=\"paste\"><attribute name=\"Alias\">998</attribute></item>"
        "<item ID=\"22\" Creator=\"paste\"><attribute name=\"Name\">plain</attribute></item>"
        "<links><link name=\"toAlias\" sourceid=\"22\" sourcecreator=\"paste\" destid=\"21\" "
        "destcreator=\"paste\" /><link name=\"toLost\" sourceid=\"22\" sourcecreator=\"paste\" "
        "destid=\"30\" destcreator=\"paste\" /></links></quillfern>"));
    const NodeVector read = reader.GetNodeList();
    // Five items were given. The proxies for 999 and 998 are gone, which leaves target, the alias
    // and plain, in the order they stood in the text.
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[0]->Name(), "target");
    EXPECT_TRUE(read[1]->IsAlias());
    EXPECT_EQ(read[1]->Original(), read[0]);
    EXPECT_EQ(read[2]->Name(), "plain");
    // The first note read was the proxy dropped: the note before where it stood.
    EXPECT_EQ(reader.FirstNode(), last);
    // The second "target" is the alias, which shows its original's name. It stands between target
    // and plain, where its proxy stood in the text.
    EXPECT_EQ(Names(root), (std::vector<std::string>{"last", "target", "target", "plain"}));
    const LinkBundle out = larch->Links()->ListLinksFrom(read[2], true);
    // The link to 30 is dropped with the proxy it pointed to, while the link to 21 now ends at the
    // alias that took the proxy's place.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->Name(), "toAlias");
    EXPECT_EQ(out[0]->DestNode(), read[1]);
}

TEST_F(DocumentFormat, ClippingOfAnAliasHoldsItsOriginal) {
    Fill();
    Node* alias = larch->FindNode(105, "tester");
    ASSERT_TRUE(alias->IsAlias());
    std::ostringstream clip;
    LarchWriter(larch.get()).ToClip(clip, alias);
    // The clipping holds the original's text and no Alias value, so it does not depend on a note
    // outside itself.
    EXPECT_NE(clip.str().find("<text >bee</text>"), std::string::npos);
    EXPECT_EQ(clip.str().find("name=\"Alias\""), std::string::npos);
}

// A generated document of a few thousand notes in a 10-way tree, each with a name, a text of
// tabs, returns, markup characters and non-ASCII letters, three user values and two links:
// read back, every note keeps its name, text, own values, parent, place and links; saved
// again, the bytes are the same.
TEST_F(DocumentFormat, GeneratedDocumentReadsBackWholeAndSavesAgainToTheSameBytes) {
    constexpr int kNotes = 3200;
    for (const char* name : {"Owner", "Status"})
        larch->Attributes()->CreateBasicAttribute(name, "User", true, Attribute::kStringType);
    std::vector<Node*> notes;
    {
        StChanges batch(larch.get());
        std::vector<Node*> parents{larch->Root()};
        const char* const words[] = {"river",        "caf\xC3\xA9", "a&b",       "<tag>",
                                     "\"q\"",        "it's",        "tab\there", "\xF0\x9F\x8C\x8A",
                                     "\xE2\x82\xAC", "line\rbreak"};
        for (int i = 0; i < kNotes; ++i) {
            // Ten notes to a parent: notes 0 to 9 go under the root, 10 to 19 under note 0, and
            // note 3199 under parents[319], which is note 318. The index is always filled already,
            // because the list holds i + 1 entries when note i is made.
            Node* parent = parents[std::size_t(i / 10)];
            Node* n = Note(("Note " + std::to_string(i) + (i % 7 ? "" : " & more")).c_str(), parent,
                           UInt32(1000 + i));
            // Between 20 and 49 words. Steps of 3 through a list of 10 meet every word within ten
            // steps: for i = 1 the indexes run 7, 0, 3, 6, 9, 2, 5, 8, 1, 4. Each text therefore
            // contains every awkward word at least twice.
            std::string text;
            for (int w = 0; w < 20 + i % 30; ++w)
                text += std::string(w ? " " : "") + words[(i * 7 + w * 3) % 10];
            n->SetText(text);
            n->Set("Owner", "owner " + std::to_string(i % 13));
            n->Set("Status", i % 2 ? "open" : "closed");
            n->Set("Colour", i % 3 ? "red\tgreen" : "blue\nline");
            notes.push_back(n);
            parents.push_back(n);
        }
        // A second pass, because the links point forward to notes that must exist first. The
        // remainder closes the ring: note 3199 links to note 0 as "next" and to note 6 as
        // "seventh".
        for (int i = 0; i < kNotes; ++i)
            for (int k : {1, 7}) {
                LinkRecord r;
                r.mSource = notes[std::size_t(i)];
                r.mDest = notes[std::size_t((i + k) % kNotes)];
                r.mName = k == 1 ? "next" : "seventh";
                larch->CreateLink(r);
            }
    }
    // Everything of a note that the file holds, as text.
    auto describe = [](const Hypertext& model) {
        std::vector<std::string> described;
        for (const Node* n = model.Root()->Next(); n; n = n->Next()) {
            std::string d = n->Name() + "|" + n->GetText() + "|";
            std::vector<std::string> values;
            for (const auto& [attribute, value] : n->Properties())
                if (attribute && value && attribute->GetName() != "Modified")
                    values.push_back(attribute->GetName() + "=" + value->AsXML());
            std::sort(values.begin(), values.end());
            for (const std::string& v : values)
                d += v + ";";
            d += "|" + std::to_string(n->Father()->GetID().GetID()) + "@" +
                 std::to_string(n->CountElderSiblings()) + "|";
            std::vector<std::string> links;
            for (const Link* link : model.Links()->ListLinksFrom(n, true))
                links.push_back(link->Name() + ">" +
                                std::to_string(link->DestNode()->GetID().GetID()));
            std::sort(links.begin(), links.end());
            for (const std::string& l : links)
                d += l + ";";
            described.push_back(d);
        }
        return described;
    };
    const std::string first = Write(*larch);
    auto read = Read(first);
    const std::vector<std::string> before = describe(*larch);
    const std::vector<std::string> after = describe(*read);
    // The notes are compared before the bytes, so a failure names the first note that differs and
    // shows what it holds, not just a position within megabytes of text.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(before[i], after[i]) << "note " << i;
    const std::string second = Write(*read);
    EXPECT_TRUE(SameBytes(first, second));
    EXPECT_TRUE(SameBytes(second, Write(*Read(second))));
    // Saved to a file, megabytes pass through the save's buffers in turn: the same bytes.
    ASSERT_GT(second.size(), std::size_t(3) << 20);
    TempFolder folder;
    const std::string path = folder / "generated.qfn";
    WriteFile(path, "old contents");
    SFile target(FSSpec::FromPath(path));
    LarchWriter(read.get()).Write(target);
    EXPECT_TRUE(SameBytes(ReadFile(path), second));
}

TEST_F(DocumentFormat, ValuesAreWrittenInNameOrderAfterARenameAndAnAliasTakesItsNumbersPlace) {
    // More values than a note's table holds in place, one renamed out of its place.
    Node* note = Note("n", larch->Root(), 200);
    std::vector<std::string> names;
    // B to U makes 20 attributes, BValue to UValue, each with a value naming its letter, such as
    // "vB".
    for (char c = 'B'; c <= 'U'; ++c) {
        const std::string name = std::string(1, c) + "Value";
        larch->Attributes()->CreateBasicAttribute(name, "User", true, Attribute::kStringType);
        note->Set(name, std::string("v") + c);
    }
    // The rename comes after the values are set. A writer that kept to the old order would put
    // ZValue between BValue and DValue, and the sorted check below would catch it.
    larch->Attributes()->GetAttribute("CValue")->SetName("ZValue");
    AliasNode* alias = AliasNode::CreateFor(note, larch->Root(), note, 0, 0, true);
    alias->SetID(201, "tester");
    // A value of the alias's own, which is written along with the Alias entry that names its
    // original.
    alias->Set("BValue", "own");
    const std::string text = Write(*larch);
    // The names of the values written for the notes of these numbers, in the file's order.
    auto written = [&](const std::string& id) {
        std::vector<std::string> found;
        std::size_t at = text.find("<item ID=\"" + id + "\"");
        const std::size_t end = text.find("</item>", at);
        while ((at = text.find("<attribute name=\"", at)) < end) {
            at += 17;
            found.push_back(text.substr(at, text.find('"', at) - at));
        }
        return found;
    };
    const std::vector<std::string> values = written("200");
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_NE(std::find(values.begin(), values.end(), "ZValue"), values.end());
    EXPECT_EQ(std::find(values.begin(), values.end(), "CValue"), values.end());
    const std::vector<std::string> aliasValues = written("201");
    EXPECT_TRUE(std::is_sorted(aliasValues.begin(), aliasValues.end()));
    EXPECT_EQ(std::count(aliasValues.begin(), aliasValues.end(), "Alias"), 1);
    // An alias is written without a name of its own and refers to its original by number.
    EXPECT_EQ(std::count(aliasValues.begin(), aliasValues.end(), "Name"), 0);
    EXPECT_NE(text.find("<attribute name=\"Alias\" >200</attribute>"), std::string::npos);
    auto copy = Read(text);
    const Node* original = copy->FindNode(201, "tester")->Original();
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->GetID().GetID(), 200u);
    // The value set as CValue is found under the new name after reading, so a rename moves the
    // name and keeps the value.
    EXPECT_EQ(original->GetString("ZValue"), "vC");
}

// Notes sharing an identity: a link's end is the first of them in the document, told apart
// from others of the number by the creator; an end of an unknown creator is none.
TEST_F(DocumentFormat, LinkEndsAreTheFirstNoteOfTheirIdentity) {
    auto model =
        Read("<quillfern version=\"2\" revision=\"8\"><item ID=\"1\" Creator=\"t\">"
             "<item ID=\"5\" Creator=\"t\"><attribute name=\"Name\">first</attribute></item>"
             "<item ID=\"5\" Creator=\"t\"><attribute name=\"Name\">second</attribute></item>"
             "<item ID=\"5\" Creator=\"u\"><attribute name=\"Name\">third</attribute></item></item>"
             "<links><link name=\"a\" sourceid=\"5\" sourcecreator=\"t\" destid=\"5\" "
             "destcreator=\"u\" /><link name=\"b\" sourceid=\"5\" sourcecreator=\"u\" destid=\"5\" "
             "destcreator=\"t\" /><link name=\"c\" sourceid=\"5\" sourcecreator=\"v\" destid=\"5\" "
             "destcreator=\"t\" /></links></quillfern>");
    std::vector<std::string> ends;
    for (const Link* link : model->Links()->All())
        ends.push_back(link->SourceNode()->Name() + ">" + link->DestNode()->Name());
    std::sort(ends.begin(), ends.end());
    // "second" appears at neither end, being hidden behind the first note of number 5 by "t". The
    // link from creator "v" has no source and is dropped. Sorting keeps the check free of the
    // order in which links are listed.
    EXPECT_EQ(ends, (std::vector<std::string>{"first>third", "third>first"}));
}

// A note read holds the dates and place its file gives; what the file leaves out is a new
// note's: stamped now, at the origin. Every note read is filed once, under its own number,
// whether the values come first or after other children.
TEST_F(DocumentFormat, ReadNotesKeepTheirDatesAndPlacesOrANewNotesAndAreFiledOnce) {
    const std::string created = "<attribute name=\"Created\">2020-05-06T07:08:09+00:00</attribute>";
    const std::string modified =
        "<attribute name=\"Modified\">2021-01-02T03:04:05+00:00</attribute>";
    const std::string xpos = "<attribute name=\"Xpos\">3.5</attribute>";
    const std::string ypos = "<attribute name=\"Ypos\">-2</attribute>";
    const struct {
        const char* name;
        std::string values;
        // Each flag says whether the values string gives that value; the checks below choose
        // between the given value and a new note's by it, so the two have to be kept in step.
        bool created, modified, x, y;
    } notes[] = {
        {"all", created + modified + xpos + ypos, true, true, true, true},
        {"none", "", false, false, false, false},
        {"created", created, true, false, false, false},
        {"modified and x", modified + xpos, false, true, true, false},
        {"y", ypos, false, false, false, true},
        // No name: an empty one of its own.
        {"", xpos, false, false, true, false},
    };
    // The file's own values, as a note holds them when they are set.
    Node* given = Note("given", larch->Root(), 900);
    given->Set("Created", "2020-05-06T07:08:09+00:00");
    given->Set("Modified", "2021-01-02T03:04:05+00:00");
    given->Set("Xpos", "3.5");
    given->Set("Ypos", "-2");
    const long long now = toolbox::CurrentLocalSeconds();

    for (const bool valuesFirst : {true, false}) {
        std::string text =
            "<quillfern version=\"2\" revision=\"8\"><item ID=\"1\" Creator=\"tester\">";
        // Numbers run from 10 in the order of the table, and the checks start again at 10 to walk
        // the notes in step.
        UInt32 id = 10;
        for (const auto& n : notes) {
            const std::string name =
                *n.name ? std::string("<attribute name=\"Name\">") + n.name + "</attribute>" : "";
            text += "<item ID=\"" + std::to_string(id++) + "\" Creator=\"tester\">" +
                    (valuesFirst ? name + n.values + "<text>t</text>"
                                 : "<text>t</text>" + name + n.values) +
                    "</item>";
        }
        text += "<item Creator=\"tester\"><attribute name=\"Name\">unnumbered</attribute></item>";
        text += "</item></quillfern>";
        SCOPED_TRACE(valuesFirst ? "values first" : "values last");
        auto model = Read(text);

        id = 10;
        for (const auto& n : notes) {
            SCOPED_TRACE(n.name);
            Node* note = model->FindNode(id++, "tester");
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->Name(), n.name);
            EXPECT_EQ(note->GetDate("Created"), n.created ? given->GetDate("Created") : now);
            EXPECT_EQ(note->GetDate("Modified"), n.modified ? given->GetDate("Modified") : now);
            EXPECT_EQ(note->GetDouble("Xpos"), n.x ? 3.5 : 0.0);
            EXPECT_EQ(note->GetDouble("Ypos"), n.y ? -2.0 : 0.0);
            // Even the values the file left out must be held by the note itself and not be
            // inherited.
            for (const char* value : {"Name", "Created", "Modified", "Xpos", "Ypos"})
                EXPECT_TRUE(note->HasImmediate(value)) << value;
        }
        Node* unnumbered = model->FindNodeNamed("unnumbered");
        ASSERT_NE(unnumbered, nullptr);
        // Found by the number it was given on reading, which shows that a note without an ID is
        // filed too.
        EXPECT_EQ(model->FindNode(unnumbered->GetID().GetID()), unnumbered);

        // The root and the notes read, each once, in the order they were read.
        const NodeVector& all = model->GetAllNodes();
        // Six notes from the table, the root and the unnumbered one make 8. A note filed both on
        // creation and again when its number was set would push the count higher.
        ASSERT_EQ(all.size(), std::size(notes) + 2);
        EXPECT_EQ(model->CellCount(), int(all.size()));
        EXPECT_EQ(all.at(0), model->Root());
        for (std::size_t i = 0; i < std::size(notes); ++i)
            EXPECT_EQ(all.at(int(i) + 1), model->FindNode(UInt32(10 + i), "tester"));
        EXPECT_EQ(all.at(int(all.size()) - 1), unnumbered);

        // Renumbered, a read note is found under its new number only.
        Node* first = model->FindNode(10, "tester");
        // Changing the number must take the note out from under the old one as well as file it
        // under the new; otherwise a search for 10 would still find it.
        first->SetID(700, "tester");
        EXPECT_EQ(model->FindNode(10, "tester"), nullptr);
        EXPECT_EQ(model->FindNode(700, "tester"), first);
    }
}
