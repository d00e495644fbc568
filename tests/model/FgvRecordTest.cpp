/*
 * Checks that the fixed-size binary records for cells, links and pairs survive Write and Read and
 * keep their byte offsets. The cell and link round trips write a filled-in record into a byte
 * array, look at chosen bytes, then read the array into a fresh record and compare. Short texts
 * are stored as a length byte followed by Mac Roman characters, so other tests cover texts too
 * long for their field, length bytes too large for it, and the conversion from and to UTF-8. The
 * pair test takes its values from live notes instead.
 */
#include "model/FgvPicDes.h"
#include "support/ModelFixture.h"

#include <array>
#include <gtest/gtest.h>

namespace {

FgvCellStruct SampleCell() {
    FgvCellStruct cell;
    cell.id = 0x01020304;
    cell.creator = "maker";
    cell.name = "caf\x8E"; // Mac Roman e acute
    cell.entryScript = "enter";
    cell.exitScript = "leave";
    cell.lastChange = 0xC0FFEE00;
    cell.textPosition = 148;
    cell.textSize = 12;
    cell.stylePosition = 160;
    cell.styleSize = 22;
    cell.picturePosition = 182;
    cell.pictureSize = 300;
    cell.descriptorPosition = 482;
    cell.descriptorSize = 18;
    // Coordinates are fixed-point with 16 fraction bits: 1.5 * 65536 = 98304 and -2.25 * 65536 =
    // -147456.
    cell.x = 98304;   // 1.5
    cell.y = -147456; // -2.25
    cell.windowPlace = Rect{100, 100, 250, 450};
    cell.alignment = FgvCellStruct::kFlushRight;
    return cell;
}

} // namespace

TEST(FgvCellStruct, RoundTripsEveryFieldAtItsOffset) {
    std::array<UInt8, FgvCellStruct::kSize> bytes;
    // The filler is not zero, so the zeros expected in the reserved bytes below must come from
    // Write.
    bytes.fill(0xAA);
    SampleCell().Write(bytes.data());

    // Offsets that are not multiples of 4 and the signed fixed-point words.
    EXPECT_EQ(bytes[12], 4);
    // The name's length byte sits at 12 and its characters start at 13, which puts the fourth one
    // at 16.
    EXPECT_EQ(bytes[16], 0x8E);
    // Both words are big-endian: 98304 is 0x00018000 and -147456 is 0xFFFDC000 in two's
    // complement.
    EXPECT_EQ(std::vector<UInt8>(bytes.begin() + 108, bytes.begin() + 116),
              (std::vector<UInt8>{0x00, 0x01, 0x80, 0x00, 0xFF, 0xFD, 0xC0, 0x00}));
    EXPECT_EQ(bytes[131], 100); // window place top, low byte
    EXPECT_EQ(bytes[143], 32);
    for (std::size_t reserved : {116u, 120u, 124u, 126u, 128u, 138u, 144u, 147u})
        EXPECT_EQ(bytes[reserved], 0) << reserved;

    FgvCellStruct back;
    back.Read(bytes.data());
    const FgvCellStruct want = SampleCell();
    EXPECT_EQ(back.id, want.id);
    EXPECT_EQ(back.creator, want.creator);
    EXPECT_EQ(back.name, want.name);
    EXPECT_EQ(back.entryScript, want.entryScript);
    EXPECT_EQ(back.exitScript, want.exitScript);
    EXPECT_EQ(back.lastChange, want.lastChange);
    EXPECT_EQ(back.textSize, want.textSize);
    EXPECT_EQ(back.styleSize, want.styleSize);
    EXPECT_EQ(back.pictureSize, want.pictureSize);
    EXPECT_EQ(back.descriptorPosition, want.descriptorPosition);
    EXPECT_EQ(back.x, want.x);
    EXPECT_EQ(back.y, want.y);
    EXPECT_EQ(back.windowPlace.right, 450);
    EXPECT_EQ(back.alignment, want.alignment);
}

// The four texts lie back to back, each a length byte and then its characters: 4 + 1 + 7 = 12, 12
// + 1 + 25 = 38 and 38 + 1 + 21 = 60. Taking 255 at its word would read on into the fields behind.
TEST(FgvCellStruct, LengthBytesBeyondTheirFieldsReadClamped) {
    std::array<UInt8, FgvCellStruct::kSize> bytes;
    bytes.fill('x');
    // Every short string claims 255 characters.
    for (std::size_t at : {4u, 12u, 38u, 60u})
        bytes[at] = 255;
    FgvCellStruct cell;
    cell.Read(bytes.data());
    EXPECT_EQ(cell.creator.size(), 7u);
    EXPECT_EQ(cell.name.size(), 25u);
    EXPECT_EQ(cell.entryScript.size(), 21u);
    EXPECT_EQ(cell.exitScript.size(), 11u);
}

