/*
 * Builds in-memory drags from flavour lists and checks the typed reader that Drag::Create picks
 * for the item. OneItem supplies the drag and ReaderOf the reader; each test then checks which
 * class came back or what its getters return. Flavours that stand for live objects carry a token,
 * which the reader resolves only while the matching StLiveDragSource exists. The recipients near
 * the end show the last step, in which a reader offers itself to a Recipient under its own class.
 * Readers go on consulting the drag, so each drag has to outlive its reader.
 */
#include "views/Drag.h"

#include "model/NodeVector.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/sys/Memory.h"
#include "views/DragFlavors.h"
#include "views/DragSources.h"
#include "views/Recipient.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

using DragData = toolbox::DragReference;

namespace {

using Flavors = std::vector<std::pair<OSType, std::string>>;

// A drag of one item with those flavours, from this process unless said otherwise.
DragData OneItem(const Flavors& flavors, bool fromHere = true) {
    // Flavours are added in the order listed, all to the same item. An empty list leaves an item
    // with no flavours, which a reader must also cope with.
    DragData drag;
    const ItemReference item = drag.AddItem().reference;
    for (const auto& [type, data] : flavors)
        drag.AddFlavor(item, type, data);
    drag.SetFromThisProcess(fromHere);
    return drag;
}

// Items count from 1, so this picks the sole item that OneItem adds. The parameter is a non-const
// reference, which keeps callers from passing a temporary: the reader holds on to the drag's
// address and would be left pointing at a dead object.
std::unique_ptr<Drag> ReaderOf(DragData& drag) {
    return Drag::Create(&drag, drag.GetItemReference(1));
}

const std::string kToken4 = "\0\0\0\1";

} // namespace

// Most rows pair a flavour with one of lower rank, often the one that decides the next row, so
// together they pin the order down link by link. For example, attribute beats attribute text,
// attribute text beats colour, and colour beats link. A new kind needs a row on each side of its
// place.
TEST(DragKinds, TheFirstFlavourInPrecedenceDecides) {
    const std::string four(4, '\0');
    const struct {
        Flavors flavors;
        // A reference, because type_info objects cannot be copied.
        const std::type_info& kind;
    } cases[] = {
        {{{kXMLClipFlavor, "<x/>"}, {kTextFlavor, "notes"}}, typeid(NativeDrag)},
        {{{kNodeRecordFlavor, "r"}}, typeid(NativeDrag)},
        {{{kNodeDragFlavor, four}, {kAttributeFlavor, four}}, typeid(NativeDrag)},
        {{{kXMLDragFlavor, "<x/>"}}, typeid(NativeDrag)},
        {{{kAttributeFlavor, four}, {kAttributeTextFlavor, "Name"}}, typeid(AttributeDrag)},
        {{{kAttributeTextFlavor, "Name"}, {kColorFlavor, "red"}}, typeid(AttributeTableDrag)},
        {{{kColorFlavor, "red"}, {kLinkFlavor, four}}, typeid(ColorDrag)},
        {{{kLinkFlavor, four}, {kNewsItemFlavor, "i"}}, typeid(LinkDrag)},
        {{{kNewsSourceFlavor, "s"}, {kNewsItemFlavor, "i"}}, typeid(SyndicationDrag)},
        {{{kNewsItemFlavor, "i"}, {kMacroFlavor, four}}, typeid(SyndicationDrag)},
        {{{kMacroFlavor, four}, {kVCardFlavor, "v"}}, typeid(MacroDrag)},
        {{{kVCardFlavor, "v"}, {kColumnFlavor, four}}, typeid(VCardDrag)},
        {{{kColumnFlavor, four}, {kURLFlavor, "http://a"}}, typeid(ColumnDrag)},
        {{{kURLFlavor, "x"}, {kTextFlavor, "plain"}}, typeid(URLDrag)},
        {{{kTextFlavor, " \t\rhttp://example.com/ \n"}}, typeid(URLDrag)},
        {{{kTextFlavor, "see http://example.com"}}, typeid(TextDrag)},
        {{{kTextFlavor, "https://example.com"}}, typeid(TextDrag)},
        {{{kTextFlavor, "HTTP://example.com"}}, typeid(TextDrag)},
        {{{kTextFlavor, "t"}, {kPictureFlavor, "p"}}, typeid(TextDrag)},
        {{{kPictureFlavor, "p"}, {kFileFlavor, std::string(80, '\0')}}, typeid(PictureDrag)},
        {{{kSoundFlavor, "s"}, {kFileFlavor, ""}}, typeid(SoundDrag)},
        {{{kFileFlavor, "f"}}, typeid(FileDrag)},
        {{{kUTF8Flavor, "http://a"}, {kStyleFlavor, "s"}}, typeid(UnknownDrag)},
        {{}, typeid(UnknownDrag)},
    };
    for (const auto& c : cases) {
        DragData drag = OneItem(c.flavors);
        const auto reader = ReaderOf(drag);
        // An item nobody recognises, even one without flavours, still yields a reader
        // (UnknownDrag) and not null.
        ASSERT_TRUE(reader);
        // Drag is polymorphic, so typeid applied to this reference reports the class that was
        // created and not Drag itself.
        const Drag& r = *reader;
        // The first flavour's data labels a failing row; the empty check keeps the row without
        // flavours from indexing into nothing.
        EXPECT_EQ(typeid(r), c.kind) << (c.flavors.empty() ? "none" : c.flavors[0].second);
    }
}

