// What the layout does after an edit or as a long text comes into view: the paragraphs and
// objects it visits, and lines that come out as a whole layout would make them.

#include "TextFixture.h"

#include "toolbox/framework/Events.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/text/Engine.h"
#include "toolbox/text/Layout.h"
#include "toolbox/text/LineCuts.h"
#include "toolbox/text/ScrapCodec.h"
#include "toolbox/text/TextUnits.h"

#include <cairo.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>

using namespace text_fixture;
using namespace toolbox;
using namespace toolbox::text;

namespace {

// Words of varied lengths, now and then a long one that has to break inside.
// With `hebrew`, every third word is one of a right-to-left script.
std::string Words(std::mt19937& random, std::size_t count, bool hebrew = false) {
    // The escapes are encoded as UTF-8 and each letter takes two bytes there but one unit in the
    // model, so byte counts and offsets differ for these words.
    static const char* const kHebrew[] = {"\u05E9\u05DC\u05D5\u05DD", "\u05E2\u05D5\u05DC\u05DD",
                                          "\u05E1\u05E4\u05E8", "\u05DE\u05D9\u05DD"};
    static const char* const kWords[] = {
        "a",         "the",    "quiet",
        "river",     "runs",   "under",
        "bright",    "cold",   "stones",
        "and",       "over",   "moss,",
        "wandering", "slowly", "to",
        "sea.",      "x",      "pneumonoultramicroscopicsilicovolcanoconiosis"};
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ' ';
        // Chance picks the script, for about one word in three. Without `hebrew` the test stops
        // before drawing a number, so the same seed gives a different run of words with and
        // without it.
        out += hebrew && random() % 3 == 0 ? kHebrew[random() % std::size(kHebrew)]
                                           : kWords[random() % std::size(kWords)];
    }
    return out;
}

// The lines of a layout, compared field by field.
void ExpectSameLines(const Layout& a, const Layout& b) {
    // Equal counts come first, as the loop asks both layouts for every line of `a`. A failed
    // ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(a.CountLines(), b.CountLines());
    ASSERT_EQ(a.Height(), b.Height());
    for (SInt32 i = 0; i < a.CountLines(); ++i) {
        const Layout::Line x = a.LineAt(i), y = b.LineAt(i);
        ASSERT_EQ(x.start, y.start) << "line " << i;
        ASSERT_EQ(x.end, y.end) << "line " << i;
        ASSERT_EQ(x.top, y.top) << "line " << i;
        ASSERT_EQ(x.height, y.height) << "line " << i;
        ASSERT_EQ(x.baseline, y.baseline) << "line " << i;
        // The horizontal start is a double, compared within a few units of its last place; the
        // other fields have to match exactly.
        ASSERT_DOUBLE_EQ(x.x, y.x) << "line " << i;
        ASSERT_EQ(x.lastOfParagraph, y.lastOfParagraph) << "line " << i;
    }
}

// Points, hit tests and ranges at the offsets agree.
void ExpectSameGeometryAt(const Layout& a, const Layout& b, const std::vector<SInt32>& offsets) {
    for (SInt32 o : offsets) {
        // At a wrap or where the direction changes, the two sides of an offset are at different
        // places, so both are compared.
        for (bool following : {true, false}) {
            SInt32 ax = 0, at = 0, ah = 0, bx = 0, bt = 0, bh = 0;
            a.PointOf(o, following, ax, at, ah);
            b.PointOf(o, following, bx, bt, bh);
            ASSERT_EQ(std::tie(ax, at, ah), std::tie(bx, bt, bh)) << "offset " << o;
        }
        SInt32 x = 0, top = 0, h = 0;
        a.PointOf(o, true, x, top, h);
        // Probes on the caret, just beside it and far to the right, at mid-height of the line. In
        // the wrapped layouts here, 260 wide at most, the last one falls beyond the line's end.
        for (SInt32 dx : {0, 3, 500}) {
            bool ta = false, tb = false;
            ASSERT_EQ(a.OffsetAt(x + dx, top + h / 2, ta), b.OffsetAt(x + dx, top + h / 2, tb))
                << "offset " << o << " + " << dx;
            ASSERT_EQ(ta, tb);
        }
        // Near the end of the text `o + 90` runs past it, so the comparison covers ranges that are
        // too long as well.
        ASSERT_EQ(a.RangeRects(o, o + 90), b.RangeRects(o, o + 90)) << "offset " << o;
    }
}

// The same at a sample of offsets.
void ExpectSameGeometry(const Layout& a, const Layout& b, SInt32 length) {
    std::vector<SInt32> offsets;
    // 37 shares no factor with piece sizes of 256 or 512, so the samples fall at shifting places
    // within the pieces.
    for (SInt32 o = 0; o <= length; o += 37)
        offsets.push_back(o);
    ExpectSameGeometryAt(a, b, offsets);
}

// The lines and geometry of a layout against those of one that lays each paragraph out whole.
void ExpectAsAWholeLayout(const Layout& layout, const TextModel& model, SInt32 width) {
    Layout whole;
    // Zero piece units turn cutting off, which makes this layout the reference. Both settings are
    // made before `Update`, which lays the text out by them.
    whole.SetPieceUnits(0);
    whole.SetWidth(width);
    whole.Update(model);
    ExpectSameLines(layout, whole);
    ExpectSameGeometry(layout, whole, model.Length());
}

// A pane of numbered paragraphs, every line laid out.
void NumberedParagraphs(Pane& pane, int count, const std::string& words) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Paragraph " + std::to_string(i) + words + "\r";
    pane.Set(text);
    // Counting lines needs every paragraph laid out, so work counted after this call belongs to
    // the edits that follow.
    WECountLines(pane.we);
}

