/*
 * Drives XMLReader through its ways in (a string, a std::istream, an LStream, an SFile and the
 * probe) and checks the XMLItem tree that results; other tests exercise XMLItem and XMLAttributes
 * without a parse. Small XMLReader subclasses override StartElement or Finish to note what happens
 * during a parse, or to throw in the middle of one. Dialogs are observed through one shared
 * HeadlessDisplay, which is why the fixture resets it before each test and loops that count
 * dialogs reset it again for each case. A string parse reports a syntax error through its result
 * and GetErrorMessage alone, while the stream and file parses also show a dialog.
 */
#include "foundation/XMLReader.h"
#include "foundation/SFile.h"
#include "foundation/XMLItem.h"
#include "platform/PColor.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LProgressBar.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <thread>

namespace {

// Counts the walks, so a test can tell whether the tree reached its format reader.
class WalkingReader : public XMLReader {
public:
    // Finish is not reached when a parse fails, so 0 means the tree was held back and 1 means it
    // was handed over once.
    int walks = 0;
    bool Finish() override {
        ++walks;
        return true;
    }
};

class XMLReading : public testing::Test {
protected:
    // The resources have to be loaded before a reader can put up its dialogs or its placard, so
    // tests that look at either use this fixture rather than a plain TEST.
    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
    }
    // Asks the display anew on each call, so the answer is the list as it stands now, including
    // after a Reset in the middle of a test.
    static const std::vector<toolbox::ShownDialog>& Shown() {
        return toolbox::HeadlessDisplay::Get().Shown();
    }
};

// The first item's text is cut into runs by an entity and by a child, and ends in a two-byte UTF-8
// character. The siblings item and Item differ only in case, and the last item nests two levels
// deeper.
constexpr const char* kDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<quillfern xmlns:q=\"urn:q\" version=\"2\">"
    "<q:item name=\"A\" name2=\"x\">one &amp; <b>two</b> caf\xC3\xA9</q:item>"
    "<item/><Item/><item name=\"C\"><deep><deeper/></deep></item>"
    "</quillfern>";

} // namespace

TEST_F(XMLReading, BuildsTheTreeWithNamesLinksAndBothTexts) {
    XMLReader reader;
    ASSERT_TRUE(reader.Parse(std::string(kDocument)));
    const XMLItem* root = reader.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->IsRoot());
    EXPECT_EQ(root->Kind(), "quillfern");
    EXPECT_EQ(root->Namespace(), "");
    EXPECT_EQ(root->Get("version"), "2");
    ASSERT_EQ(root->Children().size(), 4u);
    // Descendants leaves out the element it is asked on: 4 children, plus b, deep and deeper, make
    // 7.
    EXPECT_EQ(root->Descendants(), 7);

    const XMLItem* first = root->Son();
    EXPECT_EQ(first->Kind(), "item");
    // The prefix is resolved to the URI bound on the root. Kind keeps only the local name, so
    // q:item and item have the same kind and differ by namespace.
    EXPECT_EQ(first->Namespace(), "urn:q");
    EXPECT_EQ(first->Get("name"), "A");
    EXPECT_EQ(first->Parent(), root);
    // Runs split around the entity and the child come together, in both encodings.
    EXPECT_EQ(first->UnicodeText(), "one &  caf\xC3\xA9");
    // Text gives Mac Roman, where the accented letter is the single byte 0x8E. The two spaces in a
    // row are those on either side of the b child, whose own text stays with the child.
    EXPECT_EQ(first->Text(), "one &  caf\x8E");
    EXPECT_EQ(first->First("b")->Text(), "two");

    // Kinds compare exactly; Next begins after the item itself.
    const XMLItem* second = first->Brother();
    EXPECT_EQ(second->ElderBrother(), first);
    EXPECT_EQ(root->First("item"), first);
    EXPECT_EQ(first->Next("item"), second);
    EXPECT_EQ(second->Next("item")->Get("name"), "C");
    // The search goes on among the younger siblings: from the second item, "Item" finds the very
    // next element, while "item" passes over it to the one named C. A search without a match gives
    // null.
    EXPECT_EQ(second->Next("Item"), second->Brother());
    EXPECT_EQ(root->First("ITEM"), nullptr);
    EXPECT_EQ(root->LastChild()->Brother(), nullptr);
    EXPECT_EQ(root->LastChild()->Next("item"), nullptr);
}

