/*
 * Drops text, web addresses, contact cards, files, folders, pictures and outlines on a map pane
 * and checks which notes appear or change. A test builds a drag with DragAt or FileAt, hands it to
 * Drop, then reads the tree through Made or Newest. Newest compares the tree with the notes
 * remembered in seen, so a test that also looks at the tree in other ways has to bring seen up to
 * date itself. For a drop over a note, parts->part names the part under the mouse and is set
 * before the drop.
 */
#include "exchange/LoopbackServer.h"
#include "map/pane/DropFixture.h"
#include "model/Adornment.h"
#include "support/TempFolder.h"
#include "toolbox/display/HFSFlavor.h"
#include "toolbox/framework/UScrap.h"
#include "toolbox/sys/Files.h"
#include "toolbox/sys/Memory.h"
#include "views/Drag.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;
using toolbox::HeadlessDisplay;

namespace {

// A PNG of the size, as a file of an image program holds it.
std::string PNGBytes(int width, int height) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    std::string bytes;
    // Cairo hands over the encoded image in pieces, so the callback appends each piece to the
    // string passed as its closure.
    cairo_surface_write_to_png_stream(
        image,
        [](void* out, const unsigned char* data, unsigned int length) {
            // The length is passed on because PNG data holds zero bytes and has no terminator.
            static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(image);
    return bytes;
}

// Two notes, a and b, stand in the tree before each test, and everything else found there counts
// as the work of a drop.
struct TextDrops : DropTest {
    Node* a = nullptr;
    Node* b = nullptr;
    TempFolder folder;
    void SetUp() override {
        // The notes are made before the base class sets up, so whatever it builds from the tree
        // finds them there.
        a = Make("a", root, 0, 0, 2, 1);
        b = Make("b", root, 3, 0, 2, 1);
        DropTest::SetUp();
        a->SetText("Start");
    }
    // A folder of the test's folder holding the files, by name and bytes.
    std::string FolderOf(const std::string& name,
                         const std::vector<std::pair<std::string, std::string>>& files) const {
        const std::string dir = folder / name;
        std::filesystem::create_directory(dir);
        for (const auto& [file, bytes] : files)
            WriteFile(dir + "/" + file, bytes);
        return dir;
    }
    // The drag carries a record naming the path, not the contents, so the file or folder must be
    // on disk before the drop.
    toolbox::DragReference FileAt(const SPoint& local, const std::string& path) {
        HFSFlavor info;
        info.fileSpec = FSSpec::FromPath(path);
        return DragAt(local, {{kFileFlavor, info.Bytes()}});
    }
    // The notes that the test did not make, anywhere in the tree, in document order.
    std::vector<Node*> Made() const {
        std::vector<Node*> made;
        // The walk starts after the root and goes through all levels, so notes nested under a
        // dropped outline are counted too.
        for (Node* n = root->Next(); n; n = n->Next())
            if (n != a && n != b)
                made.push_back(n);
        return made;
    }
    // The one note made since the last call.
    Node* Newest() {
        // Returns null when nothing is new. With several new notes the test fails and the last in
        // document order is returned.
        Node* newest = nullptr;
        for (Node* n : Made())
            if (std::find(seen.begin(), seen.end(), n) == seen.end()) {
                EXPECT_FALSE(newest) << "more than one new note";
                newest = n;
            }
        // The whole list is taken over, so a note is reported once and notes that have gone are
        // forgotten.
        seen = Made();
        return newest;
    }
    // These pointers are only compared, never followed, so a note deleted by an undo may still be
    // listed. The list starts empty, so the first call of Newest reports any note besides a and b.
    std::vector<Node*> seen;
};

} // namespace

TEST_F(TextDrops, TextOnATitleOrBodyIsAppendedElsewhereItIsANoteNamedFromItsFirstLine) {
    parts->part = DrawingPolicy::kTitlePart;
    auto title = DragAt(On(a), {{kTextFlavor, " one"}});
    EXPECT_TRUE(Drop(title));
    parts->part = DrawingPolicy::kBodyPart;
    auto body = DragAt(On(a), {{kTextFlavor, " two\x01"}});
    EXPECT_TRUE(Drop(body));
    // Both drops add to the same text whichever part was hit: "Start", then " one", then " two".
    // The closing space stands where the control byte 1 was.
    EXPECT_EQ(a->GetText(), "Start one two ");
    EXPECT_TRUE(Made().empty());

    // The first line ends at a carriage return. A first line that is an address, even with its
    // scheme in capitals, goes to the URL attribute as written and the name is left to MakeName.
    // Byte 8E is an e with an acute accent in Mac Roman, so the last case shows plain text being
    // converted to UTF-8.
    struct Case {
        std::string text, name, url; // no name: the one made from the first line
    } cases[] = {
        {"First line\rsecond line", "First line", ""},
        {"HTTPS://ab.cd/e\rabout it", "", "HTTPS://ab.cd/e"},
        {"caf\x8E", "caf\xC3\xA9", ""},
    };
    for (const Case& c : cases) {
        auto drag = DragAt(Background(), {{kTextFlavor, c.text}});
        EXPECT_TRUE(Drop(drag)) << c.name;
        Node* made = Newest();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Name(), c.name.empty() ? made->MakeName() : c.name);
        EXPECT_EQ(made->GetString("URL"), c.url) << c.name;
        EXPECT_TRUE(made->IsSelected());
        EXPECT_FALSE(made->IsHidden());
        // The next case asks for a background point again, so the map is first brought up to date
        // with the note just made.
        pane->Layout(false);
    }
    // Each new note is one step, and undoing it takes the note away.
    const size_t before = Made().size();
    Undo();
    EXPECT_EQ(Made().size(), before - 1);
}

