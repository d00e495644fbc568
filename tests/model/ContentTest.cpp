/*
 * Checks Content, which holds a text together with its style runs, strike spans, RTF, pictures and
 * justification. Most tests fill one part and then look at what happened to the others, since
 * changing the text can drop the RTF or the runs, and reading in a soup of pictures removes
 * placeholders and shifts runs. Text sizes count bytes, while runs and pictures use character
 * positions, so accented letters and placeholders make the two differ. Text and styles go in
 * before the soup, because the soup's positions refer to the text with its placeholders still in
 * it.
 */
#include "model/Content.h"

#include "model/MacStyleHandle.h"
#include "model/PictureData.h"
#include "platform/PColor.h"
#include "platform/SRect.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <stdexcept>

using testsupport::Movie;
using testsupport::Picture;
using testsupport::Soup;

namespace {

// The text engine's placeholder for an embedded object: one position, three bytes.
const std::string kObject = "\xEF\xBF\xBC";
const RGBColor kRed{0xFFFF, 0, 0};

// Font 3 is the one InitialFont later names "Geneva". The default colour is all zero, which is
// black.
StyleElement StyleRun(long start, int size = 12, RGBColor color = {}) {
    ScrpSTElement e;
    e.start = SInt32(start);
    e.font = 3;
    e.size = SInt16(size);
    e.height = SInt16(size + 4);
    e.color = color;
    return StyleElement(e);
}

std::vector<long> Starts(const Content& c) {
    std::vector<long> starts;
    for (int i = 0; i < c.GetStyleCount(); ++i)
        starts.push_back(c.GetStyleElement(i).Start());
    return starts;
}

// The block disposes of the handle on return, so the tests that read the text later depend on the
// content keeping its own copy.
void SetText(Content& c, const std::string& bytes) {
    StHandleBlock h(NewHandleFrom(bytes));
    c.SetText(h.Get());
}

// Call this after the text, and any styles, are set: it takes the placeholders out and moves the
// runs that follow them.
void SetSoup(Content& c, const std::string& soup, double scale = 1.0) {
    StHandleBlock h(NewHandleFrom(soup));
    c.SetSoup(h.Get(), scale);
}

} // namespace

TEST(Content, CountsWords) {
    struct Case {
        std::string text;
        long words;
    } cases[] = {
        {"don't stop Bob's party", 4},
        {"well--known", 2},
        {"   ", 0},
        {"", 0},
        {"caf\xC3\xA9 cr\xC3\xA8me", 2}, // accented letters are letters
        {"\x8E\x8F\x9A", 1},             // so are bytes of Mac Roman accented letters
        {"a,b.c;d\te\nf", 6},
        {"1999 (twice)", 2},
    };
    // Used only for the word-break questions after the loop; each case gets a text of its own.
    const Content content;
    for (const auto& c : cases) {
        Content text;
        text.SetText(c.text);
        EXPECT_EQ(text.WordCount(), c.words) << c.text;
    }
    // An apostrophe does not break a word, which is why "don't stop Bob's party" has four words
    // and not six. A control character does not break one either.
    EXPECT_FALSE(content.IsWordBreak('\''));
    EXPECT_FALSE(content.IsWordBreak('\x01'));
    EXPECT_TRUE(content.IsWordBreak('~'));
}