// Numbers are read from the front of the value and stop at the first character that does not fit,
// so "12abc" gives 12 and "abc" gives 0. In this table a value is true exactly when it is the word
// "true" or its number is not zero, which is why "yes" is false and " -4" is true.
TEST(XMLItem, TypedAttributeReaders) {
    XMLItem item("", "x", nullptr);
    struct Case {
        const char* value;
        bool boolean;
        long number;
    } cases[] = {
        {"true", true, 0}, {"1", true, 1},    {"17", true, 17},  {"false", false, 0},
        {"0", false, 0},   {"", false, 0},    {"yes", false, 0}, {"12abc", true, 12},
        {"abc", false, 0}, {" -4", true, -4}, {"+3", true, 3},
    };
    for (const Case& c : cases) {
        item.Set("v", c.value);
        EXPECT_EQ(item.GetBoolean("v"), c.boolean) << c.value;
        EXPECT_EQ(item.GetLong("v"), c.number) << c.value;
    }
    EXPECT_FALSE(item.GetBoolean("absent"));
    EXPECT_EQ(item.GetLong("absent"), 0);
    EXPECT_EQ(item.Get("absent"), "");
    // This is 2^32 - 1, which a signed 32-bit long cannot hold.
    item.Set("u", "4294967295");
    EXPECT_EQ(item.GetUnsignedLong("u"), 4294967295ul);
    // The exponent belongs to the number and the letters after it do not: 2.5 times 10 gives 25.
    item.Set("d", "2.5e1pt");
    EXPECT_DOUBLE_EQ(item.GetDouble("d"), 25.0);
    EXPECT_DOUBLE_EQ(item.GetDouble("absent"), 0.0);
    item.AddText("  42 notes");
    EXPECT_EQ(item.TextAsInt(), 42);

    // v still holds "+3" from the last case. Adding an attribute under a name already present
    // overwrites it rather than keeping two.
    item.AddAttribute("v", "replaced");
    EXPECT_EQ(item.Get("v"), "replaced");
    XMLAttributes attributes;
    using Names = std::vector<std::string>;
    attributes.Add(Names{"b", "a"}, Names{"2", "1"});
    // Names and values are paired by position. A name without a value at its position is left out,
    // so c is not stored and the list stays at two entries.
    attributes.Add(Names{"c"}, Names{});
    EXPECT_FALSE(attributes.Has("c"));
    ASSERT_EQ(attributes.GetAttributeList().size(), 2u);
    EXPECT_EQ(attributes.begin()->first, "a"); // in name order
}

TEST_F(XMLReading, TextInMemoryRetriesWithOnlyTheInvalidBytesReplaced) {
    WalkingReader reader;
    // Latin-1 bytes among UTF-8: the first try fails; the retry reads each stray byte as
    // U+FFFD and every valid character as itself, and says the text was invalid.
    ASSERT_TRUE(reader.Parse(std::string("<a t=\"\xE9\">caf\xE9 \xC3\xA9 \xE6\x97\xA5</a>")));
    EXPECT_EQ(reader.GetRoot()->UnicodeText(), "caf\xEF\xBF\xBD \xC3\xA9 \xE6\x97\xA5");
    EXPECT_EQ(reader.GetRoot()->Get("t"), "\xEF\xBF\xBD");
    // The text was gone through twice, but the first try failed before Finish, so the walk is
    // counted once.
    EXPECT_EQ(reader.walks, 1);
    EXPECT_TRUE(reader.HeldInvalidText());
    EXPECT_TRUE(Shown().empty());
    // The successful parse only remembers that bytes were replaced. It is this call that turns the
    // remembered fact into a dialog and a message.
    reader.HandleErrors(true);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(reader.GetErrorMessage().find("invalid text"), std::string::npos);
    // Clears the dialog just provoked, or the check for an empty list at the end of the test would
    // fail.
    toolbox::HeadlessDisplay::Get().Reset();

    WalkingReader valid;
    ASSERT_TRUE(valid.Parse(std::string("<a>caf\xC3\xA9</a>")));
    EXPECT_FALSE(valid.HeldInvalidText());

    WalkingReader broken;
    EXPECT_FALSE(broken.Parse(std::string("<a><b></a>")));
    EXPECT_EQ(broken.walks, 0);
    // This is the parser's bare message, without the line number that the dialog of a stream parse
    // adds.
    EXPECT_EQ(broken.GetErrorMessage(), "mismatched tag");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(XMLReading, StreamWithASyntaxErrorWarnsOnceWithMessageAndLine) {
    WalkingReader reader;
    std::istringstream in("<a>\n<b>\n</c>\n</a>\n");
    // The line reported is the third, where the wrong end tag stands, not the second, where b was
    // opened. A stream parse shows its dialog itself, without a call to HandleErrors.
    EXPECT_FALSE(reader.Parse(in, long(in.str().size())));
    EXPECT_EQ(reader.walks, 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].id, 1001);
    ASSERT_FALSE(Shown()[0].texts.empty());
    EXPECT_EQ(Shown()[0].texts[0],
              "Quillfern was unable to parse this file. It may be damaged, or you may need a "
              "newer version of Quillfern.  The XML parser said: mismatched tag (line 3)");
}