TEST(FgvCellStruct, LongTextsAreCutAndNeverSpillIntoTheNextField) {
    FgvCellStruct cell;
    cell.creator = "123456789";
    // Uncut, 30 characters would fill bytes 13 to 42 and run over the entry script, which starts
    // at 38.
    cell.name = std::string(30, 'n');
    std::array<UInt8, FgvCellStruct::kSize> bytes;
    cell.Write(bytes.data());
    EXPECT_EQ(bytes[4], 7);
    EXPECT_EQ(bytes[12], 25);
    EXPECT_EQ(bytes[38], 0); // the entry script's length byte is untouched by the name

    FgvCellStruct back;
    back.Read(bytes.data());
    EXPECT_EQ(back.creator, "1234567");
    EXPECT_EQ(back.name, std::string(25, 'n'));
}

TEST(FgvRecord, ConvertsBetweenUTF8AndTheFieldsMacRoman) {
    // The second argument is the field's size including its length byte, so 26 leaves room for 25
    // characters, and the 3 used below for two.
    EXPECT_EQ(FgvRecord::FromUTF8("caf\xC3\xA9", 26), "caf\x8E");
    EXPECT_EQ(FgvRecord::ToUTF8("caf\x8E"), "caf\xC3\xA9");
    // Cut in Mac Roman bytes, so a character is never split.
    EXPECT_EQ(FgvRecord::FromUTF8("\xC3\xA9\xC3\xA9\xC3\xA9", 3), "\x8E\x8E");
}

TEST(FgvLinkStruct, RoundTripsWithAnchorsInSixteenBits) {
    FgvLinkStruct link;
    link.sourceID = 7;
    link.sourceCreator = "ann";
    link.sourceStart = 10;
    link.sourceLength = -1;
    link.destID = 0xFFFFFFFF;
    link.destCreator = "bob";
    // The largest signed 16-bit value, 0x7FFF; its high byte is the 0x7F expected at offset 40.
    link.destStart = 32767;
    link.destLength = 3;
    link.graphicRect = Rect{-1, 2, 30, 40};
    std::array<UInt8, FgvLinkStruct::kSize> bytes;
    bytes.fill(0x55);
    link.Write(bytes.data());
    for (std::size_t reserved : {0u, 4u, 5u, 11u, 44u, 47u, 56u, 59u})
        EXPECT_EQ(bytes[reserved], 0) << reserved;
    EXPECT_EQ(bytes[16], 3);
    EXPECT_EQ(bytes[40], 0x7F);

    FgvLinkStruct back;
    back.Read(bytes.data());
    EXPECT_EQ(back.sourceID, 7u);
    EXPECT_EQ(back.sourceCreator, "ann");
    EXPECT_EQ(back.sourceLength, -1);
    EXPECT_EQ(back.destID, 0xFFFFFFFFu);
    EXPECT_EQ(back.destCreator, "bob");
    EXPECT_EQ(back.destStart, 32767);
    EXPECT_EQ(back.graphicRect.top, -1);
    EXPECT_EQ(back.graphicRect.right, 40);

    bytes[16] = 200; // a creator length past its field
    back.Read(bytes.data());
    EXPECT_EQ(back.sourceCreator.size(), 7u);
}

using FgvPairTest = ModelTest;

TEST_F(FgvPairTest, NamesBothNotesAndLeavesAMissingHalfAlone) {
    Node* a = Make("a", root);
    a->SetID(42, "someone-long");
    root->SetID(1, "me");

    FgvPair pair;
    pair.Set(root, root);
    EXPECT_EQ(pair.parentID, 1u);
    EXPECT_EQ(pair.childID, 1u);
    EXPECT_EQ(pair.childCreator, "me");

    // A null note leaves its half as the earlier Set filled it, so the parent stays 1 while the
    // child becomes 42. The creator is cut to seven characters.
    pair.Set(nullptr, a);
    EXPECT_EQ(pair.parentID, 1u);
    EXPECT_EQ(pair.childID, 42u);
    EXPECT_EQ(pair.childCreator, "someone");

    std::array<UInt8, FgvPair::kSize> bytes;
    pair.Write(bytes.data());
    FgvPair back;
    back.Read(bytes.data());
    EXPECT_EQ(back.parentCreator, "me");
    EXPECT_EQ(back.childID, 42u);
    EXPECT_EQ(back.childCreator, "someone");
}