TEST(Content, TakesTextFromHandles) {
    // Byte strings with zeros inside need an explicit length, or they would end at the first zero.
    // The literal "\xFF\xFE" is kept apart from "a\0" because a is a hexadecimal digit and would
    // be read as part of the escape.
    struct Case {
        const char* name;
        std::string bytes, text;
    } cases[] = {
        {"UTF-16 after its mark", std::string("\xFE\xFF\0h\0\xE9\x20\xAC", 8),
         "h\xC3\xA9\xE2\x82\xAC"},
        {"just the mark", "\xFE\xFF", "\xFE\xFF"},
        {"plain bytes", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"the other order is not a mark",
         std::string("\xFF\xFE"
                     "a\0",
                     4),
         std::string("\xFF\xFE"
                     "a\0",
                     4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Content content;
        SetText(content, c.bytes);
        EXPECT_EQ(content.GetText(), c.text);
        // The size counts the stored UTF-8 bytes: in the first case eight bytes of UTF-16 lose
        // their mark and become h, é and €, taking 1 + 2 + 3 = 6 bytes.
        EXPECT_EQ(content.TextSize(), long(c.text.size()));
        StHandleBlock back(content.GetTextHandle());
        EXPECT_EQ(HandleToString(back.Get()), c.text);
    }
}

TEST(Content, DropsTheRTFWithTheTextItDescribes) {
    Content content;
    content.SetText("one");
    content.SetStyle({StyleRun(0)});
    const auto withRTF = [&] {
        content.SetRTF("{\\rtf1 one}");
        EXPECT_TRUE(content.HasRTF());
    };

    withRTF();
    // Appending nothing changes no text, so the RTF still describes it and stays.
    content.AppendText("");
    EXPECT_EQ(content.GetRTF(), "{\\rtf1 one}");
    content.AppendText(" two");
    EXPECT_FALSE(content.HasRTF());
    EXPECT_EQ(content.GetRTF(), "");
    EXPECT_EQ(content.GetStyleCount(), 1); // appending keeps the runs

    withRTF();
    SetText(content, "three");
    EXPECT_FALSE(content.HasRTF());
    // Setting text from a handle keeps the runs, unlike setting it from a string further down.
    EXPECT_EQ(content.GetStyleCount(), 1);

    withRTF();
    content.SetText(nullptr); // empties the text, nothing else
    EXPECT_EQ(content.GetText(), "");
    EXPECT_TRUE(content.HasRTF());

    content.SetText("four");
    EXPECT_FALSE(content.HasRTF());
    EXPECT_FALSE(content.HasStyle()); // setting the text drops the runs

    withRTF();
    // Null leaves the RTF alone, while an empty string removes it.
    content.SetRTF(nullptr);
    EXPECT_TRUE(content.HasRTF());
    content.SetRTF("");
    EXPECT_FALSE(content.HasRTF());
    StHandleBlock rtf(NewHandleFrom(std::string("{\\rtf1}")));
    content.SetRTF(rtf.Get());
    EXPECT_EQ(content.GetRTF(), "{\\rtf1}");
}

TEST(Content, CopiesCarryTheStrikeSpans) {
    Content original;
    original.SetText("struck and plain");
    original.SetRTF("{\\rtf1 struck and plain}");
    // Two runs and the strike span are enough to show that copying carries whole lists, with their
    // positions, and not just the text.
    original.SetStyle({StyleRun(0), StyleRun(7, 14)});
    original.SetStrike({TextSpan(0, 6)});
    original.SetJustification(-1);
    original.AddPicture(3, Rect{0, 0, 4, 4}, nullptr, true);

    const Content copy(original);
    ASSERT_EQ(copy.GetStrike().size(), 1u);
    EXPECT_EQ(copy.GetStrike()[0].End(), 6);
    EXPECT_EQ(copy.GetRTF(), original.GetRTF());
    EXPECT_EQ(Starts(copy), (std::vector<long>{0, 7}));
    EXPECT_EQ(copy.Justification(), -1);
    EXPECT_TRUE(copy.PictureIsCompressed(0));

    // A note taking its prototype's text takes its strike spans too.
    Content note;
    // The note starts with two spans of its own, so finding exactly one afterwards shows that
    // assignment replaces them and does not append.
    note.SetStrike({TextSpan(2, 1), TextSpan(9, 1)});
    note = original;
    ASSERT_EQ(note.GetStrike().size(), 1u);
    EXPECT_EQ(note.GetStrike()[0].Start(), 0);
    EXPECT_EQ(note.GetText(), "struck and plain");
    EXPECT_EQ(note.CountPictures(), 1);

    // The copies are separate.
    note.SetStyleElement(0, StyleRun(0, 30));
    EXPECT_EQ(original.GetStyleElement(0).FontSize(), 12);
    Content& self = note;
    // Self-assignment must leave everything in place; an assignment that emptied the target before
    // copying would lose the text here.
    note = self;
    EXPECT_EQ(note.GetText(), "struck and plain");
}

TEST(Content, StoresStylesAtScaleOneInBlack) {
    const std::vector<StyleElement> shown = {StyleRun(0, 24, kRed),
                                             StyleRun(4, 36, {0, 0, 0xFFFF})};
    StHandleBlock scrap(MacStyleHandle::CreateMacStyleHandle(shown));
    Content content;
    // Sizes are divided by the scale, 24 / 2 = 12 and 36 / 2 = 18. The colour passed in is the
    // view's own text colour: runs in it are stored as black, while other colours, such as the
    // blue of the second run, stay as they are.
    content.SetStyle(scrap.Get(), 2.0, kRed);
    ASSERT_EQ(content.GetStyleCount(), 2);
    EXPECT_EQ(content.GetStyleElement(0).FontSize(), 12);
    EXPECT_EQ(content.GetStyleElement(0).Color(), PColor::Black());
    EXPECT_EQ(content.GetStyleElement(1).FontSize(), 18);
    EXPECT_EQ(content.GetStyleElement(1).Color(), PColor(0, 0, 0xFFFF));

    // Back to the view: the sizes and the colour that were read.
    StHandleBlock back(content.MakeStyleHandle(kRed, 2.0));
    const auto runs = MacStyleHandle(back.Get()).AsStyleVector();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].FontSize(), 24);
    EXPECT_EQ(runs[0].Color(), PColor(kRed));
    EXPECT_EQ(runs[1].FontSize(), 36);

    // The overload taking a vector follows the same rule: 24 / 3 = 8, and red becomes black.
    content.SetStyle(shown, 3.0, kRed);
    EXPECT_EQ(content.GetStyleElement(0).FontSize(), 8);
    EXPECT_EQ(content.GetStyleElement(0).Color(), PColor::Black());
    // A two-byte count is followed by 20 bytes for each run, so two runs take 42 bytes.
    EXPECT_EQ(content.GetStyleDataSize(), 2 + 2 * 20);
    EXPECT_EQ(content.InitialFont(), "Geneva");
}