// The three texts stop inside character data, after a complete child and inside a start tag.
// Elements already built do not count as a result: the input ended before the root was closed, so
// Finish must not see them.
TEST_F(XMLReading, TruncatedStreamIsAnErrorNotAPartialDocument) {
    for (const std::string text : {"<a><b/><c>text", "<a><b/>", "<a"}) {
        toolbox::HeadlessDisplay::Get().Reset();
        WalkingReader reader;
        std::istringstream in(text);
        EXPECT_FALSE(reader.Parse(in, long(text.size()))) << text;
        EXPECT_EQ(reader.walks, 0) << text;
        ASSERT_EQ(Shown().size(), 1u) << text;
        EXPECT_NE(Shown()[0].texts[0].find("(line 1)"), std::string::npos) << text;
    }
}

TEST_F(XMLReading, EmptyStreamAnswersFalseWithoutWarningOrWalk) {
    WalkingReader reader;
    std::istringstream in("");
    // No input at all is kept apart from damaged input: both answer false, but only damage is
    // worth a dialog.
    EXPECT_FALSE(reader.Parse(in, 0));
    EXPECT_EQ(reader.walks, 0);
    EXPECT_TRUE(Shown().empty());
}

namespace {

// Delivers its text a few bytes at a time, then fails as a broken disk would.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text) : mText(std::move(text)) {}

protected:
    // The first call offers the whole text as the get area; the next, made once those bytes are
    // used up, throws. The read functions of std::istream catch what their buffer throws and set
    // badbit, so by default a caller sees a stream gone bad instead of an exception. The text must
    // not be empty, because its first character is returned as available.
    int_type underflow() override {
        if (mDone)
            throw std::ios_base::failure("read error");
        mDone = true;
        setg(mText.data(), mText.data(), mText.data() + mText.size());
        // Converting through the traits keeps a byte such as 0xFF at 255, so it cannot be mistaken
        // for the end-of-file value.
        return traits_type::to_int_type(mText[0]);
    }

private:
    std::string mText;
    bool mDone = false;
};

} // namespace

TEST_F(XMLReading, StreamThatFailsBeforeItsEndIsNotRead) {
    FailingBuffer buffer("<doc><note/><note/>");
    std::istream in(&buffer);
    WalkingReader reader;
    // The announced length is far more than the buffer holds and lies above the 65536 bytes beyond
    // which a placard is expected. The failing path therefore has a placard to take down.
    EXPECT_FALSE(reader.Parse(in, 100000));
    EXPECT_EQ(reader.walks, 0);
    EXPECT_EQ(LWindow::FindWindowByID(1000), nullptr); // the placard went too
}

namespace {

// Notes, while it reads, whether the placard is up and what its range is.
class PlacardWatcher : public XMLReader {
public:
    bool sawPlacard = false;
    // Stays -1 when no progress bar was found, which a bar with a maximum of 0 could not be
    // confused with.
    SInt32 maximum = -1;
    // The window exists only while the parse runs, so it has to be looked for from inside an
    // event. The event is then passed on to the base class, without which the element would be
    // missing from the tree.
    void StartElement(const char* name, const char** attributes) override {
        if (auto* window = LWindow::FindWindowByID(1000)) {
            sawPlacard = window->IsVisible();
            if (auto* bar = dynamic_cast<LProgressBar*>(window->FindPaneByID(1002)))
                maximum = bar->GetMaxValue();
        }
        XMLReader::StartElement(name, attributes);
    }
};

// The padding is the size less the 5 bytes of the start tag and the 6 of the end tag: 65525 spaces
// for 65536. The size must be at least 11, since a smaller one would make the unsigned subtraction
// wrap around.
std::string DocumentOfSize(std::size_t size) {
    std::string text = "<doc>";
    const std::string tail = "</doc>";
    text.append(size - text.size() - tail.size(), ' ');
    return text + tail;
}

} // namespace