TEST_F(TextDrops, AWebAddressGoesToTheNoteOrBecomesAWebNote) {
    // The mouse is over b in each case, and the part decides. On the title the address is stored
    // in b; before, after or into b it makes a note of its own, also for a message address.
    struct Case {
        int part;
        std::string url;
        bool onNote;
    } cases[] = {
        {DrawingPolicy::kTitlePart, "http://example.com/", true},
        {DropTarget::kBeforePart, "http://example.com/b", false},
        {DropTarget::kAfterPart, "http://example.com/c", false},
        {DropTarget::kIntoPart, "message:<id@example.com>", false},
    };
    for (const Case& c : cases) {
        parts->part = c.part;
        // Called only for its effect on seen: whatever is in the tree now is old, so the next call
        // reports what this drop made.
        Newest();
        auto drag = DragAt(
            On(b), {{kURLFlavor, c.url}, {kURLNameFlavor, "Example"}, {kTextFlavor, "the page"}});
        EXPECT_TRUE(Drop(drag)) << c.url;
        if (c.onNote) {
            EXPECT_EQ(b->GetString("URL"), c.url);
            // The address must also be listed among the key attributes of b, not just stored.
            EXPECT_NE(b->GetString("KeyAttributes").find("URL"), std::string::npos);
            EXPECT_FALSE(Newest());
            continue;
        }
        Node* made = Newest();
        ASSERT_TRUE(made) << c.url;
        EXPECT_EQ(made->Name(), "Example");
        EXPECT_EQ(made->GetString("URL"), c.url);
        EXPECT_EQ(made->GetString("Badge"), "web");
        EXPECT_TRUE(made->GetBoolean("ViewInBrowser"));
        EXPECT_EQ(made->GetText(), "the page");
        pane->Layout(false);
    }
    // Without a name the address names the note, until its page gives a title; a server
    // that cannot be reached gives none.
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/x";
    auto unnamed = DragAt(Background(), {{kURLFlavor, nowhere}});
    EXPECT_TRUE(Drop(unnamed));
    Node* named = Newest();
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Name(), nowhere);
}

TEST_F(TextDrops, AWideContactCardIsReadAsUnicode) {
    const std::string card = "BEGIN:VCARD\r\nFN:Zo\xC3\xAB Ames\r\nEND:VCARD\r\n";
    // The big-endian bytes carry no byte order mark, so they must be recognised by their contents;
    // the little-endian ones begin with the mark FF FE.
    std::string big, little = "\xFF\xFE";
    for (char16_t ch : std::u16string(u"BEGIN:VCARD\r\nFN:Zo\u00EB Ames\r\nEND:VCARD\r\n")) {
        // Each unit is split by hand, whatever the byte order of the machine: U+00EB becomes 00 EB
        // in big and EB 00 in little.
        big += char(ch >> 8);
        big += char(ch & 0xFF);
        little += char(ch & 0xFF);
        little += char(ch >> 8);
    }
    for (const std::string& bytes : {card, big, little}) {
        auto drag = DragAt(Background(), {{kVCardFlavor, bytes}});
        EXPECT_TRUE(Drop(drag));
        Node* made = Newest();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Name(), "Zo\xC3\xAB Ames");
        pane->Layout(false);
    }
    // On a note the card fills that note.
    auto onNote = DragAt(On(b), {{kVCardFlavor, card}});
    EXPECT_TRUE(Drop(onNote));
    EXPECT_EQ(b->GetString("FullName"), "Zo\xC3\xAB Ames");
}

