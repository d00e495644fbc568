/*
 * Checks the list that keeps a note's pictures as one block of bytes, with a descriptor for each
 * giving offset, length, position and frame. Pictures come in from an object stream (the soup),
 * one at a time, or as a block with its descriptors, and are read back by index. Sorting reorders
 * the descriptors and leaves the block alone, so an index tells the order of positions and not
 * where the bytes lie. The helpers wrap byte strings in handles and dispose of them, which means
 * that the list must hold bytes of its own.
 */
#include "model/PicList.h"

#include "model/PictureData.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

using testsupport::FrameIn;
using testsupport::Movie;
using testsupport::Picture;
using testsupport::Soup;

namespace {

// Takes ownership of the handle: the string is copied out before the block's destructor disposes
// of it.
std::string Take(Handle h) {
    StHandleBlock owned(h);
    return HandleToString(h);
}

std::string PictureAt(const PicList& list, int i) { return Take(list.GetPicture(i)); }

// The handle is disposed of on return, so what a test reads later comes from the list's own copy.
void FromSoup(PicList& list, const std::string& soup, double scale = 1.0) {
    StHandleBlock h(NewHandleFrom(soup));
    list.FromSoup(h.Get(), scale);
}

// The descriptor's frame is taken from the picture's own bytes, so the two agree at the start.
void Add(PicList& list, long position, const std::string& picture, bool compressed = false) {
    StHandleBlock h(NewHandleFrom(picture));
    list.AddPicture(position, FrameIn(picture), h.Get(), compressed);
}

Rect FrameOf(const PicList& list, int i) {
    Rect r;
    EXPECT_TRUE(list.GetPictureFrame(i, r));
    return r;
}

} // namespace

TEST(PicList, ReadsTheSoupSortedByPosition) {
    const std::string first = Picture({0, 0, 10, 20}, "first"), second = Picture({0, 0, 5, 5}, "2");
    PicList list;
    // Position 40 is written before 10, so that reading has something to sort.
    FromSoup(list, Soup().Add(40, "PICT", first).Add(10, "PICT", second).Bytes());
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetPicturePosition(0), 10);
    EXPECT_EQ(list.GetPicturePosition(1), 40);
    EXPECT_EQ(PictureAt(list, 0), second);
    EXPECT_EQ(PictureAt(list, 1), first);
    // The block keeps the order read.
    EXPECT_EQ(HandleToString(list.GetPictureHandle()), first + second);
}

TEST(PicList, MovesPictureFramesToTheOrigin) {
    struct Case {
        double scale;
        Rect own, descriptor;
    } cases[] = {
        {1.0, {5, 40, 25, 100}, {0, 0, 20, 60}},
        // The left edge at scale 2 is 20 units; the frame then moves by (1 - 2) x 20.
        {2.0, {5, 40, 25, 100}, {0, -20, 20, 40}},
        {0.5, {-3, 7, 7, 17}, {0, 7, 10, 17}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        PicList list;
        // At scale 0.5 the left edge 7 is 7 / 0.5 = 14 units, and the frame moves by (1 - 0.5) x
        // 14 = 7, giving 7 to 17. At scale 1 the shift is zero.
        FromSoup(list, Soup().Add(3, "PICT", Picture(c.own)).Bytes(), c.scale);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(FrameOf(list, 0), c.descriptor);
        // The stored picture has its own frame at the origin.
        const Rect stored = FrameIn(PictureAt(list, 0));
        EXPECT_EQ(stored,
                  (Rect{0, 0, SInt16(c.own.bottom - c.own.top), SInt16(c.own.right - c.own.left)}));
    }
}

TEST(PicList, TakesAMoviesFrameAndValue) {
    PicList list;
    FromSoup(list, Soup().Add(7, "MOov", Movie({10, 20, 50, 80}, 33)).Bytes());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetPicturePosition(0), 7);
    // The movie's value, 33, takes the place of the frame's top, while bottom and right hold the
    // height, 50 - 10 = 40, and the width, 80 - 20 = 60.
    EXPECT_EQ(FrameOf(list, 0), (Rect{33, 0, 40, 60}));
}

