/*
 * Checks what a note derives from its attributes: colours, font sizes, file name, section number,
 * alignment and value menus. SetUp creates the system attributes involved and sets the preferred
 * text size to 12, on which the expected sizes rest. The tests then set attributes on one note and
 * read the derived result, often several times in a row, so earlier settings still hold in later
 * steps. The last test uses a document of its own and checks the sibling format's cell record down
 * to its bytes.
 */
#include "app/Prefs.h"
#include "model/Content.h"
#include "model/FgvPicDes.h"
#include "platform/PColor.h"
#include "platform/SMenu.h"
#include "support/ModelFixture.h"
#include "toolbox/sys/Memory.h"

#include <vector>

namespace {

// A menu that keeps its items' texts.
struct RecordedMenu : SMenu {
    std::vector<std::string> items;
    int GetCount() const override { return int(items.size()); }
    // Menu items count from 1 and the vector from 0. With at(), a wrong index throws instead of
    // reading past the end.
    std::string GetString(int i) const override { return items.at(std::size_t(i - 1)); }
    void Add(const std::string& text) override { items.push_back(text); }
    void AddUTF(const std::string& text) override { items.push_back(text); }
    void SetText(int i, const std::string& text) override { items.at(std::size_t(i - 1)) = text; }
};

struct Appearance : ModelTest {
    Node* note = nullptr;
    void SetUp() override {
        ModelTest::SetUp();
        Props* props = model->Attributes();
        for (const char* name :
             {"MapBodyTextSize", "OutlineTextSize", "MapTextSize", "HTMLFileNameMaxLength"})
            props->CreateBasicAttribute(name, "System", true, Value::kNumber);
        for (const char* name : {"Color", "BorderColor"})
            props->CreateBasicAttribute(name, "System", true, Value::kColor);
        for (const char* name : {"BorderBevel", "TextAlign", "Choice"})
            props->CreateBasicAttribute(name, "System", true, Value::kString);
        props->CreateBasicAttribute("HTMLFileNameLowerCase", "System", true, Value::kBoolean);
        model->GetPreferences()->SetTextSize(12);
        note = Make("note", root);
    }
};

} // namespace

TEST_F(Appearance, ColoursAreHeldAsTheSiblingFormatsColourKeywords) {
    note->SetColor(PColor(0x0000, 0x0000, 0xD400));
    EXPECT_TRUE(note->HasKeyword("blue"));
    Node* other = Make("other", root);
    other->SetColor(PColor(1, 2, 3)); // no colour of the palette: black
    EXPECT_TRUE(other->HasKeyword("black"));
    EXPECT_FALSE(other->HasKeyword("blue"));
}

TEST_F(Appearance, TextSizesFollowTheNotesPercentagesAndWidth) {
    ASSERT_EQ(note->TextFontSize(), 12);
    EXPECT_EQ(note->MapBodyFontSize(48.0), 12);
    // A narrower width brings the size down from 12 to 10.
    EXPECT_EQ(note->MapBodyFontSize(30.0), 10);
    note->SetLong("MapBodyTextSize", 7);
    // Once the note has a size of its own, it replaces the 12 that this width gave before.
    EXPECT_EQ(note->MapBodyFontSize(48.0), 7);
    // 150 percent of 12 is 18 and 125 percent is 15; 0 counts as no setting and leaves 12.
    const std::pair<long, int> percentages[] = {{150, 18}, {0, 12}, {125, 15}};
    for (const auto& [percent, expected] : percentages) {
        note->SetLong("OutlineTextSize", percent);
        EXPECT_EQ(note->OutlineTextSize(12), expected) << percent;
        note->SetLong("MapTextSize", percent);
        EXPECT_EQ(note->MapTextSize(12), expected) << percent;
    }
}