TEST(DragKinds, WholeFlavoursReadAsTheyStand) {
    // The explicit length of 5 keeps the embedded null; without it the string would end after "a".
    // The carriage return and the high byte check that nothing is converted on the way out.
    const std::string bytes("a\0b\r\xA5", 5);
    DragData drag = OneItem({{kTextFlavor, bytes}, {kStyleFlavor, "st"}});
    auto reader = ReaderOf(drag);
    auto* text = dynamic_cast<TextDrag*>(reader.get());
    // Stops the test here on a wrong kind, since the pointer is used from the next line on.
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Get(), bytes);
    StHandleBlock handle(text->GetText());
    EXPECT_EQ(HandleToString(handle.Get()), bytes);
    StHandleBlock style(text->GetStyle());
    EXPECT_EQ(HandleToString(style.Get()), "st");
    // Smaller than the 5-byte flavour on purpose: GetData fills what fits and returns 3, the
    // number of bytes copied. No terminator is written, hence the explicit length when the string
    // is rebuilt.
    char buffer[3];
    EXPECT_EQ(text->GetData(kTextFlavor, buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), bytes.substr(0, 3));
    EXPECT_EQ(text->GetSize(kPictureFlavor), 0);
    EXPECT_EQ(text->GetData(kPictureFlavor, buffer, 3), 0);

    // A flavour that is present but empty still selects the kind; only the getter reports the lack
    // of data, by returning null.
    DragData empty = OneItem({{kPictureFlavor, ""}});
    auto picture = ReaderOf(empty);
    // The reference form of dynamic_cast throws on a wrong kind, so the test fails rather than
    // dereferencing null.
    EXPECT_EQ(dynamic_cast<PictureDrag&>(*picture).GetPicture(), nullptr);
}

// White space is skipped only when deciding the kind. The getters hand back the text untrimmed,
// with both spaces at each end.
TEST(DragKinds, WebAddressesFromTextAloneHaveNoName) {
    DragData drag = OneItem({{kTextFlavor, "  http://example.com  "}});
    auto reader = ReaderOf(drag);
    auto& url = dynamic_cast<URLDrag&>(*reader);
    EXPECT_EQ(url.GetURLData(), "  http://example.com  ");
    EXPECT_EQ(url.GetURLName(), "");
    EXPECT_EQ(url.GetText(), "  http://example.com  ");
    EXPECT_FALSE(url.IsEmail());

    // The message: scheme is what makes this an e-mail. There is no plain text flavour here, so
    // GetText has to come from the UTF-8 one.
    DragData named = OneItem(
        {{kURLFlavor, "message:123"}, {kURLNameFlavor, "Mail"}, {kUTF8Flavor, "caf\xC3\xA9"}});
    auto other = ReaderOf(named);
    auto& mail = dynamic_cast<URLDrag&>(*other);
    EXPECT_TRUE(mail.IsEmail());
    EXPECT_EQ(mail.GetURLName(), "Mail");
    EXPECT_EQ(mail.GetText(), "caf\xC3\xA9");

    // With neither text flavour the user hears about it.
    DragData bare = OneItem({{kURLFlavor, "http://a"}});
    auto none = ReaderOf(bare);
    // The headless display is shared, so beeps from earlier may already be recorded; the test
    // compares with this count and expects exactly one more.
    const size_t beeps = toolbox::HeadlessDisplay::Get().Beeps().size();
    EXPECT_EQ(dynamic_cast<URLDrag&>(*none).GetText(), "");
    EXPECT_EQ(toolbox::HeadlessDisplay::Get().Beeps().size(), beeps + 1);
}