TEST_F(TextDrops, AFolderDroppedTwiceReplacesOnlyTheTextsThatChanged) {
    const std::string dir = FolderOf(
        "notes", {{"one.txt", "1"}, {"two.txt", "2"}, {"empty.txt", ""}, {"three.txt", "3"}});
    // At two pixels a unit a pixel is half a unit, the finest step of a position.
    pane->TemporaryScale(2.0);
    pane->Layout(false);
    const SPoint at = Background();
    auto drag = FileAt(at, dir);
    EXPECT_TRUE(Drop(drag));
    std::vector<Node*> made = Made();
    // Four files give three notes, because the empty one makes none.
    ASSERT_EQ(made.size(), 3u);
    std::vector<double> xs;
    for (Node* n : made)
        xs.push_back(n->GetDouble("Xpos"));
    // Made gives document order, which need not be the order from left to right.
    std::sort(xs.begin(), xs.end());
    // At a scale of 2 this is 0.5 units, so the three notes stand half a unit apart, each one
    // pixel right of the one before.
    const double pixel = 1 / pane->GetScale();
    EXPECT_NEAR(xs[1] - xs[0], pixel, 1e-9);
    EXPECT_NEAR(xs[2] - xs[1], pixel, 1e-9);

    WriteFile(dir + "/two.txt", "2, again");
    pane->Layout(false);
    auto again = FileAt(Background(), dir);
    EXPECT_TRUE(Drop(again));
    // The same pointers in the same order show that the second drop reused the notes and added
    // none.
    EXPECT_EQ(Made(), made);
    for (Node* n : made)
        EXPECT_EQ(n->GetText(), n->Name() == "two.txt"   ? "2, again"
                                : n->Name() == "one.txt" ? "1"
                                                         : "3");
}

TEST_F(TextDrops, DroppedTextFilesAreReadInTheirOwnCharacterSets) {
    // The same word in three encodings: E5 is the a with a ring in Latin-1, 8C is the same letter
    // in Mac Roman, and the third file is UTF-8 behind a byte order mark.
    const std::string dir = FolderOf("texts", {{"latin.txt", "K\xE5gedal\n"},
                                               {"mac.txt", "K\x8Cgedal\r"},
                                               {"marked.txt", "\xEF\xBB\xBFK\xC3\xA5gedal\n"}});
    auto drag = FileAt(Background(), dir);
    EXPECT_TRUE(Drop(drag));
    const std::vector<Node*> made = Made();
    ASSERT_EQ(made.size(), 3u);
    for (Node* n : made)
        EXPECT_EQ(n->GetText().substr(0, 8), "K\xC3\xA5gedal") << n->Name();
    // Made was read directly, so seen is set by hand; otherwise Newest would report these three
    // along with the next note.
    seen = made;

    pane->Layout(false);
    // The length is given because the text has zero bytes: two bytes of mark and two for each of
    // the two letters make 6. Without it the string would end after the K.
    WriteFile(folder / "one.txt", std::string("\xFF\xFE"
                                              "K\0\xE5\0",
                                              6));
    auto one = FileAt(Background(), folder / "one.txt");
    EXPECT_TRUE(Drop(one));
    Node* note = Newest();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetText(), "K\xC3\xA5");
}

TEST_F(TextDrops, AnImageFileIsANotePictureAndABrokenOneIsRefused) {
    WriteFile(folder / "pic.png", PNGBytes(4, 3));
    // One white pixel.
    static const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                              "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00"
                              "\x00\x02\x02"
                              "D\x01\x00;";
    // The size leaves out the terminating zero of the literal but keeps the zeros inside. The
    // literal is broken before the D because D is a hex digit and would otherwise be read as part
    // of the escape in front of it.
    WriteFile(folder / "dot.gif", std::string(gif, sizeof gif - 1));
    for (const char* name : {"pic.png", "dot.gif"}) {
        auto drag = FileAt(Background(), folder / name);
        EXPECT_TRUE(Drop(drag)) << name;
        Node* made = Newest();
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->Name(), name);
        EXPECT_EQ(made->CountPictures(), 1) << name;
        pane->Layout(false);
    }
    const size_t before = Made().size();
    WriteFile(folder / "broken.png", "\x89PNG not really");
    auto broken = FileAt(Background(), folder / "broken.png");
    // The answer of Drop is not looked at here; what counts is that no note is left behind and
    // that the display beeped.
    Drop(broken);
    EXPECT_EQ(Made().size(), before);
    EXPECT_FALSE(HeadlessDisplay::Get().Beeps().empty());
}

TEST_F(TextDrops, AFileOfAnUnknownKindIsRefusedAtTheCheck) {
    WriteFile(folder / "archive.zip", std::string("PK\x03\x04", 4));
    auto drag = FileAt(Background(), folder / "archive.zip");
    EXPECT_FALSE(Drop(drag));
    EXPECT_TRUE(Made().empty());
}