TEST_F(Appearance, AnAutomaticPlainBorderMixesTheColourWithBlackOrWhite) {
    note->Set("BorderColor", Value::Create("automatic"));
    note->Set("BorderBevel", Value::Create("plain"));
    // The first colour is dark, with a brightness of about 37 percent, and is mixed with white.
    // The second, at about 94 percent, is mixed with black. The loop thus passes through both
    // branches.
    for (const PColor& c : {PColor(0x2000, 0x2000, 0x6000), PColor(0xF000, 0xE000, 0xD000)}) {
        note->Set("Color", Value::ForColor(c));
        double h = 0, s = 0, v = 0;
        c.ToHSV(h, s, v);
        const PColor other = v > 50 ? PColor::Black() : PColor::White();
        EXPECT_EQ(note->GetBorderColor(), c.Mix(other, 0.5)) << c.AsString();
    }
    note->Set("BorderBevel", Value::Create("bevel"));
    // With a bevel the automatic border is the note's own colour unmixed, here the last one set in
    // the loop.
    EXPECT_EQ(note->GetBorderColor(), PColor(0xF000, 0xE000, 0xD000));
    note->Set("BorderColor", Value::ForColor(PColor(1, 2, 3)));
    // An explicit border colour wins over the automatic choice, with the bevel still set.
    EXPECT_EQ(note->GetBorderColor(), PColor(1, 2, 3));
}

TEST_F(Appearance, FileNamesKeepPlainCharactersOnlyWithinTheLimit) {
    note->SetName("My Trip & Notes (2024)");
    note->SetLong("HTMLFileNameMaxLength", 20);
    // Spaces, the ampersand and the parentheses drop out; the 15 characters left are within the
    // limit of 20.
    EXPECT_EQ(note->DefaultFileName(), "MyTripNotes2024");
    note->SetBoolean("HTMLFileNameLowerCase", true);
    EXPECT_EQ(note->DefaultFileName(), "mytripnotes2024");
    note->SetLong("HTMLFileNameMaxLength", 5);
    // A limit of 5 still leaves eight characters, so the limit is not applied below that length
    // here.
    EXPECT_EQ(note->DefaultFileName(), "mytripno");
    note->SetLong("HTMLFileNameMaxLength", 20);
    EXPECT_EQ(note->DefaultFileName(), "mytripnotes2024");
    // Letters of other scripts are spelled in Latin first.
    note->SetName("caf\xC3\xA9/a\\b?c:d\t.e");
    // The accented letter becomes a plain e, and the slashes, question mark, colon, tab and dot
    // are dropped without a replacement.
    EXPECT_EQ(note->DefaultFileName(), "cafeabcde");
}

TEST_F(Appearance, SectionNumbersAndPathNamesFollowTheOutline) {
    Make("first", note);
    Make("second", note);
    Node* inner = Make("inner", Make("third", note));
    Make("i1", inner);
    Make("i2", inner);
    Node* deep = Make("i3", inner);
    // The root has no number and its name is left out of paths, so the numbering starts with its
    // children.
    EXPECT_EQ(root->GetSectionNumber(), "");
    EXPECT_EQ(note->GetSectionNumber(), "1");
    // note is the root's first child, third is the third child of note, and inner is the only
    // child of third: 1, 3, 1.
    EXPECT_EQ(inner->GetSectionNumber(), "1.3.1");
    EXPECT_EQ(deep->GetSectionNumber(), "1.3.1.3");
    EXPECT_EQ(root->PathName(), "/");
    EXPECT_EQ(note->PathName(), "/note/");
    EXPECT_EQ(inner->PathName(), "/note/third/inner/");
}

TEST_F(Appearance, JustificationComesFromTextAlignOrTheContent) {
    // The content is given -1 so that the cases below show which alignments fall back to it.
    note->GetContent()->SetJustification(-1);
    // "center" overrides the content, but "left" does not force 0: the content's -1 shows through.
    const std::pair<const char*, int> cases[] = {{"center", 1}, {"right", -1}, {"left", -1}};
    for (const auto& [align, expected] : cases) {
        note->Set("TextAlign", std::string(align));
        EXPECT_EQ(note->Justification(), expected) << align;
    }
    // Setting works the other way round: 1 is written to the attribute as "center", while 0
    // empties the attribute and sets the content to 0, so neither keeps an old alignment.
    note->SetJustification(1);
    EXPECT_EQ(note->GetString("TextAlign"), "center");
    note->SetJustification(0);
    EXPECT_EQ(note->GetString("TextAlign"), "");
    EXPECT_EQ(note->GetContent()->Justification(), 0);
}