TEST(PicList, ReadsOnlyRecordsThatFitTheSoup) {
    // This picture is 14 bytes long and a record's header 24. The cut below therefore leaves one
    // full record, the second header and five bytes of its data. An object that is merely too
    // short for its kind is skipped, and reading goes on behind it.
    const std::string pict = Picture({0, 0, 4, 4});
    struct Case {
        const char* name;
        std::string soup;
        std::vector<long> positions;
    } cases[] = {
        {"a last header without data", Soup().Add(1, "PICT", pict).Add(2, "PICT", "").Bytes(), {1}},
        {"data running past the end",
         Soup().Add(1, "PICT", pict).Add(2, "PICT", pict).Bytes().substr(0, 24 + 14 + 24 + 5),
         {1}},
        {"a picture too short for its frame",
         Soup().Add(1, "PICT", "tiny").Add(2, "PICT", pict).Bytes(),
         {2}},
        {"a movie too short for its value",
         Soup().Add(1, "MOov", std::string(107, 'm')).Add(2, "PICT", pict).Bytes(),
         {2}},
        {"another kind of object", Soup().Add(1, "snd ", "beep").Bytes(), {0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        PicList list;
        FromSoup(list, c.soup);
        // ASSERT stops before the loop below could ask for a position that the list does not have.
        ASSERT_EQ(list.Count(), c.positions.size());
        for (std::size_t i = 0; i < c.positions.size(); ++i)
            EXPECT_EQ(list.GetPicturePosition(int(i)), c.positions[i]);
    }

    // A size field that is negative, or beyond the soup, ends the reading.
    std::string soup = Soup().Add(1, "PICT", pict).Add(2, "PICT", pict).Bytes();
    // The size field is at byte 12 of the header, here the second one, behind 24 + 14 bytes. Read
    // as signed, 0xFFFFFFF0 is -16.
    toolbox::PutUInt32BE(soup.data() + 24 + 14 + 12, 0xFFFFFFF0);
    PicList list;
    FromSoup(list, soup);
    EXPECT_EQ(list.Count(), 1);
    // The largest positive size: adding it to an offset in 32 bits would overflow, so a bounds
    // check has to compare it with the bytes that remain.
    toolbox::PutUInt32BE(soup.data() + 24 + 14 + 12, 0x7FFFFFFF);
    FromSoup(list, soup);
    EXPECT_EQ(list.Count(), 1);
}

TEST(PicList, RefilledSlotsKeepWhatTheSoupDoesNotSay) {
    PicList list;
    // The list starts with one compressed picture at 12, whose slot the first record of the soup
    // will fill again.
    Add(list, 12, Picture({0, 0, 8, 9}), true);
    // An object of another kind keeps the slot's position and frame; the flag stays too.
    FromSoup(list, Soup().Add(99, "snd ", "beep").Add(4, "PICT", Picture({0, 0, 2, 2})).Bytes());
    ASSERT_EQ(list.Count(), 2);
    // The sound took over the slot at 12 and ignored its own 99; the picture at 4 was then sorted
    // ahead of it, and the flag moved along with its slot.
    EXPECT_EQ(list.GetPicturePosition(0), 4);
    EXPECT_EQ(list.GetPicturePosition(1), 12);
    EXPECT_EQ(FrameOf(list, 1), (Rect{0, 0, 8, 9}));
    EXPECT_EQ(PictureAt(list, 1), "beep");
    EXPECT_TRUE(list.IsCompressed(1));
    EXPECT_FALSE(list.IsCompressed(0));

    StHandleBlock empty(NewHandle(0));
    // An emptied handle is not null but has no block behind it. It is refused before the list
    // changes, whereas a null soup clears the list.
    EmptyHandle(empty.Get());
    EXPECT_THROW(list.FromSoup(empty.Get(), 1.0), LException);
    EXPECT_EQ(list.Count(), 2);
    list.FromSoup(nullptr, 1.0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetPictureHandle(), nullptr);
}

TEST(PicList, AnswersPositionQuestions) {
    PicList list;
    for (long p : {2, 5, 9})
        Add(list, p, Picture({0, 0, 1, 1}));
    // The picture at 5 itself is not counted.
    EXPECT_EQ(list.CountPicturesBefore(5), 1);
    EXPECT_EQ(list.CountPicturesBefore(0), 0);
    EXPECT_EQ(list.CountPicturesBefore(100), 3);
    EXPECT_EQ(list.IndexOfPictureAt(5), 1);
    // A position has to match exactly; the nearest picture is no answer.
    EXPECT_EQ(list.IndexOfPictureAt(6), -1);
}

TEST(PicList, KeepsACompressedFlagPerPicture) {
    PicList list;
    Add(list, 0, Picture({0, 0, 1, 1}));
    // Clearing and adding again shows that a flag belongs to the new picture and not to the index.
    list.Clear();
    Add(list, 0, Picture({0, 0, 1, 1}), true);
    Add(list, 4, Picture({0, 0, 1, 1}), false);
    EXPECT_TRUE(list.IsCompressed(0));
    EXPECT_FALSE(list.IsCompressed(1));
    // An index outside the list, on either side, answers false.
    EXPECT_FALSE(list.IsCompressed(2));
    EXPECT_FALSE(list.IsCompressed(-1));

    // Sorting and copying carry the flags with their pictures.
    list.SetPictureFrame(0, Rect{0, 0, 3, 3});
    Add(list, -1, Picture({0, 0, 1, 1}), true);
    list.SortDescriptors();
    // Sorted, the pictures are at -1, 0 and 4 with flags true, true and false; the 3 by 3 frame
    // marks the one that was at index 0 before.
    const PicList copy(list);
    EXPECT_EQ(copy.GetPicturePosition(0), -1);
    EXPECT_TRUE(copy.IsCompressed(0));
    EXPECT_TRUE(copy.IsCompressed(1));
    EXPECT_FALSE(copy.IsCompressed(2));
    EXPECT_EQ(FrameOf(copy, 1), (Rect{0, 0, 3, 3}));

    list.SetCount(1);
    EXPECT_EQ(list.Count(), 1);
    // Index 1 was compressed until the list shrank, so its flag has to go with the slot.
    EXPECT_FALSE(list.IsCompressed(1));
}

TEST(PicList, ReplacesPicturesInPlaceOrAtTheEnd) {
    PicList list;
    Add(list, 0, Picture({0, 0, 1, 1}, "long body"));
    Add(list, 5, Picture({0, 0, 1, 1}, "x"));
    const std::size_t before = GetHandleSize(list.GetPictureHandle());

    const std::string shorter = Picture({0, 0, 2, 2}, "s");
    StHandleBlock small(NewHandleFrom(shorter));
    list.ReplacePicture(0, small.Get());
    // A picture that fits goes into the old one's place. The block keeps its size, and the next
    // picture's offset stays valid.
    EXPECT_EQ(GetHandleSize(list.GetPictureHandle()), before);
    EXPECT_EQ(PictureAt(list, 0), shorter);
    EXPECT_EQ(PictureAt(list, 1), Picture({0, 0, 1, 1}, "x"));

    const std::string larger = Picture({0, 0, 2, 2}, "a much longer body");
    StHandleBlock large(NewHandleFrom(larger));
    list.ReplacePicture(1, large.Get());
    // A longer picture is added at the end and its descriptor pointed there; the old bytes stay in
    // the block unused.
    EXPECT_EQ(GetHandleSize(list.GetPictureHandle()), before + larger.size());
    EXPECT_EQ(PictureAt(list, 1), larger);

    list.ReplacePicture(7, large.Get()); // no such picture
    EXPECT_EQ(list.Count(), 2);
    // A bad index is ignored, but a null picture is an error.
    EXPECT_THROW(list.ReplacePicture(0, nullptr), LException);
}

TEST(PicList, WritesAndReadsDescriptorRecords) {
    PicList list;
    Add(list, 2, Picture({0, 0, 10, 20}));
    Add(list, -3, Picture({0, 1, 2, 3}));
    Add(list, 300, Picture({0, 0, 1, 1}, "body"));
    StHandleBlock descriptors(list.GetDescriptors());
    // Three records of 18 bytes: offset and length take four each, the position two and the frame
    // eight, big-endian.
    ASSERT_EQ(GetHandleSize(descriptors.Get()), 54u);
    const std::string bytes = HandleToString(descriptors.Get());
    // The second record: offset 14, because the first picture is 14 bytes long, then length 14,
    // position -3 as 0xFFFD and the frame 0, 1, 2, 3.
    EXPECT_EQ(bytes.substr(18, 18), std::string("\0\0\0\x0e"
                                                "\0\0\0\x0e"
                                                "\xff\xfd"
                                                "\0\0\0\x01\0\x02\0\x03",
                                                18));

    // Read back with one partial record more: it is ignored.
    StHandleBlock pictures(list.GetPictures());
    SetHandleSize(descriptors.Get(), 54 + 1);
    PicList read;
    read.Set(pictures.Get(), descriptors.Get());
    ASSERT_EQ(read.Count(), 3);
    EXPECT_EQ(read.GetPicturePosition(1), -3);
    EXPECT_EQ(FrameOf(read, 0), (Rect{0, 0, 10, 20}));
    EXPECT_EQ(PictureAt(read, 2), Picture({0, 0, 1, 1}, "body"));
    // A record has no room for the flag, so pictures read this way count as not compressed.
    EXPECT_FALSE(read.IsCompressed(0));

    // 37 bytes are two records and one byte over.
    SetHandleSize(descriptors.Get(), 37);
    read.Set(pictures.Get(), descriptors.Get());
    EXPECT_EQ(read.Count(), 2);
    read.Set(nullptr, nullptr);
    EXPECT_EQ(read.Count(), 0);
    // An empty list gives null here, not a handle of size zero.
    EXPECT_EQ(read.GetDescriptors(), nullptr);
    EXPECT_EQ(read.GetPictures(), nullptr);
}

TEST(PicList, DamagedDescriptorsGiveNoPicture) {
    struct Case {
        SInt32 offset, length;
    } cases[] = {{-1, 4}, {0, -1}, {INT32_MAX, INT32_MAX}, {2, 60}, {INT32_MIN, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.length);
        PicDes damaged;
        damaged.offset = c.offset;
        damaged.length = c.length;
        StHandleBlock block(NewHandleFrom(std::string(40, 'p')));
        PicList list;
        list.Set(block.Get(), std::vector<PicDes>{damaged});
        EXPECT_EQ(list.GetPicture(0), nullptr);
        // Replacing it never writes through the damaged descriptor.
        StHandleBlock picture(NewHandleFrom(std::string("new")));
        list.ReplacePicture(0, picture.Get());
        // The new bytes go behind the 40 old ones, and the descriptor, now pointing at them, is
        // usable again.
        EXPECT_EQ(PictureAt(list, 0), "new");
        EXPECT_EQ(HandleToString(list.GetPictureHandle()), std::string(40, 'p') + "new");
    }
}

TEST(PicList, GivesTheStandInPictureForBitmapData) {
    toolbox::ResourceStore::Get().SetDataFolder(QF_RESOURCES "/Resources/data");
    PicList list;
    // The leading "BM", the mark of a Windows bitmap file, makes GetPicture answer with another
    // picture, 32 by 32.
    Add(list, 0, "BM and the rest of a bitmap file");
    const std::string standIn = PictureAt(list, 0);
    ASSERT_GE(standIn.size(), 10u);
    EXPECT_EQ(FrameIn(standIn), (Rect{0, 0, 32, 32}));
    // The first two bytes of a picture give its size, so this shows that the whole of it was
    // returned.
    EXPECT_EQ(std::size_t(toolbox::GetUInt16BE(standIn.data())), standIn.size());
    // The stored bytes stay as they were.
    EXPECT_EQ(HandleToString(list.GetPictureHandle()), "BM and the rest of a bitmap file");
}

TEST(PicList, ForPictureHoldsOnlyThatPicture) {
    PicList list;
    Add(list, 4, Picture({0, 0, 1, 1}), true);
    const std::string p = Picture({3, 4, 30, 40});
    StHandleBlock h(NewHandleFrom(p));
    // The earlier picture goes, along with its position 4 and its compressed flag.
    list.ForPicture(h.Get());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetPicturePosition(0), 0);
    // Unlike pictures read from the soup, this one keeps its frame and is not moved to the origin.
    EXPECT_EQ(FrameOf(list, 0), (Rect{3, 4, 30, 40}));
    EXPECT_FALSE(list.IsCompressed(0));
    EXPECT_EQ(PictureAt(list, 0), p);
}