namespace {

struct Macro : MacroDragSource {
    std::string Name() const override { return "sig"; }
    std::string Value() const override { return "Yours"; }
};

struct Column : ColumnDragSource {
    std::string Name() const override { return "Width"; }
    SInt32 Value() const override { return -7; }
};

// Needed only to obtain a node token; with no first note and an empty list it has nothing to
// deliver.
struct Notes : NodeDragSource {
    Node* DraggedNode() const override { return first; }
    NodeVector AlsoDragged() const override { return others; }
    Node* first = nullptr;
    NodeVector others;
};

} // namespace

// The two flavours hold different words, so the result shows which one was read. Line ends in
// UTF-8 text are normalised to a single carriage return: the "\n" after the first word and the
// "\r\n" after the second each become "\r".
TEST(DragKinds, TextAndNamesAreReadFromTheirUTF8FlavoursFirst) {
    const std::string cyrillic = "\xD0\x92\xD1\x81\xD1\x82\xD1\x80\xD0\xB5\xD1\x87\xD0\xB0";
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
    DragData both = OneItem({{kTextFlavor, "Vstrecha\r?"},
                             {kStyleFlavor, "st"},
                             {kUTF8Flavor, cyrillic + "\n" + japanese + "\r\n"}});
    auto reader = ReaderOf(both);
    auto& text = dynamic_cast<TextDrag&>(*reader);
    EXPECT_TRUE(text.HasUTF8Text());
    StHandleBlock utf8(text.GetText());
    EXPECT_EQ(HandleToString(utf8.Get()), cyrillic + "\r" + japanese + "\r");

    // Without a UTF-8 flavour the platform bytes come back unconverted: 8E stays 8E, and
    // HasUTF8Text tells the caller which encoding it got.
    DragData platform = OneItem({{kTextFlavor, "caf\x8E"}});
    auto old = ReaderOf(platform);
    auto& macText = dynamic_cast<TextDrag&>(*old);
    EXPECT_FALSE(macText.HasUTF8Text());
    StHandleBlock roman(macText.GetText());
    EXPECT_EQ(HandleToString(roman.Get()), "caf\x8E");

    DragData named = OneItem({{kURLFlavor, "http://e.org/"},
                              {kURLNameFlavor, "Vstrecha"},
                              {kUTF8URLNameFlavor, cyrillic},
                              {kTextFlavor, "http://e.org/"},
                              {kUTF8Flavor, japanese + "\n"}});
    auto address = ReaderOf(named);
    auto& url = dynamic_cast<URLDrag&>(*address);
    // The two name getters read separate flavours: the Unicode one prefers the UTF-8 name, while
    // GetURLName keeps returning the platform name.
    EXPECT_EQ(url.GetUnicodeURLName(), cyrillic);
    EXPECT_EQ(url.GetURLName(), "Vstrecha");
    EXPECT_TRUE(url.HasUTF8Text());
    EXPECT_EQ(url.GetText(), japanese + "\r");

    // With only a platform name, the Unicode getter converts it from Mac Roman: byte 8E, an
    // accented e, becomes C3 A9.
    DragData oldNamed = OneItem({{kURLFlavor, "http://e.org/"}, {kURLNameFlavor, "Caf\x8E"}});
    auto oldAddress = ReaderOf(oldNamed);
    EXPECT_EQ(dynamic_cast<URLDrag&>(*oldAddress).GetUnicodeURLName(), "Caf\xC3\xA9");
}