TEST_F(XMLReading, PlacardOnlyForStreamsAbove64K) {
    // The two sizes lie on either side of the limit: exactly 65536 bytes are read without a
    // placard, and one byte more brings it up.
    for (std::size_t size : {std::size_t(65536), std::size_t(65537)}) {
        const std::string text = DocumentOfSize(size);
        std::istringstream in(text);
        PlacardWatcher reader;
        ASSERT_TRUE(reader.Parse(in, long(size)));
        EXPECT_EQ(reader.sawPlacard, size > 65536) << size;
        if (size > 65536) {
            EXPECT_EQ(reader.maximum, 2);
        }
        EXPECT_EQ(LWindow::FindWindowByID(1000), nullptr);
    }
}

namespace {

// Fails in both directions without moving a byte. The count goes in as the number wanted and comes
// out as the number moved, so it is set to 0 along with the error.
class BrokenStream : public LStream {
public:
    ExceptionCode PutBytes(const void*, SInt32& count) override {
        count = 0;
        return writErr;
    }
    ExceptionCode GetBytes(void*, SInt32& count) override {
        count = 0;
        return ioErr;
    }
};

} // namespace

TEST_F(XMLReading, FrameworkStreamReadsToItsEndAndThrowsOtherErrors) {
    // The 70000 spaces stand between the two children, so the second is counted only if reading
    // continues past the gap. Coming to the end of the handle must count as the end of the
    // document and not as an error.
    const std::string text = "<doc><a/>" + std::string(70000, ' ') + "<b/></doc>";
    LHandleStream stream(NewHandleFrom(text));
    XMLReader reader;
    ASSERT_TRUE(reader.Parse(stream, long(text.size())));
    EXPECT_EQ(reader.GetRoot()->Children().size(), 2u);

    BrokenStream broken;
    XMLReader other;
    // A plain try block is used because the code inside the exception matters too: the stream's
    // own ioErr has to arrive unchanged. This differs from a failing std::istream, for which the
    // parse answers false.
    try {
        other.Parse(broken, 10);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), ioErr);
    }
    EXPECT_EQ(LWindow::FindWindowByID(1000), nullptr);
}

namespace {

class ThrowingReader : public XMLReader {
public:
    int walks = 0;
    void StartElement(const char* name, const char** attributes) override {
        // Throwing before the base class is called means that the bad element never enters the
        // tree, while elements before it do.
        if (std::string(name) == "bad")
            Throw_(err_AssertFailed);
        XMLReader::StartElement(name, attributes);
    }
    bool Finish() override { return ++walks > 0; }
};

} // namespace

TEST_F(XMLReading, ExceptionInAnEventCrossesTheParser) {
    ThrowingReader streamed;
    std::istringstream in("<a><bad/></a>");
    // 13 is the length of the text. The exception leaves Parse as it was thrown, and the walk is
    // skipped.
    EXPECT_THROW(streamed.Parse(in, 13), LException);
    EXPECT_EQ(streamed.walks, 0);

    // A text parse swallows it and walks what was read.
    ThrowingReader text;
    // The answer is true although the text was not read to its end. The root holds b alone,
    // because bad threw before it could be added.
    EXPECT_TRUE(text.Parse(std::string("<a><b/><bad/></a>")));
    EXPECT_EQ(text.walks, 1);
    EXPECT_EQ(text.GetRoot()->Children().size(), 1u);
}

TEST(XMLReader, ReleasedTreeOutlivesTheReader) {
    std::unique_ptr<XMLItem> root;
    {
        XMLReader reader;
        ASSERT_TRUE(reader.Parse(std::string("<a><b>x</b></a>")));
        // Release hands the tree over, so the unique_ptr must be the only one to free it. The
        // inner block then destroys the reader before the tree is looked at, which would expose a
        // tree that still leaned on it.
        root.reset(reader.Release());
    }
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Son()->Text(), "x");
}