TEST_F(Appearance, PlainStyleIsOneRunInTheTextFontSizeAndColour) {
    note->SetText("some styled text");
    note->PlainStyle();
    ASSERT_EQ(note->GetContent()->GetStyleCount(), 1);
    const ScrpSTElement run = note->GetContent()->GetStyle(0);
    EXPECT_EQ(run.start, 0);
    EXPECT_EQ(run.size, 12);
    EXPECT_EQ(run.height, 12);
    EXPECT_EQ(run.face, 0);
    EXPECT_EQ(PColor(run.color), PColor(note->TextColor()));
}

TEST_F(Appearance, ValueMenuListsTheDistinctValuesInByteOrder) {
    Attribute* choice = model->Attributes()->GetAttribute("Choice");
    RecordedMenu unset;
    // The old entry shows that the vector is emptied before it is filled, not appended to.
    std::vector<std::string> values{"stale"};
    note->BuildValueMenu(&unset, choice, values);
    // "normal" and the separator "(-" come first and are not in values, so menu item 3 belongs to
    // values[0].
    EXPECT_EQ(unset.items, (std::vector<std::string>{"normal", "(-", ""}));
    EXPECT_EQ(values, (std::vector<std::string>{""}));

    // Two notes share "b", which must be listed once.
    root->Set("Choice", std::string("b"));
    note->Set("Choice", std::string("caf\xC3\xA9"));
    Make("other", root)->Set("Choice", std::string("b"));
    note->Set("Tags", "z;a");
    RecordedMenu menu;
    note->BuildValueMenu(&menu, choice, values);
    // The values hold the accented letter as the single Mac Roman byte 8E, whereas the menu below
    // gets it as two bytes of UTF-8.
    EXPECT_EQ(values, (std::vector<std::string>{"b", "caf\x8E"}));
    // The menu shows each value whole, in UTF-8.
    EXPECT_EQ(menu.items, (std::vector<std::string>{"normal", "(-", "b", "caf\xC3\xA9"}));
    RecordedMenu tags;
    note->BuildValueMenu(&tags, model->Attributes()->GetAttribute("Tags"), values);
    // Tags holds a list, so "z;a" gives two separate values, sorted.
    EXPECT_EQ(values, (std::vector<std::string>{"a", "z"}));
}

TEST(FgvCellFromNote, CutsNamesHoldsFixedPointAndAlignment) {
    TestDoc doc;
    Node* note = Node::Create("A note named with thirty chars", doc.GetHypertext()->Root(), nullptr,
                              1.5, -2.25);
    note->SetWindowPosition(Rect{5, 6, 70, 80});
    // Only 1 and -1 set a flag; -2 is treated like 0.
    const std::pair<int, UInt32> alignments[] = {
        {0, 0}, {-2, 0}, {1, FgvCellStruct::kCentered}, {-1, FgvCellStruct::kFlushRight}};
    for (const auto& [justification, flags] : alignments) {
        note->GetContent()->SetJustification(justification);
        const FgvCellStruct record(note);
        EXPECT_EQ(record.alignment, flags) << justification;
    }
    note->SetText("text");
    const FgvCellStruct record(note);
    // The name is cut to 25 characters, which here leaves the space after "thirty" at its end.
    EXPECT_EQ(record.name, "A note named with thirty ");
    // Positions are 16.16 fixed point: 1.5 * 65536 = 98304 and -2.25 * 65536 = -147456.
    EXPECT_EQ(record.x, 98304);
    EXPECT_EQ(record.y, -147456);
    EXPECT_EQ(record.textSize, 4u);
    EXPECT_EQ(record.id, note->GetFablegroveID());
    // Rect lists top, left, bottom, right, so 70 is the bottom and 80 the right edge.
    EXPECT_EQ(record.windowPlace.bottom, 70);

    UInt8 bytes[FgvCellStruct::kSize] = {};
    record.Write(bytes);
    // x and y lie next to each other from offset 108, high byte first: 98304 is 00018000 in hex,
    // and -147456 is FFFDC000 in two's complement.
    EXPECT_EQ((std::vector<UInt8>(bytes + 108, bytes + 116)),
              (std::vector<UInt8>{0x00, 0x01, 0x80, 0x00, 0xFF, 0xFD, 0xC0, 0x00}));
    FgvCellStruct back;
    back.Read(bytes);
    EXPECT_EQ(back.name, record.name);
    EXPECT_EQ(back.windowPlace.right, 80);
}