TEST(DragKinds, AddressFlavoursAnswerOnlyForExactLiveTokensFromHere) {
    Macro macro;
    Column column;
    // Declared after the sources they refer to, so they are destroyed first and no token outlives
    // its object.
    StLiveDragSource<MacroDragSource> liveMacro(macro);
    StLiveDragSource<ColumnDragSource> liveColumn(column);
    {
        DragData drag = OneItem({{kMacroFlavor, liveMacro.Bytes()}});
        auto reader = ReaderOf(drag);
        auto& m = dynamic_cast<MacroDrag&>(*reader);
        EXPECT_EQ(m.GetName(), "sig");
        EXPECT_EQ(m.GetValue(), "Yours");
        DragData c = OneItem({{kColumnFlavor, liveColumn.Bytes()}});
        auto creader = ReaderOf(c);
        EXPECT_EQ(dynamic_cast<ColumnDrag&>(*creader).GetName(), "Width");
        EXPECT_EQ(dynamic_cast<ColumnDrag&>(*creader).GetValue(), -7);
    }
    const std::string good = liveMacro.Bytes();
    // Each row spoils one condition: a token must be exactly 4 bytes long, come from this process
    // and belong to the kind being asked for. The column token is live and whole, yet a macro
    // reader must not accept it.
    const struct {
        std::string bytes;
        bool fromHere;
        const char* why;
    } refused[] = {
        {good.substr(1), true, "3 bytes"},
        {good + std::string(4, '\0'), true, "8 bytes"},
        {good, false, "another process"},
        {liveColumn.Bytes(), true, "a token of another kind"},
        {std::string(4, '\0'), true, "no token"},
    };
    for (const auto& c : refused) {
        DragData drag = OneItem({{kMacroFlavor, c.bytes}}, c.fromHere);
        auto reader = ReaderOf(drag);
        // A refused token reads as an empty name and value, not as an error.
        EXPECT_EQ(dynamic_cast<MacroDrag&>(*reader).GetName(), "") << c.why;
        EXPECT_EQ(dynamic_cast<MacroDrag&>(*reader).GetValue(), "") << c.why;
    }
    // Declared outside the block so that the bytes survive the registration, which ends at the
    // closing brace and leaves a well-formed token for something no longer live.
    std::string stale;
    {
        Notes notes;
        StLiveDragSource<NodeDragSource> live(notes);
        stale = live.Bytes();
    }
    DragData drag = OneItem({{kNodeDragFlavor, stale}});
    auto reader = ReaderOf(drag);
    NodeVector kept;
    // One null entry acts as a marker: a refused read that cleared or extended the caller's list
    // would change its size.
    kept.Add(nullptr);
    EXPECT_EQ(dynamic_cast<NativeDrag&>(*reader).GetNodeFlavorRecord(kept), nullptr);
    EXPECT_EQ(kept.size(), 1); // untouched
}

TEST(DragKinds, FileRecordsMustBeWhole) {
    HFSFlavor info;
    info.fileType = FourCC("TEXT");
    info.fileSpec = FSSpec::FromPath("/tmp/notes.txt");
    const std::string record = info.Bytes();
    // One length too short, the exact one, and one too long. resize cuts the record or pads it
    // with zeros, and only 80 bytes are accepted, so extra bytes are refused as firmly as missing
    // ones.
    for (std::size_t size : {70u, 80u, 82u}) {
        std::string bytes = record;
        bytes.resize(size, '\0');
        DragData drag = OneItem({{kFileFlavor, bytes}});
        auto reader = ReaderOf(drag);
        HFSFlavor read;
        EXPECT_EQ(dynamic_cast<FileDrag&>(*reader).GetFileInfo(read), size == 80) << size;
        if (size == 80) {
            EXPECT_EQ(read.fileSpec.Path(), "/tmp/notes.txt");
        }
    }
}