// With 200000 levels, a destructor that called itself for each child would use up the stack. The
// freeing happens when the reader goes out of scope, so this part is checked by the test coming to
// its end. Descendants has to cope with the same depth.
TEST(XMLReader, DeeplyNestedDocumentIsFreedWithoutRecursion) {
    constexpr int kDepth = 200000;
    std::string text;
    for (int i = 0; i < kDepth; ++i)
        text += "<a>";
    for (int i = 0; i < kDepth; ++i)
        text += "</a>";
    XMLReader reader;
    ASSERT_TRUE(reader.Parse(text));
    EXPECT_EQ(reader.GetRoot()->Descendants(), kDepth - 1);
}

TEST(XMLReader, ZapReplacesOnlyWhatIsInvalid) {
    const std::string r = "\xEF\xBF\xBD";
    // How many U+FFFD come out depends on the fault. E2 82 is a proper beginning of a three-byte
    // character, so cut short it becomes one. C0 can begin nothing, and E0 80, ED A0 and F4 90
    // already go wrong at the second byte, so there each byte is replaced by itself. EF BF BE is
    // well formed but encodes no character, and gives one for its three bytes. The byte 0x7F is
    // allowed in XML and stays.
    const struct {
        std::string text, zapped;
    } cases[] = {
        {"a\x80z\xFF\x7F", "a" + r + "z" + r + "\x7F"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"cut \xE2\x82", "cut " + r},                       // a sequence cut short is one
        {"\xC0\xAF \xE0\x80\xAF", r + r + " " + r + r + r}, // overlong forms
        {"\xED\xA0\x80", r + r + r},                        // an encoded surrogate
        {"\xEF\xBF\xBE\xEF\xBF\xBF", r + r},                // no characters
        {"\x01\t\n\r\x1F", r + "\t\n\r" + r},               // controls XML cannot hold
        {"\xF4\x90\x80\x80", r + r + r + r},                // beyond U+10FFFF
    };
    XMLReader reader;
    for (const auto& c : cases)
        EXPECT_EQ(reader.Zap(c.text), c.zapped) << c.text;
}

TEST(XMLReader, KeepsTheParsersProtections) {
    // Entities that multiply themselves stop the parse instead of filling memory.
    std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY l0 \"lol\">";
    // Each level refers ten times to the level below. The first stands for 30 letters, and the
    // ninth would expand to 10^9 copies of a three-letter word, about 3 GB from less than a
    // kilobyte of text.
    for (int i = 1; i <= 9; ++i)
        laughs += "<!ENTITY l" + std::to_string(i) + " \"" + [&] {
            std::string ten;
            for (int k = 0; k < 10; ++k)
                ten += "&l" + std::to_string(i - 1) + ";";
            return ten;
        }() + "\">";
    laughs += "]><l>&l9;</l>";
    XMLReader amplified;
    EXPECT_FALSE(amplified.Parse(laughs));

    // An external entity is never fetched.
    XMLReader external;
    // The reference is not an error either: the parse succeeds and the entity adds nothing, which
    // leaves just the two brackets around it.
    ASSERT_TRUE(external.Parse(
        std::string("<!DOCTYPE a [<!ENTITY ext SYSTEM \"/etc/hostname\">]><a>[&ext;]</a>")));
    EXPECT_EQ(external.GetRoot()->Text(), "[]");
}

namespace {

class XMLFiles : public XMLReading {
protected:
    // Writes the bytes before making the SFile, so what is returned names an existing file. Tests
    // of a missing file build their SFile directly instead.
    SFile At(const std::string& name, const std::string& bytes) {
        testsupport::WriteFile(mDir / name, bytes);
        return SFile(FSSpec{mDir.Path(), name});
    }
    testsupport::TempFolder mDir;
};

} // namespace

// Three outcomes are kept apart: a document that was read, a damaged one (false, with one dialog),
// and nothing to read (false, without a dialog). A missing file falls under the last, like an
// empty one.
TEST_F(XMLFiles, FileParseAnswersWhatTheParseAnswered) {
    struct Case {
        const char* name;
        const char* bytes;
        bool read;
        std::size_t warnings;
    } cases[] = {
        {"good.xml", "<doc><note/></doc>", true, 0},
        {"broken.xml", "<doc>\n<note></doc>", false, 1},
        {"truncated.xml", "<doc><note/>", false, 1},
        {"empty.xml", "", false, 0},
    };
    for (const Case& c : cases) {
        toolbox::HeadlessDisplay::Get().Reset();
        SFile file = At(c.name, c.bytes);
        WalkingReader reader;
        EXPECT_EQ(reader.Parse(file), c.read) << c.name;
        EXPECT_EQ(reader.walks, c.read ? 1 : 0) << c.name;
        EXPECT_EQ(Shown().size(), c.warnings) << c.name;
    }

    toolbox::HeadlessDisplay::Get().Reset();
    SFile missing(FSSpec{mDir.Path(), "missing.xml"});
    WalkingReader reader;
    EXPECT_FALSE(reader.Parse(missing));
    EXPECT_TRUE(Shown().empty());
}