// The pane's lines against those of a fresh pane holding its text.
void ExpectLinesOfAFreshPane(Pane& pane) {
    // The fresh pane is 300 wide and gets the plain text alone, so the pane compared with it must
    // have that width and no styles of its own.
    Pane fresh(300, 200);
    fresh.Set(pane.Text());
    ASSERT_EQ(WECountLines(pane.we), WECountLines(fresh.we));
    ExpectSameLines(WEGetCurrentView(pane.we)->LaidWhole(),
                    WEGetCurrentView(fresh.we)->LaidWhole());
}

// Packs a code as the four big-endian bytes an attribute value holds, so the code for "rght"
// becomes the string "rght".
std::string Fourcc(OSType t) {
    std::string v(4, '\0');
    PutUInt32BE(v.data(), t);
    return v;
}

// A model of one long paragraph and a short one, in the pinned font with a bold stretch and
// a picture.
struct LongParagraph {
    Engine engine;
    explicit LongParagraph(std::size_t words, const std::string& prefix = "", bool hebrew = false) {
        // A fixed seed gives the same words in every run, so the offsets used by this model and by
        // the tests fall on the same text each time.
        std::mt19937 random(11);
        const std::string text = prefix + Words(random, words, hebrew) + "\rand a short one";
        engine.Put(0, 0, text, kEncodingUTF8, 0, {});
        engine.SetAttributes(
            0, engine.Length(),
            {{FourCC("font"), Word16(DejaVu())}, {FourCC("ptsz"), Fixed(12 << 16)}});
        engine.SetAttributes(300, 420, {{FourCC("bold"), std::string(1, '\1')}});
        // `InsertObject` is given no position; the picture goes in at the selection. The text has
        // to be longer than 1000 units, which the 1500 words of the smallest model here are.
        engine.SetSelection(1000, 1000);
        engine.InsertObject(FourCC("PICT"), std::string(10, '\0'), Point{30, 40});
    }
};

// One unwrapped line of the text, then a short paragraph, in the pinned font; `dress` sets
// styles and rulers over it.
struct LongLine {
    Engine engine;
    explicit LongLine(const std::string& line,
                      const std::function<void(Engine&)>& dress = [](Engine&) {}) {
        // The line must hold no CR of its own, as `LineLength` takes the first CR for its end.
        engine.Put(0, 0, line + "\rand a short one", kEncodingUTF8, 0, {});
        engine.SetAttributes(
            0, engine.Length(),
            {{FourCC("font"), Word16(DejaVu())}, {FourCC("ptsz"), Fixed(12 << 16)}});
        // Some cases pass `{}` for the dress, which makes an empty function, and calling one of
        // those throws.
        if (dress)
            dress(engine);
    }
    // Searches the text afresh at each call, so the answer follows edits. Callers that count back
    // from the end have to ask before they edit.
    SInt32 LineLength() const { return SInt32(engine.Model().Text().find(u'\r')); }
};

// Lays out the model unwrapped, whole and in pieces of about 256 units.
void LayOutUnwrapped(const TextModel& model, Layout& whole, Layout& pieces) {
    whole.SetPieceUnits(0);
    pieces.SetPieceUnits(256);
    // Both layouts get the same width and model and differ in piece size alone, so any difference
    // between them comes from the cutting.
    for (Layout* l : {&whole, &pieces}) {
        l->SetWidth(0);
        l->Update(model);
    }
}

std::string TabStops(std::initializer_list<std::pair<SInt32, OSType>> stops) {
    // Four bytes of count and twelve for each stop: two stops take 28 bytes. The last four bytes
    // of each record stay zero.
    std::string v(4 + 12 * stops.size(), '\0');
    PutUInt32BE(v.data(), UInt32(stops.size()));
    char* p = v.data() + 4;
    for (const auto& [at, alignment] : stops) {
        // Positions are 16.16 fixed point, so a stop at 50 is stored as `50 << 16`.
        PutUInt32BE(p, UInt32(at << 16));
        PutUInt32BE(p + 4, alignment);
        p += 12;
    }
    return v;
}

std::string Repeated(const std::string& s, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += s;
    return out;
}

// Words of the line generator, each joined to the next by what `join` answers for its index.
std::string Joined(std::size_t count, const std::function<std::string(std::size_t)>& join,
                   bool hebrew = false) {
    // Seeded once, outside the loop; seeding for each word would give the same word every time.
    std::mt19937 random(5);
    std::string out;
    // Each third word is merely allowed to be a right-to-left one, and `Words` then takes up the
    // offer one time in three, so about one word in nine is. The join follows the last word too,
    // so the line ends in whatever it answers.
    for (std::size_t i = 0; i < count; ++i)
        out += Words(random, 1, hebrew && i % 3 == 0) + join(i);
    return out;
}

} // namespace