namespace {

// Overrides nothing, so it shows the base class's answers, which are to refuse.
struct Nothing : Recipient {};

// Takes every kind, to show that each reader asks for its own.
struct Everything : Recipient {
// Each use overrides both calls for one reader class and records the class name as text. Overload
// resolution on the reader's own pointer type picks the pair, so a reader passing itself as
// another kind would leave the wrong name behind.
#define QF_TAKES(Kind)                                                                             \
    bool IsAcceptable(Kind*) override {                                                            \
        asked = #Kind;                                                                             \
        return true;                                                                               \
    }                                                                                              \
    bool Accept(Kind*, DragAttributes, const Rect&) override {                                     \
        accepted = #Kind;                                                                          \
        return true;                                                                               \
    }
    QF_TAKES(NativeDrag)
    QF_TAKES(AttributeDrag)
    QF_TAKES(URLDrag)
    QF_TAKES(TextDrag)
    QF_TAKES(SyndicationDrag)
    QF_TAKES(PictureDrag)
    QF_TAKES(FileDrag)
    QF_TAKES(AttributeTableDrag)
    QF_TAKES(ColorDrag)
    QF_TAKES(MacroDrag)
    QF_TAKES(LinkDrag)
    QF_TAKES(SoundDrag)
    QF_TAKES(VCardDrag)
    QF_TAKES(ColumnDrag)
#undef QF_TAKES
    bool IsAcceptable(UnknownDrag*) override {
        // Unknown drags get no Accept override: such a reader can be found acceptable, but its
        // Accept still returns false and accepted stays empty.
        asked = "UnknownDrag";
        return true;
    }
    std::string asked, accepted;
};

} // namespace

TEST(DragKinds, RecipientsRefuseEveryKindUnlessTheyTakeIt) {
    const std::string four(4, '\0');
    // One flavour per kind, all with the same four bytes, so the flavour type alone decides. The
    // last code matches no known flavour and stands for the unknown case.
    const std::pair<OSType, const char*> kinds[] = {
        {kNodeDragFlavor, "NativeDrag"},
        {kAttributeFlavor, "AttributeDrag"},
        {kAttributeTextFlavor, "AttributeTableDrag"},
        {kColorFlavor, "ColorDrag"},
        {kLinkFlavor, "LinkDrag"},
        {kNewsItemFlavor, "SyndicationDrag"},
        {kMacroFlavor, "MacroDrag"},
        {kVCardFlavor, "VCardDrag"},
        {kColumnFlavor, "ColumnDrag"},
        {kURLFlavor, "URLDrag"},
        {kTextFlavor, "TextDrag"},
        {kPictureFlavor, "PictureDrag"},
        {kSoundFlavor, "SoundDrag"},
        {kFileFlavor, "FileDrag"},
        {FourCC("????"), "UnknownDrag"},
    };
    for (const auto& [flavor, kind] : kinds) {
        DragData drag = OneItem({{flavor, four}});
        auto reader = ReaderOf(drag);
        Nothing nothing;
        EXPECT_FALSE(reader->IsAcceptable(&nothing)) << kind;
        EXPECT_FALSE(reader->Accept(&nothing, 0, Rect{})) << kind;
        // Made anew for each kind, so both names start out empty and cannot be left over from the
        // previous row.
        Everything everything;
        EXPECT_TRUE(reader->IsAcceptable(&everything)) << kind;
        EXPECT_EQ(everything.asked, kind);
        const bool unknown = std::string(kind) == "UnknownDrag";
        EXPECT_EQ(reader->Accept(&everything, 0, Rect{}), !unknown) << kind;
        EXPECT_EQ(everything.accepted, unknown ? "" : kind);
    }
}

// The reader is created before any modifier is set, so a copy taken at creation would miss both
// later changes.
TEST(DragKinds, ModifiersAreReadFromTheDragEachTime) {
    DragData drag = OneItem({{kTextFlavor, "t"}});
    auto reader = ReaderOf(drag);
    EXPECT_FALSE(reader->OptionKey());
    drag.SetModifiers(optionKey);
    EXPECT_TRUE(reader->OptionKey());
    EXPECT_FALSE(reader->CommandKey());
    drag.SetModifiers(cmdKey);
    EXPECT_TRUE(reader->CommandKey());
}