// The first document has no end tag for its root and is still named, so the probe does not need a
// complete document. A root can also go unseen: the finished tag with a name of 300 letters gives
// an empty string. That is the answer for plain text, an empty file and a missing file too, so
// callers cannot tell these apart.
TEST_F(XMLFiles, ProbeSeesTheRootOnlyWhenItsStartTagIsRead) {
    struct Case {
        std::string bytes;
        std::string root;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<quillfern version=\"2\"><item/>", "quillfern"},
        {"<opml xmlns=\"urn:o\">" + std::string(1000, ' ') + "</opml>", "opml"},
        {"plain text, not XML", ""},
        {"<!-- " + std::string(300, '-') + " --><late/>", ""},
        {"<" + std::string(300, 'a') + ">", ""},
        {"", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SFile file = At("probe" + std::to_string(n++), c.bytes);
        XMLReader reader;
        EXPECT_EQ(reader.ProbeXML(file), c.root) << c.bytes.substr(0, 40);
    }
    SFile missing(FSSpec{mDir.Path(), "missing.xml"});
    XMLReader reader;
    EXPECT_EQ(reader.ProbeXML(missing), "");
}

// A two-digit component is widened to 16 bits by repeating its byte: 80 becomes 0x8080, which is
// 128 * 257 = 32896, and ff becomes 0xFFFF.
TEST(XMLItem, ReadsColoursInTheirTextForm) {
    XMLItem item("", "x", nullptr);
    item.Set("c", "#ff8000");
    const PColor color = item.GetColor("c");
    EXPECT_EQ(color.Red(), 0xFFFF);
    EXPECT_EQ(color.Green(), 0x8080);
    EXPECT_EQ(color.Blue(), 0);
}

TEST_F(XMLFiles, ALongTokenReadsWholeThroughEveryPath) {
    // One value of 3 MB, then more elements: the chunks grow through the value and shrink
    // again after it.
    const std::string value(3 * 1024 * 1024, 'v');
    const std::string text = "<doc><a long=\"" + value + "\"/><!--" + std::string(100000, 'x') +
                             " --><b/>" + std::string(100000, ' ') + "<c/></doc>";
    // A failed ASSERT leaves only this lambda, not the test, so the remaining paths are still
    // tried. The comment in the text is no child, which leaves a, b and c.
    auto check = [&](const XMLReader& reader) {
        ASSERT_TRUE(reader.GetRoot());
        ASSERT_EQ(reader.GetRoot()->Children().size(), 3u);
        EXPECT_EQ(reader.GetRoot()->Son()->Get("long"), value);
    };
    {
        XMLReader reader;
        std::istringstream in(text);
        ASSERT_TRUE(reader.Parse(in, long(text.size())));
        check(reader);
    }
    {
        XMLReader reader;
        LHandleStream stream(NewHandleFrom(text));
        ASSERT_TRUE(reader.Parse(stream, long(text.size())));
        check(reader);
    }
    {
        XMLReader reader;
        SFile file = At("long.xml", text);
        ASSERT_TRUE(reader.Parse(file));
        check(reader);
    }
    {
        // In memory, whole, and once more with a broken end, which reads as far as it goes.
        XMLReader reader;
        ASSERT_TRUE(reader.Parse(text));
        check(reader);
        XMLReader broken;
        // Cutting three bytes leaves the end tag as "</d". All three children are complete by then
        // and stay reachable through GetRoot even though an error message is set.
        broken.Parse(text.substr(0, text.size() - 3));
        check(broken);
        EXPECT_FALSE(broken.GetErrorMessage().empty());
    }
    EXPECT_TRUE(Shown().empty());
}