// Lays the same model out twice at one width, with whole paragraphs and with pieces of about 256
// units, and compares lines and geometry. The cases vary what a piece must take over from its
// paragraph: direction, indents and alignment.
TEST(TextLayoutWork, LongParagraphsInPiecesBreakAsWhole) {
    struct Case {
        const char* name;
        std::vector<std::pair<OSType, std::string>> ruler;
        std::string prefix = "";
        bool hebrew = false;
    };
    // A paragraph takes its direction from its first strongly directed letter, so this prefix
    // turns all of it right to left.
    const std::string kRightToLeft = "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD ";
    const Case cases[] = {
        {"plain", {}},
        {"right-to-left words inside", {}, "", true},
        {"right to left from its first word", {}, kRightToLeft, true},
        {"right to left, right aligned",
         {{FourCC("pjst"), Fourcc(FourCC("rght"))}},
         kRightToLeft,
         true},
        {"indented and hanging",
         {{FourCC("lein"), Fixed(40 << 16)}, {FourCC("fidt"), Fixed(-24 << 16)}}},
        {"first line indented", {{FourCC("fidt"), Fixed(30 << 16)}}},
        {"centred", {{FourCC("pjst"), Fourcc(FourCC("cent"))}}},
        {"justified", {{FourCC("pjst"), Fourcc(FourCC("full"))}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LongParagraph model(1500, c.prefix, c.hebrew);
        if (!c.ruler.empty()) {
            // One unit is enough to reach the paragraph's ruler. The ruler has to be in place
            // before either layout reads the model.
            ASSERT_EQ(model.engine.SetAttributes(0, 1, c.ruler), noErr);
        }
        Layout whole, pieces;
        whole.SetPieceUnits(0);
        pieces.SetPieceUnits(256);
        for (Layout* l : {&whole, &pieces}) {
            l->SetWidth(230);
            l->Update(model.engine.Model());
        }
        EXPECT_EQ(whole.Done().pieces, 2); // one layout a paragraph
        // Makes sure that cutting took place; otherwise the comparisons below would hold one whole
        // layout against another.
        EXPECT_GT(pieces.Done().pieces, 10);
        ExpectSameLines(pieces, whole);
        ExpectSameGeometry(pieces, whole, model.engine.Length());
    }
}

// One layout lives through all the edits. Each round resets its counters, edits the model, reports
// the edit through `Changed` and then updates, so what is left over from one edit is carried into
// the next.
TEST(TextLayoutWork, AnEditInALongParagraphLaysOutOnlyAroundIt) {
    // The words average about 6.6 letters, so with their spaces 3000 make some 22,000 units, well
    // past the furthest edit at 12,000.
    LongParagraph model(3000);
    Layout layout;
    // At 512 units a piece, the 1500 inserted letters fill about three. With the pieces next to
    // them that gives the larger bound of 5 below.
    layout.SetPieceUnits(512);
    layout.SetWidth(260);
    layout.Update(model.engine.Model());
    struct Edit {
        const char* name;
        // Negative offsets count back from the paragraph's end: with the CR at 20,000, -8 and -1
        // stand for 19,992 and 19,999.
        SInt32 start, end;
        std::string text;
    };
    // Each edit in turn, then the layout against a whole one of the text as it stands.
    const Edit edits[] = {
        {"a key in the middle", 8000, 8000, "x"},
        {"a word deleted", 5000, 5012, ""},
        {"a key at the start", 0, 0, "Q"},
        {"a space that lets words move up", 12000, 12000, " "},
        {"a long insertion", 9000, 9000, std::string(1500, 'w')},
        {"the last word deleted", -8, -1, ""},
        {"two edits before one layout", 3000, 3000, "ab"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        // Found before the edit, which moves the CR.
        const SInt32 paragraphEnd = SInt32(model.engine.Model().Text().find(u'\r'));
        const SInt32 start = e.start < 0 ? paragraphEnd + e.start : e.start;
        const SInt32 end = e.end < 0 ? paragraphEnd + e.end : e.end;
        layout.ResetWork();
        model.engine.SetSelection(start, end);
        model.engine.Put(start, end, e.text, kEncodingUTF8, 0, {});
        // Takes the old start and end and the new end. The byte count can serve as a count of
        // units here because each text in the table is ASCII.
        layout.Changed(start, end, start + SInt32(e.text.size()));
        if (std::string(e.name) == "two edits before one layout") {
            // These offsets belong to the text as the first edit left it: 3200 to 3203 go away.
            // The layout has to combine both reports before it next updates.
            model.engine.Put(start + 200, start + 203, "", kEncodingUTF8, 0, {});
            layout.Changed(start + 200, start + 203, start + 200);
        }
        layout.Update(model.engine.Model());
        EXPECT_EQ(layout.Done().paragraphs, 1);
        // A piece or two around the edit, not the paragraph's many.
        EXPECT_LE(layout.Done().pieces, e.text.size() > 1000 ? 5 : 2);
        // The width has to be the one set on `layout` above, or the lines would break elsewhere.
        ExpectAsAWholeLayout(layout, model.engine.Model(), 260);
    }
}

TEST(TextLayoutWork, OneKeyInTheMiddleOfManyParagraphsLaysOutItsOwn) {
    Pane pane(300, 200);
    NumberedParagraphs(pane, 10000, " of a long note, in a line or two.");
    const std::string text = pane.Text();
    // The reference stays with the view's layout through all the keys, so its counters can be read
    // before and after each one.
    const Layout& layout = WEGetCurrentView(pane.we)->Laid();
    const SInt32 middle = pane.we->Length() / 2;
    struct Key {
        char16_t unit;
        SInt64 paragraphs;
    };
    WESetSelection(middle, middle, pane.we);
    // The return splits the paragraph, so two are laid out. The first backspace (8) takes the CR
    // away and joins them into one; the second removes the "x". Each key relies on the caret where
    // the one before left it.
    for (Key k : {Key{'x', 1}, Key{13, 2}, Key{8, 1}, Key{8, 1}}) {
        SCOPED_TRACE(int(k.unit));
        // The counters run on from the first layout of 10,000 paragraphs, so the difference is
        // what counts.
        const SInt64 before = layout.Done().paragraphs;
        WEKey(k.unit, 0, pane.we);
        WECountLines(pane.we); // out of view: laid out when asked for
        EXPECT_EQ(layout.Done().paragraphs - before, k.paragraphs);
    }
    // A return typed and both halves joined again: the text and its lines as before.
    EXPECT_EQ(pane.Text(), text);
    ExpectLinesOfAFreshPane(pane);
}

TEST(TextLayoutWork, EditsGatheredBeforeOneLayoutComeOutAsAFreshOne) {
    // Edits here and there, some joining or splitting paragraphs, with recalculation held
    // back: the paragraphs they marked are split again at once.
    Pane pane(300, 200);
    NumberedParagraphs(pane, 400, " with a few words.");
    // With recalculation held back, the edits below pile up as marks instead of being laid out one
    // by one.
    WEFeatureFlag(weFInhibitRecal, 1, pane.we);
    // Offsets are those of the text as the earlier calls left it. The places jump back and forth,
    // so marks already made have to move along with later edits before them.
    auto put = [&](SInt32 start, SInt32 end, const std::string& with) {
        ASSERT_EQ(pane.we->Put(start, end, with, kEncodingUTF8, 0, {}), noErr);
    };
    const SInt32 length = pane.we->Length();
    put(length - 3, length, "");          // the last CR and two letters
    put(9000, 9000, "new\rparagraphs\r"); // two more in the middle
    // Paragraphs here have three-digit numbers and take 32 units with their CR, so any 40 units
    // contain at least one CR.
    put(5000, 5040, "");                  // a join
    put(100, 100, "x");
    // The length is asked for again, since the edits above have changed it.
    put(pane.we->Length(), pane.we->Length(), "\rtail\r"); // after the end
    put(8000, 8000, "y");
    WEFeatureFlag(weFInhibitRecal, 0, pane.we);
    ExpectLinesOfAFreshPane(pane);
}

TEST(TextLayoutWork, ParagraphsFindTheirOwnPictures) {
    // Many paragraphs, each with a picture, put at once.
    TextFragment f;
    // The placeholder unit stands in the text where the picture goes; the loop after this one
    // pairs each placeholder with an object at the same offset.
    for (int i = 0; i < 3000; ++i)
        f.text +=
            u"A picture \uFFFC in paragraph " + TextUnits::FromUTF8(std::to_string(i)) + u"\r";
    for (SInt32 i = 0; i < f.Length(); ++i)
        if (f.text[std::size_t(i)] == kObjectUnit)
            f.objects.push_back({i, {FourCC("PICT"), std::string(10, '\0'), Point{20, 20}}});
    Engine engine;
    // The text keeps its placeholders, and the SOUP data that goes along supplies the objects for
    // them.
    engine.Put(0, 0, TextUnits::ToUTF8(f.text), kEncodingUTF8, 0,
               {{FourCC("SOUP"), ScrapCodec::WriteSoup(f)}});
    // Without all the pictures in the model, the bounds on visits below would hold for nothing.
    ASSERT_EQ(engine.Model().Objects().size(), 3000u);
    Layout layout;
    layout.SetWidth(300);
    layout.Update(engine.Model());
    // Each paragraph looks at its own picture and at the next one, where it stops.
    EXPECT_LE(layout.Done().objectsVisited, 2 * 3000);
    // Copied as a number before the edit. The edit comes after the picture, so the position still
    // holds when the frame is asked for at the end.
    const SInt32 at = engine.Model().Objects()[1500].position;
    layout.ResetWork();
    engine.Put(at + 2, at + 2, "z", kEncodingUTF8, 0, {});
    // One unit went in at `at + 2`, so the old range is empty and the new one ends a unit later.
    layout.Changed(at + 2, at + 2, at + 3);
    layout.Update(engine.Model());
    EXPECT_EQ(layout.Done().paragraphs, 1);
    EXPECT_LE(layout.Done().objectsVisited, 2);
    // The picture still stands in its line.
    const LongRect frame = layout.ObjectFrame(at, engine.Model().Objects()[1500].object);
    // The picture was made 20 high, and the frame keeps that height after its paragraph is laid
    // out again.
    EXPECT_EQ(frame.bottom - frame.top, 20);
}

namespace {

// A pane drawn into a canvas of its view's size.
struct DrawnLongPane : Pane {
    // Declared before `port`, which is built from it; members are initialised in the order of
    // their declaration.
    std::shared_ptr<Canvas> canvas;
    GrafPort port;
    DrawnLongPane(SInt32 width, SInt32 height)
        : Pane(width, height), canvas(std::make_shared<Canvas>(width, height)), port(canvas) {
        // The view information is passed by address, so the port's pointer needs a variable to
        // stand in.
        GrafPort* p = &port;
        WESetViewInfo(FourCC("port"), &p, WEGetCurrentView(we));
    }
    void Draw() {
        // Starts from opaque white, so nothing of an earlier paint can enter a comparison of
        // pixels.
        canvas->Clear(RGBA8{255, 255, 255, 255});
        WEUpdate(nullptr, we);
    }
    // Walks this canvas's size, so both panes must be equally large. Stops at the first pixel that
    // differs.
    bool SamePixels(const DrawnLongPane& other) const {
        for (int y = 0; y < canvas->Height(); ++y)
            for (int x = 0; x < canvas->Width(); ++x)
                if (!(canvas->PixelAt(x, y) == other.canvas->PixelAt(x, y)))
                    return false;
        return true;
    }
};

std::string LongNote(std::size_t paragraphs) {
    std::mt19937 random(5);
    std::string text;
    for (std::size_t i = 0; i < paragraphs; ++i)
        text += std::to_string(i) + ": " + Words(random, 2 + random() % 40) + "\r";
    return text;
}

} // namespace

TEST(TextLayoutWork, ALongTextScrolledToItsEndShowsTheLinesOfAWholeLayout) {
    const std::string text = LongNote(2500);
    // The text has to be well beyond the limit for lazy layout, or both panes would do the same
    // work and the test would show nothing.
    ASSERT_GT(text.size(), std::size_t(Layout::kLazyUnits) * 2);
    DrawnLongPane lazy(320, 240), whole(320, 240);
    lazy.Set(text);
    whole.Set(text);
    // Asking for the line count makes this pane lay out everything now; the other one is left to
    // do so as needed.
    WECountLines(whole.we);
    const Layout& layout = WEGetCurrentView(lazy.we)->Laid();
    // The hook captures nothing and so counts in a static. The separate assignment clears it when
    // the test runs more than once in a process.
    static int scrolls;
    scrolls = 0;
    WEScrollUPP counting = [](void*) { ++scrolls; };
    // Set on the lazy pane alone, as the hook is there to count its corrections.
    lazy.we->SetInfo(FourCC("scrl"), &counting);
    lazy.Draw();
    whole.Draw();
    // The first paint lays out what shows, not the note.
    EXPECT_LT(layout.Done().paragraphs, 100);
    // The places of paragraphs further down aren't settled at this point, though the picture
    // already matches.
    EXPECT_FALSE(layout.IsExact());
    EXPECT_TRUE(lazy.SamePixels(whole));

    // The end key pins the text's end to the view's, with the true heights of what shows.
    WEKey(kEndCharCode, 0, lazy.we);
    WEKey(kEndCharCode, 0, whole.we);
    lazy.Draw();
    whole.Draw();
    // 240 is the view's height, so the text's last line rests on its lower edge in both panes.
    EXPECT_EQ(lazy.Dest().bottom, 240);
    EXPECT_EQ(whole.Dest().bottom, 240);
    EXPECT_TRUE(lazy.SamePixels(whole));
    EXPECT_LT(layout.Done().paragraphs, 200);
    // Hits on what shows are exact.
    for (SInt32 y = 5; y < 240; y += 29) {
        // The vertical place comes first: a column of hits at 100 from the left, from 5 down in
        // steps of 29.
        const LongPt p{y, 100};
        EXPECT_EQ(lazy.Offset(p), whole.Offset(p)) << y;
    }
    // Scrolled back page by page, what comes into view lands where a whole layout has it.
    // A paint that corrected the text's place tells the scroll hook.
    scrolls = 0;
    for (int page = 0; page < 4; ++page) {
        // A positive amount moves the text down by one view height, which shows the page before.
        // Drawing inside the loop matters, since the paint lays out what has come into view.
        WEScroll(0, 240, lazy.we);
        WEScroll(0, 240, whole.we);
        lazy.Draw();
        whole.Draw();
        EXPECT_TRUE(lazy.SamePixels(whole)) << "page " << page;
    }
    // At least one paint has to have moved the text; without that the pages above would not have
    // tried the correction.
    EXPECT_GT(scrolls, 0);
    // Asked for its lines, the lazy pane lays out the rest and agrees everywhere.
    EXPECT_EQ(WECountLines(lazy.we), WECountLines(whole.we));
    // The line count above finished the layout, so the places compared from here on are final.
    EXPECT_TRUE(layout.IsExact());
    EXPECT_EQ(lazy.Dest().bottom, whole.Dest().bottom);
    EXPECT_EQ(lazy.Dest().top, whole.Dest().top);
    ExpectSameLines(WEGetCurrentView(lazy.we)->LaidWhole(),
                    WEGetCurrentView(whole.we)->LaidWhole());
}

TEST(TextLayoutWork, UnwrappedLongLinesInPiecesShowAsWhole) {
    const std::string kHebrew = "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD ";
    auto spaces = [](std::size_t) { return std::string(" "); };
    // A tab follows each fifth word: indexes 4, 9, 14 and so on.
    auto tabs = [](std::size_t i) { return std::string(i % 5 == 4 ? "\t" : " "); };
    auto ruler = [](std::vector<std::pair<OSType, std::string>> r) {
        // Captures the list by value, because the dress runs later, when `ruler` has returned and
        // its parameter is gone.
        return [r](Engine& e) { ASSERT_EQ(e.SetAttributes(0, 1, r), noErr); };
    };
    struct Case {
        const char* name;
        std::string line;
        std::function<void(Engine&)> dress = [](Engine&) {};
        // Says whether the line is expected to come out in pieces. Lines marked false still have
        // to match the whole layout.
        bool cut = true;
    };
    const Case cases[] = {
        {"plain words", Joined(1200, spaces)},
        {"tabs past the ruler's stops", Joined(1200, tabs),
         ruler({{FourCC("tabs"), TabStops({{50, FourCC("left")}, {130, FourCC("left")}})}})},
        {"tabs after a first-line indent", Joined(1200, tabs),
         ruler({{FourCC("fidt"), Fixed(30 << 16)}})},
        {"tabs in a hanging indent", Joined(1200, tabs),
         ruler({{FourCC("lein"), Fixed(40 << 16)}, {FourCC("fidt"), Fixed(-24 << 16)}})},
        {"tabs centred and indented", Joined(1200, tabs),
         ruler({{FourCC("pjst"), Fourcc(FourCC("cent"))}, {FourCC("fidt"), Fixed(20 << 16)}})},
        {"styles over many cuts", Joined(1200, spaces),
         [](Engine& e) {
             // The three styles overlap, so their edges fall at many distances from the cuts. The
             // first round makes 100 to 600 bold, 300 to 750 larger and 400 to 900 italic, and the
             // next begins at 1000.
             for (SInt32 at = 100; at + 700 < e.Length(); at += 900) {
                 e.SetAttributes(at, at + 500, {{FourCC("bold"), std::string(1, '\1')}});
                 e.SetAttributes(at + 200, at + 650, {{FourCC("ptsz"), Fixed(19 << 16)}});
                 e.SetAttributes(at + 300, at + 800, {{FourCC("ital"), std::string(1, '\1')}});
             }
         }},
        {"a picture in the line", Joined(1200, spaces),
         [](Engine& e) {
             // The selection says where the picture goes, so it is set first.
             e.SetSelection(1000, 1000);
             e.InsertObject(FourCC("PICT"), std::string(10, '\0'), Point{30, 40});
         }},
        {"right-to-left words inside", Joined(1200, spaces, true)},
        {"combining marks and emoji at every word",
         Joined(1200, [](std::size_t i) {
             // Even words are followed by a letter with two combining marks, odd ones by an emoji
             // with a skin tone. Each forms one cluster of several units, which a cut must not
             // split.
             return std::string(i % 2 == 0 ? "e\u0301\u0323 " : "\U0001F44D\U0001F3FD ");
         })},
        {"no spaces at all", std::string(3000, 'x') + std::string(3000, 'm')},
        {"no spaces, letters that kern", Repeated("AVAxx", 1200)},
        {"right to left from its first word", kHebrew + Joined(1200, spaces, true)},
        {"right to left without spaces", Repeated("\u05E9\u05DC\u05D5\u05DD", 1500)},
        {"right to left, right aligned", kHebrew + Joined(1200, spaces, true),
         ruler({{FourCC("pjst"), Fourcc(FourCC("rght"))}, {FourCC("lein"), Fixed(25 << 16)}})},
        // What may read differently in pieces stays one layout.
        {"right to left with tabs", kHebrew + Joined(800, tabs, true), {}, false},
        {"right to left with a first-line indent", kHebrew + Joined(800, spaces, true),
         ruler({{FourCC("fidt"), Fixed(20 << 16)}}), false},
        {"right to left with brackets", kHebrew + Joined(800, spaces) + "(x)", {}, false},
        {"right-to-left words with brackets", Joined(800, spaces, true) + "(x)", {}, false},
        {"an embedding", "\u202B" + Joined(800, spaces), {}, false},
        {"a right-aligned tab", Joined(800, tabs),
         ruler({{FourCC("tabs"), TabStops({{300, FourCC("rght")}})}}), false},
        {"underlined throughout", Joined(800, spaces),
         [](Engine& e) {
             // Covers the short paragraph too, so no place in the line is free of the underline.
             e.SetAttributes(0, e.Length(), {{FourCC("undl"), std::string(1, '\1')}});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LongLine model(c.line, c.dress);
        Layout whole, pieces;
        LayOutUnwrapped(model.engine.Model(), whole, pieces);
        // One piece for the long line and one for the short paragraph after it.
        EXPECT_EQ(whole.Done().pieces, 2);
        if (c.cut) {
            EXPECT_GT(pieces.Done().pieces, 10);
        } else {
            // The same two as in the whole layout: the long line was left in one piece.
            EXPECT_EQ(pieces.Done().pieces, 2);
        }
        ExpectSameLines(pieces, whole);
        ExpectSameGeometry(pieces, whole, model.engine.Length());
        // Around the first two cuts, where pieces of 256 units are cut.
        const TextModel& m = model.engine.Model();
        std::vector<SInt32> around;
        for (SInt32 n = 0, cut = 0; n < 2 && cut >= 0; ++n) {
            // Asks for the next cut from 256 units past the last one, and no later than 128 units
            // before the line's end. A negative answer ends the loop, and zero adds no offsets.
            cut = LineCuts::Next(m, cut + 256, model.LineLength() - 128, 256);
            // Two units to either side of the cut: a cut at 260 adds 258 to 262.
            for (SInt32 o = cut - 2; cut > 0 && o <= cut + 2; ++o)
                around.push_back(o);
        }
        ExpectSameGeometryAt(pieces, whole, around);
        // The line's whole extent.
        EXPECT_EQ(pieces.RangeRects(0, model.LineLength()), whole.RangeRects(0, model.LineLength()));
    }
}

TEST(TextLayoutWork, AnEditInAnUnwrappedLongLineLaysOutOnlyItsPiece) {
    // A tab after each seventh word makes the place of later text depend on what comes before it,
    // so an edit can shift pieces it doesn't touch.
    LongLine model(Joined(3000, [](std::size_t i) { return std::string(i % 7 == 6 ? "\t" : " "); }));
    Layout layout;
    layout.SetPieceUnits(512);
    layout.SetWidth(0);
    layout.Update(model.engine.Model());
    // Edits build on one another, so their order counts. The one with a bracket comes last: it
    // leaves the line as a single piece, and the bounds of the others assume a line in several.
    struct Edit {
        const char* name;
        SInt32 start, end;
        std::string text;
        SInt64 pieces; // at most
    };
    // Each edit in turn, then the layout against a whole one of the text as it stands.
    const Edit edits[] = {
        {"a key in the middle", 8000, 8000, "x", 2},
        {"a word deleted", 5000, 5012, "", 2},
        {"a key at the start", 0, 0, "Q", 2},
        {"a tab, moving the tabs after it", 9100, 9100, "\t", 3},
        {"a long insertion", 9000, 9000, std::string(1500, 'w'), 5},
        {"a stretch over several pieces deleted", 2000, 4100, "", 3},
        {"bold over a stretch", 6000, 7300, "", 5},
        {"the last word deleted", -8, -1, "", 2},
        {"two edits before one layout", 3000, 3000, "ab", 6},
        {"right-to-left letters and a bracket: one layout", 100, 100, "\u05E9(", 1},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        // Worked out before the edit, while the line still has the length that the offsets count
        // back from.
        const SInt32 start = e.start < 0 ? model.LineLength() + e.start : e.start;
        const SInt32 end = e.end < 0 ? model.LineLength() + e.end : e.end;
        layout.ResetWork();
        if (std::string(e.name) == "bold over a stretch") {
            model.engine.SetAttributes(start, end, {{FourCC("bold"), std::string(1, '\1')}});
            // The text keeps its length, so old and new end are equal. The range still has to be
            // reported, as bold letters have other widths.
            layout.Changed(start, end, end);
        } else {
            model.engine.Put(start, end, e.text, kEncodingUTF8, 0, {});
            // Counts units, not bytes: the Hebrew letter with its bracket is three bytes but two
            // units.
            layout.Changed(start, end, start + SInt32(TextUnits::FromUTF8(e.text).size()));
        }
        if (std::string(e.name) == "two edits before one layout") {
            // 2000 units further on, with pieces of about 512, this falls in another piece than
            // the first edit, hence the larger bound for this entry.
            model.engine.Put(start + 2000, start + 2003, "", kEncodingUTF8, 0, {});
            layout.Changed(start + 2000, start + 2003, start + 2000);
        }
        layout.Update(model.engine.Model());
        EXPECT_EQ(layout.Done().paragraphs, 1);
        EXPECT_LE(layout.Done().pieces, e.pieces);
        // Width 0 again, as set on `layout`: no wrapping in the reference either.
        ExpectAsAWholeLayout(layout, model.engine.Model(), 0);
    }
}

TEST(TextLayoutWork, AnEditInARightToLeftLongLineLaysOutOnlyItsPiece) {
    // The first word decides the direction, so the whole line runs right to left although most of
    // its words don't.
    LongLine model("\u05E9\u05DC\u05D5\u05DD " +
                   Joined(3000, [](std::size_t) { return std::string(" "); }, true));
    Layout layout;
    layout.SetPieceUnits(512);
    layout.SetWidth(0);
    layout.Update(model.engine.Model());
    // Only a line that really is in pieces can show that an edit leaves the others alone.
    ASSERT_GT(layout.Done().pieces, 10);
    struct Edit {
        const char* name;
        SInt32 start, end;
        std::string text;
    };
    // Every piece moves along as one grows or shrinks.
    const Edit edits[] = {
        {"a letter in the middle", 8000, 8000, "\u05E9"},
        {"a word deleted", 5000, 5012, ""},
        {"a long insertion", 9000, 9000, Repeated("\u05DE ", 800)},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        layout.ResetWork();
        model.engine.Put(e.start, e.end, e.text, kEncodingUTF8, 0, {});
        // The long insertion is 2400 bytes but 1600 units, and `Changed` has to be given units.
        layout.Changed(e.start, e.end, e.start + SInt32(TextUnits::FromUTF8(e.text).size()));
        layout.Update(model.engine.Model());
        // The test on size uses bytes, which tells the 2400 of the long insertion from the few of
        // the others. Its 1600 units fill a little over three pieces of 512.
        EXPECT_LE(layout.Done().pieces, e.text.size() > 1000 ? 5 : 2);
        ExpectAsAWholeLayout(layout, model.engine.Model(), 0);
    }
}

TEST(TextLayoutWork, AnUnwrappedLineInPiecesDrawsAsWhole) {
    // Coloured, bold and tabbed words, and a right-to-left line; each drawn around a cut
    // into an image as a whole layout draws it, pixel for pixel.
    auto dress = [](Engine& e) {
        // Bold and colour overlap for 50 units in each round: first bold from 200 to 350 and
        // colour from 300 to 500, then the same from 600 on.
        for (SInt32 at = 200; at + 300 < e.Length(); at += 400) {
            e.SetAttributes(at, at + 150, {{FourCC("bold"), std::string(1, '\1')}});
            // The value's length is given because it contains zero bytes, at which a plain C
            // string would end.
            e.SetAttributes(at + 100, at + 300,
                            {{FourCC("colr"), std::string("\xC0\0\0\0\x40\0", 6)}});
        }
    };
    const LongLine tabbed(
        Joined(900, [](std::size_t i) { return std::string(i % 4 == 3 ? "\t" : " "); }), dress);
    const LongLine hebrew("\u05E9\u05DC\u05D5\u05DD " +
                              Joined(900, [](std::size_t) { return std::string(" "); }, true),
                          dress);
    // Goes over pointers, so the direction can be told from which model it is.
    for (const LongLine* model : {&tabbed, &hebrew}) {
        const bool rightToLeft = model == &hebrew;
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        const TextModel& text = model->engine.Model();
        Layout whole, pieces;
        LayOutUnwrapped(text, whole, pieces);
        ASSERT_GT(pieces.Done().pieces, 10);
        for (SInt32 from : {256, 3000}) {
            // Looks for a cut near the start and for one further in. The direction is passed along
            // because it affects which places may be cut.
            const SInt32 cut = LineCuts::Next(text, from, model->LineLength(), 256, rightToLeft);
            ASSERT_GT(cut, 0);
            SInt32 x = 0, top = 0, height = 0;
            // Taken from the whole layout and used for both drawings, so a piece that is out of
            // place shows as a difference instead of being shifted back.
            whole.PointOf(cut, true, x, top, height);
            auto draw = [&](const Layout& layout) {
                cairo_surface_t* surface =
                    cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 240, 30);
                cairo_t* cr = cairo_create(surface);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_paint(cr);
                cairo_set_source_rgb(cr, 0, 0, 0);
                // Shifts the line so that the cut lands at 120.25 in an image 240 wide. What lies
                // on both sides of it is then in the picture, a quarter of a pixel off the grid.
                layout.DrawLine(cr, 0, 120.25 - x, 4);
                // cairo may hold drawing back, so the surface is flushed before its bytes are
                // read.
                cairo_surface_flush(surface);
                const unsigned char* data = cairo_image_surface_get_data(surface);
                // Copies all 30 rows, each a stride long, before the surface that owns the bytes
                // is destroyed.
                std::string pixels(reinterpret_cast<const char*>(data),
                                   std::size_t(cairo_image_surface_get_stride(surface) * 30));
                cairo_destroy(cr);
                cairo_surface_destroy(surface);
                return pixels;
            };
            const std::string a = draw(pieces), b = draw(whole);
            // White at full opacity is FF in all four bytes, so any other byte is ink. Two empty
            // images would be equal and prove nothing.
            EXPECT_NE(a.find_first_not_of('\xFF'), std::string::npos) << "nothing drawn";
            EXPECT_TRUE(a == b) << "the pieces draw otherwise around the cut at " << cut;
        }
    }
}

TEST(TextLayoutWork, UnwrappedLinesAreCutOnlyWhereBothSidesReadAsWhole) {
    struct Case {
        const char* text;
        SInt32 at;
        bool cut;
        bool underline = false;
        bool rightToLeft = false;
    };
    // `at` is the place between the units `at - 1` and `at`: in "ab cd", 3 lies after the space.
    // Refused are places beside a digit, a change of script, a combining mark or an emoji, and
    // those inside joined letters.
    const Case cases[] = {
        {"ab cd", 3, true},       {"abcd", 2, true},          {"ab 1d", 3, false},
        {"ab \u05E9d", 3, false}, {"abe\u0301d", 3, false},   {"abe\u0301d", 4, false},
        {"ab\u00B5d", 2, false},  {"ab\U0001F44Dd", 2, false}, {"a\u1820\u1821", 2, false},
        {"ab cd", 3, false, true},
        // In a right-to-left line.
        {"\u05D0\u05D1 \u05D2\u05D3", 3, true, false, true},
        {"\u05D0\u05D1\u05D2\u05D3", 2, true, false, true},
        {"\u05D0\u05D1 cd", 3, false, false, true},
        {"ab cd", 3, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LongLine model(c.text, [&](Engine& e) {
            if (c.underline) {
                // Covers all five units of "ab cd", so the underline runs across the place asked
                // about, which without it may be cut.
                e.SetAttributes(0, 5, {{FourCC("undl"), std::string(1, '\1')}});
            }
        });
        const TextModel& m = model.engine.Model();
        // The two calls differ in their third argument alone, and a place counts as a cut if
        // either of them accepts it.
        EXPECT_EQ(LineCuts::IsCut(m, c.at, true, c.rightToLeft) ||
                      LineCuts::IsCut(m, c.at, false, c.rightToLeft),
                  c.cut);
    }
    // Which lines may be cut at all: left to right, then right to left.
    const std::pair<const char16_t*, std::pair<bool, bool>> lines[] = {
        {u"words (and brackets) 123\t", {true, false}},
        {u"\u05E9 (x)", {false, false}},
        {u"x \u0663 [x]", {false, false}},
        {u"x \u2067y", {false, false}},
        {u"\u05E9 x \u05E9", {true, true}},
        {u"\u05E9 [\u05E9] 12", {false, true}},
        {u"\u05E9\t\u05E9", {true, false}},
    };
    // The pair holds the answers for a left-to-right and a right-to-left line. The same text can
    // be cut in one and not in the other: a tab between Hebrew letters allows cuts in the first
    // alone, brackets around one in the second alone.
    for (const auto& [line, allowed] : lines) {
        EXPECT_EQ(LineCuts::Scan(line).AllowCuts(false), allowed.first);
        EXPECT_EQ(LineCuts::Scan(line).AllowCuts(true), allowed.second);
    }
    // The letter takes two units in UTF-16, so its direction shows only when the pair is read as
    // one character.
    EXPECT_TRUE(LineCuts::Scan(u"x \U00010900 y").rightToLeft); // a letter past the first plane
    // A digit has no strong direction, so the search goes past it to the letter.
    EXPECT_TRUE(LineCuts::StartsRightToLeft(u"1 \U00010900 x"));
}

TEST(TextLayoutWork, AnUnwrappedLineWiderThanPangoReachesKeepsItsPlaces) {
    // About 2,600,000 points of words, past the 2^31 Pango units a layout's own places hold.
    LongLine model(Joined(60000, [](std::size_t) { return std::string(" "); }));
    const SInt32 length = model.LineLength();
    Layout layout;
    layout.SetWidth(0);
    layout.Update(model.engine.Model());
    SInt32 last = -1, x = 0, top = 0, height = 0;
    for (SInt32 k = 1; k <= 8; ++k) {
        // Eight places spread evenly over the line, each 50 units short of an eighth; the last is
        // close to the end, beyond what a single layout's places can hold.
        const SInt32 o = length / 8 * k - 50;
        layout.PointOf(o, true, x, top, height);
        // Places must keep growing along the line. One that overflowed would come out smaller than
        // the one before.
        EXPECT_GT(x, last) << "offset " << o;
        last = x;
        bool trailing = false;
        // One point right of the caret is still in the first half of its letter, so the hit gives
        // the same offset back.
        EXPECT_EQ(layout.OffsetAt(x + 1, top + height / 2, trailing), o) << "offset " << o;
    }
    layout.PointOf(length, true, x, top, height);
    // Just above the 2,097,152 points where 2^31 Pango units end, so the line's end is sure to lie
    // beyond them.
    EXPECT_GT(x, 2100000);
    const std::vector<LongRect> rects = layout.RangeRects(0, length);
    ASSERT_EQ(rects.size(), 1u);
    // The range's right edge and the caret at the line's end are worked out separately; a
    // difference of one is left for rounding.
    EXPECT_NEAR(rects[0].right, x, 1);
}