TEST(Content, TakesPicturesOutOfTheTextEnginesText) {
    // "é" is one position and two bytes; each placeholder one position and three bytes.
    // Positions: a0 é1 P2 b3 c4 P5 d6.
    Content content;
    SetText(content, "a\xC3\xA9" + kObject + "bc" + kObject + "d");
    // Runs at a, at the first placeholder, at b, at the second placeholder and at d.
    content.SetStyle(
        {StyleRun(0, 10), StyleRun(2, 11), StyleRun(3, 12), StyleRun(5, 13), StyleRun(6, 14)});
    const std::string first = Picture({0, 0, 8, 8}, "one"), second = Movie({2, 3, 12, 33}, 7);
    // The soup lists the later picture first; the content must still order the pictures by
    // position.
    SetSoup(content, Soup().Add(5, "MOov", second).Add(2, "PICT", first).Bytes());

    EXPECT_EQ(content.GetText(), "a\xC3\xA9"
                                 "bcd");
    ASSERT_EQ(content.CountPictures(), 2);
    // Picture positions stay those of the text with its placeholders, 2 and 5, although the text
    // itself now has only five characters.
    EXPECT_EQ(content.GetPicturePosition(0), 2);
    EXPECT_EQ(content.GetPicturePosition(1), 5);
    EXPECT_FALSE(content.IsMovie(0));
    EXPECT_TRUE(content.IsMovie(1));
    // An index past the last picture answers false and does not throw.
    EXPECT_FALSE(content.IsMovie(2));
    // The 30 is 33 - 3 and the 10 is 12 - 2, from the sides of the movie's rectangle; the 7 is the
    // number given to Movie.
    EXPECT_EQ(content.GetPictureFrame(1), SRect(0, 7, 30, 10));
    EXPECT_EQ(content.IndexOfPictureAt(5), 1);
    EXPECT_EQ(content.CountPicturesBefore(3), 1);
    // Each run keeps its characters: b at 2, c at 3, d at 4; a run that began at a
    // placeholder now begins at the character after it.
    EXPECT_EQ(Starts(content), (std::vector<long>{0, 2, 2, 4, 4}));
    StHandleBlock picture(content.GetPicture(0));
    EXPECT_EQ(HandleToString(picture.Get()), first);
}