TEST(XMLReader, TextsAroundChildrenAndChunkEdgesComeTogetherInOrder) {
    // Texts longer than a chunk, beside entities and children, read through memory and
    // through a stream, whose chunks end inside them.
    const std::string longText(100000, 't');
    // The one character beyond ASCII comes after 70003 plain bytes, so looking at the beginning of
    // the text alone would not be enough to choose how to convert it.
    const std::string accented = std::string(70000, 'e') + "caf\xC3\xA9";
    struct Case {
        std::string body;
        std::string rootText;
        std::string childText;
    };
    const Case cases[] = {
        {longText + "<b>x</b>tail&amp;" + longText, longText + "tail&" + longText, "x"},
        {"head<b>" + longText + "</b>" + longText, "head" + longText, longText},
        {"a&lt;" + accented + "<b/>", "a<" + accented, ""},
    };
    for (const Case& c : cases) {
        const std::string text = "<doc>" + c.body + "</doc>";
        // The child is used without a null check, so each case's body has to contain one.
        auto check = [&](const XMLReader& reader) {
            const XMLItem* root = reader.GetRoot();
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->UnicodeText(), c.rootText);
            EXPECT_EQ(root->Son()->UnicodeText(), c.childText);
        };
        XMLReader inMemory;
        ASSERT_TRUE(inMemory.Parse(text));
        check(inMemory);
        XMLReader streamed;
        std::istringstream in(text);
        ASSERT_TRUE(streamed.Parse(in, long(text.size())));
        check(streamed);
    }
    // A long text that is not ASCII still reads in both encodings.
    XMLReader reader;
    ASSERT_TRUE(reader.Parse("<doc>" + accented + "</doc>"));
    EXPECT_EQ(reader.GetRoot()->Text(), std::string(70000, 'e') + "caf\x8E");
}

TEST(XMLReader, ParsedAttributesComeInNameOrderWhateverTheirNumber) {
    // A few, out of order and with namespaces; and more than a handful, in reverse order.
    std::string many = "<e";
    std::vector<std::string> names;
    for (int i = 30; i > 0; --i) {
        const std::string name = "a" + std::to_string(i);
        many += " " + name + "=\"value of " + name + " long enough to leave the string\"";
        names.push_back(name);
    }
    many += "/>";
    // The order is that of strings, not of numbers: a1, a10, a11 and so on up to a19, then a2.
    std::sort(names.begin(), names.end());
    // An attribute with a prefix is stored under its URI, an asterisk and its local name, so p:m
    // becomes "urn:p*m" and sorts between m and z. The declaration of the prefix is not listed as
    // an attribute.
    const struct {
        std::string text;
        std::vector<std::string> order;
    } cases[] = {
        {"<e xmlns:p=\"urn:p\" z=\"1\" a=\"2\" p:m=\"3\" m=\"4\"/>", {"a", "m", "urn:p*m", "z"}},
        {"<e/>", {}},
        {many, names},
    };
    for (const auto& c : cases) {
        XMLReader reader;
        ASSERT_TRUE(reader.Parse(c.text)) << c.text;
        XMLItem* element = reader.GetRoot();
        std::vector<std::string> order;
        for (const auto& [name, value] : element->Attributes()) {
            order.push_back(name);
            EXPECT_EQ(element->Get(name), value);
        }
        EXPECT_EQ(order, c.order) << c.text;
        for (const std::string& name : c.order)
            EXPECT_TRUE(element->Has(name)) << name;
        EXPECT_FALSE(element->Has("absent"));
        // Set after the parse replaces a value and keeps the order.
        element->Set("m", "set");
        // Only the first case has an m to replace, with the value 4. In the other two m is new and
        // has to go in at its sorted place.
        EXPECT_EQ(element->Get("m"), "set");
        EXPECT_TRUE(std::is_sorted(element->Attributes().begin(), element->Attributes().end()));
    }
    XMLReader reader;
    ASSERT_TRUE(reader.Parse(many));
    EXPECT_EQ(reader.GetRoot()->Get("a7"), "value of a7 long enough to leave the string");
}