TEST_F(TextDrops, APastedPictureIsAnAdornmentOfItsSizeAtTheScale) {
    // A 100 by 50 picture.
    std::string picture(10, '\0');
    // Ahead of the image stands a header of ten bytes with big-endian 16-bit numbers. Bytes 7 and
    // 9 are the low bytes of the bottom and right edges, and the zeros elsewhere put the top left
    // corner at 0, 0.
    picture[7] = 50;
    picture[9] = 100;
    picture += PNGBytes(100, 50);
    // Sizes are pixels divided by the scale and rounded up: at 36, 100 / 36 = 2.78 gives 3 and 50
    // / 36 = 1.39 gives 2; at 18, 5.56 gives 6 and 2.78 gives 3. If a scale of 0 yields an
    // adornment at all, it must have the size it has at 36.
    struct Case {
        double scale;
        double width, height;
    } cases[] = {{36.0, 3, 2}, {0.0, 3, 2}, {18.0, 6, 3}};
    for (const Case& c : cases) {
        UScrap::ClearData();
        UScrap::SetData(kPictureFlavor, picture.data(), SInt32(picture.size()));
        pane->TemporaryScale(c.scale);
        const size_t before = Made().size();
        pane->PastePictureToMap(Background());
        if (c.scale == 0.0 && Made().size() == before)
            continue; // no place can be made out at no scale
        ASSERT_EQ(Made().size(), before + 1) << c.scale;
        Node* adornment = Made().back();
        EXPECT_TRUE(adornment->IsAdornment());
        EXPECT_EQ(adornment->GetString("Color"), "transparent");
        EXPECT_EQ(adornment->GetDouble("Width"), c.width) << c.scale;
        EXPECT_EQ(adornment->GetDouble("Height"), c.height) << c.scale;
        pane->EndTemporaryScale();
    }
}

TEST_F(TextDrops, ADroppedPictureIsRefusedOnANoteAndPlacedOnTheBackground) {
    std::string picture(10, '\0');
    picture[7] = 50;
    picture[9] = 100;
    picture += PNGBytes(100, 50);
    auto onNote = DragAt(On(b), {{kPictureFlavor, picture}});
    // The reader is asked directly through Accept, so the refusal is seen without a drop being
    // carried out.
    const auto reader = Drag::Create(&onNote, 1);
    Rect bounds = onNote.CurrentBounds();
    EXPECT_FALSE(reader->Accept(pane, kDragInsideSenderApplication, bounds));
    EXPECT_TRUE(Made().empty());

    const SPoint at = Background();
    auto drag = DragAt(at, {{kPictureFlavor, picture}});
    EXPECT_TRUE(Drop(drag));
    ASSERT_EQ(Made().size(), 1u);
    Node* adornment = Made().back();
    EXPECT_TRUE(adornment->IsAdornment());
    const double scale = pane->GetScale();
    // The drop point is turned into map units by taking off the pane's offset and dividing by the
    // scale. The position may differ from it by up to one unit.
    EXPECT_NEAR(adornment->GetDouble("Xpos"), (at.x - pane->GetOffset().x) / scale, 1.0);
    EXPECT_NEAR(adornment->GetDouble("Ypos"), (at.y - pane->GetOffset().y) / scale, 1.0);
}

TEST_F(TextDrops, AnOutlineFileBecomesATreeUnderANoteNamedAfterItAndABrokenOneBeeps) {
    WriteFile(folder / "plan.opml", "<?xml version=\"1.0\"?><opml version=\"2.0\"><head/><body>"
                                    "<outline text=\"First\"><outline text=\"Inner\"/></outline>"
                                    "<outline text=\"Second\"/></body></opml>");
    auto drag = FileAt(Background(), folder / "plan.opml");
    EXPECT_TRUE(Drop(drag));
    Node* plan = nullptr;
    // Only direct children of the root are searched, so the note for the file must stand at the
    // top level. Its name may keep the extension or lose it.
    for (Node* n = root->Son(); n; n = n->Brother())
        if (n->Name() == "plan.opml" || n->Name() == "plan")
            plan = n;
    ASSERT_TRUE(plan);
    ASSERT_TRUE(plan->Son());
    EXPECT_EQ(plan->Son()->Name(), "First");
    EXPECT_TRUE(plan->IsSelected());

    // The display starts afresh, so that the single beep expected below can only come from the
    // broken file.
    HeadlessDisplay::Get().Reset();
    const int notes = int(Made().size());
    // The markup stops inside a tag. As Made counts at all depths, even a partly built tree would
    // raise the number of notes.
    WriteFile(folder / "broken.opml", "<opml><body><outline text=");
    pane->Layout(false);
    auto broken = FileAt(Background(), folder / "broken.opml");
    Drop(broken);
    EXPECT_EQ(int(Made().size()), notes);
    EXPECT_EQ(HeadlessDisplay::Get().Beeps().size(), 1u);
}