TEST(Content, KeepsPicturesInOrderThroughWriteBacks) {
    // Written back with three pictures, then with the middle one deleted and one inserted
    // first: positions are those of the text engine's text, placeholders included.
    Content content;
    SetText(content, "x" + kObject + "y" + kObject + "z" + kObject);
    const std::string a = Picture({0, 0, 1, 1}, "a"), b = Picture({0, 0, 2, 2}, "b"),
                      c = Picture({0, 0, 3, 3}, "c"), d = Picture({0, 0, 4, 4}, "d");
    SetSoup(content, Soup().Add(1, "PICT", a).Add(3, "PICT", b).Add(5, "PICT", c).Bytes());
    EXPECT_EQ(content.GetText(), "xyz");

    // The placeholders now stand at 0, 2 and 5. A write-back gives the text again with all its
    // placeholders, then the complete soup.
    SetText(content, kObject + "x" + kObject + "yz" + kObject);
    SetSoup(content, Soup().Add(5, "PICT", c).Add(0, "PICT", d).Add(2, "PICT", a).Bytes());
    EXPECT_EQ(content.GetText(), "xyz");
    // The new soup replaces the old pictures. Adding to them would give six, and b, which it no
    // longer lists, would survive.
    ASSERT_EQ(content.CountPictures(), 3);
    const std::string expected[] = {d, a, c};
    const long positions[] = {0, 2, 5};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(content.GetPicturePosition(i), positions[i]);
        StHandleBlock picture(content.GetPicture(i));
        EXPECT_EQ(HandleToString(picture.Get()), expected[i]);
    }
}

TEST(Content, KeepsTheTextWhenAPlaceholderLiesOutsideIt) {
    // In a text of three characters, 3 is the first position past the end, 4 lies beyond it and -1
    // before the start.
    for (long position : {3L, 4L, -1L}) {
        SCOPED_TRACE(position);
        Content content;
        content.SetText("abc");
        StHandleBlock soup(
            NewHandleFrom(Soup().Add(SInt32(position), "PICT", Picture({0, 0, 1, 1})).Bytes()));
        EXPECT_THROW(content.SetSoup(soup.Get(), 1.0), std::out_of_range);
        // The bad position must be found before any character is taken out, or the failed call
        // would leave a damaged text.
        EXPECT_EQ(content.GetText(), "abc");
    }
    // A position inside a character of two positions is not a placeholder's.
    Content content;
    // This single character takes four bytes in UTF-8 and two positions, so position 1 falls in
    // its middle.
    SetText(content, "\xF0\x9D\x84\x9E");
    StHandleBlock soup(NewHandleFrom(Soup().Add(1, "PICT", Picture({0, 0, 1, 1})).Bytes()));
    EXPECT_THROW(content.SetSoup(soup.Get(), 1.0), std::out_of_range);
    EXPECT_EQ(content.TextSize(), 4);
}