TEST(XMLReader, NamesReadTheSameHoweverManyAndLongAndOnWhicheverThread) {
    // Long names, and far more distinct names than any document of ours holds.
    const std::string longName(100, 'k');
    const std::string longSpace = "urn:" + std::string(100, 's');
    std::string text = "<r xmlns:s=\"" + longSpace + "\"><s:" + longName + "/>";
    // More than 65536, so a 16-bit number could not tell these names apart.
    constexpr int kNames = 70000;
    for (int i = 0; i < kNames; ++i)
        text += "<n" + std::to_string(i) + "/>";
    text += "</r>";
    // Read on a thread that has ended by the time the tree is read and freed.
    std::unique_ptr<XMLItem> root;
    // The join comes before the tree is touched here, so root needs no lock. Once the thread has
    // ended, its thread-local storage is gone as well, and the names in the tree must not depend
    // on it. A failed parse leaves root null, which the check after the join catches.
    std::thread([&] {
        XMLReader reader;
        if (reader.Parse(text))
            root.reset(reader.Release());
    }).join();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->Children().size(), std::size_t(kNames + 1));
    EXPECT_EQ(root->Son()->Kind(), longName);
    EXPECT_EQ(root->Son()->Namespace(), longSpace);
    // The element with the long name is the first child, so the numbered ones start at index 1.
    for (int i = 0; i < kNames; ++i)
        ASSERT_EQ(root->Children()[std::size_t(i + 1)]->Kind(), "n" + std::to_string(i));
    EXPECT_TRUE(root->Children().back()->Is("n" + std::to_string(kNames - 1)));
    EXPECT_EQ(root->Children().back()->Namespace(), "");
}

TEST(XMLItem, ChildrenKeepTheirOrderAndLinksAsTheyGrowAndAreReleased) {
    for (int count : {0, 1, 2, 4, 5, 9, 40}) {
        XMLItem root("", "root", nullptr);
        // The constructor links the new item in as the last child of the parent it is given, which
        // is why the pointer is not kept here.
        for (int i = 0; i < count; ++i)
            new XMLItem("", "c" + std::to_string(i), &root);
        const auto& children = root.Children();
        ASSERT_EQ(children.size(), std::size_t(count));
        EXPECT_EQ(children.empty(), count == 0);
        int i = 0;
        for (const auto& child : children) {
            EXPECT_EQ(child->Kind(), "c" + std::to_string(i));
            EXPECT_EQ(child->Parent(), &root);
            // The links between siblings have to agree with the neighbours in the list, with null
            // at both ends.
            EXPECT_EQ(child->ElderBrother(), i == 0 ? nullptr : children[std::size_t(i - 1)].get());
            EXPECT_EQ(child->Brother(),
                      i + 1 == count ? nullptr : children[std::size_t(i + 1)].get());
            ++i;
        }
        std::vector<std::string> backwards;
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            backwards.push_back((*it)->Kind());
        EXPECT_EQ(backwards.size(), std::size_t(count));
        // Going backwards over the reversed list must give rising numbers again. The digits are
        // compared as numbers, because as text c10 would stand before c2.
        EXPECT_TRUE(std::is_sorted(backwards.rbegin(), backwards.rend(),
                                   [](const std::string& a, const std::string& b) {
                                       return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
                                   }));
        EXPECT_EQ(root.Son(), count == 0 ? nullptr : children.front().get());
        EXPECT_EQ(root.LastChild(), count == 0 ? nullptr : children.back().get());
        if (count > 0) {
            EXPECT_EQ(children.at(std::size_t(count - 1)).get(), root.LastChild());
        }
        EXPECT_THROW(children.at(std::size_t(count)), std::out_of_range);
        // Released, the element takes new children as it took the first.
        root.ReleaseChildren();
        EXPECT_TRUE(root.Children().empty());
        new XMLItem("", "again", &root);
        EXPECT_EQ(root.Son()->Kind(), "again");
        // A link left over from the released children would show up here as an elder brother.
        EXPECT_EQ(root.Son()->ElderBrother(), nullptr);
    }
}

TEST(XMLReader, ManyElementsWithTextsBetweenThemReadWhole) {
    std::string text = "<struct>\n";
    for (int i = 0; i < 20000; ++i)
        text += "<member><name>m" + std::to_string(i) + "</name><value><string>value " +
                std::to_string(i) + "</string></value></member>\n";
    text += "</struct>";
    XMLReader reader;
    ASSERT_TRUE(reader.Parse(text));
    const XMLItem* root = reader.GetRoot();
    ASSERT_EQ(root->Children().size(), 20000u);
    // One line feed follows the root's start tag and one follows each of the 20000 members. Texts
    // inside the members do not count towards the root's.
    EXPECT_EQ(root->UnicodeText(), std::string(20001, '\n'));
    const XMLItem* last = root->LastChild();
    EXPECT_EQ(last->Son()->Text(), "m19999");
    EXPECT_EQ(last->Son()->Brother()->Son()->UnicodeText(), "value 19999");
}