TEST(Content, PassesPicturesThrough) {
    Content content;
    content.AddPicture(4, Rect{0, 0, 2, 2}, nullptr, false);
    // Picture data and descriptors are taken out as a pair, and both are needed to rebuild the
    // list in another content.
    StHandleBlock pictures(content.GetFablegrovePictures());
    StHandleBlock descriptors(content.GetFablegroveDescriptors());
    EXPECT_EQ(GetHandleSize(descriptors.Get()), 18u);

    Content other;
    other.SetFablegrovePictureData(pictures.Get(), descriptors.Get());
    EXPECT_EQ(other.GetPicturePosition(0), 4);
    EXPECT_TRUE(other.SetPictureFrame(0, Rect{0, 1, 2, 3}));
    Rect frame;
    EXPECT_TRUE(other.GetPictureFrame(0, frame));
    // Rect lists top, left, bottom and right, so the 3 set above is the right side.
    EXPECT_EQ(frame.right, 3);

    const std::string p = Picture({0, 0, 5, 6}, "picture");
    StHandleBlock h(NewHandleFrom(p));
    other.ForPicture(h.Get());
    other.ReplacePicture(0, h.Get());
    // The handle answered here is not put in a StHandleBlock, so the test does not dispose of it,
    // unlike the handles from the calls above.
    EXPECT_EQ(HandleToString(other.GetPictureHandle()), p);
    // Replacing the picture also replaces the frame set earlier: the new one is 5 high and 6 wide.
    EXPECT_EQ(other.GetPictureFrame(0), SRect(0, 0, 6, 5));
}

TEST(Content, AFreshTextAnswersAsAnEmptyOneAndEditsStayItsOwn) {
    Content fresh;
    EXPECT_FALSE(fresh.HasStyle());
    EXPECT_EQ(fresh.GetStyleCount(), 0);
    EXPECT_EQ(fresh.GetStyleFont(0), 0);
    EXPECT_FALSE(fresh.HasRTF());
    EXPECT_TRUE(fresh.GetStrike().empty());
    EXPECT_EQ(fresh.CountPictures(), 0);
    EXPECT_FALSE(fresh.PictureIsCompressed(0));
    EXPECT_FALSE(fresh.IsMovie(0));
    // Without pictures there is no handle at all, whereas MakeStyleHandle below answers a valid
    // handle even for no runs.
    EXPECT_EQ(fresh.GetFablegrovePictures(), nullptr);
    EXPECT_EQ(fresh.GetFablegroveDescriptors(), nullptr);
    StHandleBlock scrap(fresh.MakeStyleHandle());
    ASSERT_NE(scrap.Get(), nullptr); // a scrap of no runs
    EXPECT_EQ(MacStyleHandle(scrap.Get()).GetCount(), 0);
    // Asking for a run or changing a frame that does not exist throws, while the plain questions
    // above answer zero, false or empty.
    EXPECT_THROW(fresh.GetStyleElement(0), std::out_of_range);
    EXPECT_THROW(fresh.SetPictureFrame(0, Rect{}), std::out_of_range);
    EXPECT_THROW(fresh.ReplacePicture(0, nullptr), LException);

    // Only a first run goes into a text without runs.
    Content edited;
    // Index 1 is ignored because there is no run 0 yet; index 0, used next, creates the first run.
    edited.SetStyleElement(1, StyleRun(5));
    EXPECT_EQ(edited.GetStyleCount(), 0);
    edited.SetStyleElement(0, StyleRun(0, 18));
    edited.AddPicture(0, Rect{0, 0, 2, 2}, nullptr, true);
    edited.SetStrike({TextSpan(0, 1)});
    edited.SetRTF("{\\rtf1}");
    EXPECT_EQ(edited.GetStyleCount(), 1);
    EXPECT_EQ(edited.CountPictures(), 1);
    // Neither a fresh text nor one made since sees another's edits.
    EXPECT_EQ(fresh.GetStyleCount(), 0);
    EXPECT_EQ(fresh.CountPictures(), 0);
    EXPECT_EQ(Content().GetStyleCount(), 0);
    EXPECT_TRUE(Content().GetStrike().empty());

    // Taking an empty text empties every part.
    edited = fresh;
    EXPECT_EQ(edited.GetStyleCount(), 0);
    EXPECT_EQ(edited.CountPictures(), 0);
    EXPECT_TRUE(edited.GetStrike().empty());
    EXPECT_FALSE(edited.HasRTF());
}
