#include "support/TempFolder.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/display/HFSFlavor.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/sys/AppleDouble.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using toolbox::HeadlessDisplay;
using toolbox::StLiveDrag;

namespace {

// A drop target that takes items with a 'TEXT' flavour and notes what happens to it.
class TextTarget : public LDragAndDrop {
public:
    explicit TextTarget(LPane* pane) : LDragAndDrop(pane) {}
    bool ItemIsAcceptable(DragReference drag, ItemReference item) override {
        return drag->FindFlavor(item, FourCC("TEXT")) != nullptr;
    }
    void HiliteDropArea(DragReference) override { events.push_back("hilite"); }
    void UnhiliteDropArea(DragReference) override { events.push_back("unhilite"); }
    void ReceiveDragItem(DragReference drag, DragAttributes, ItemReference item, Rect&) override {
        events.push_back("receive " + *drag->FindFlavor(item, FourCC("TEXT")));
    }
    std::vector<std::string> events;
};

toolbox::DragReference TextDrag(std::vector<std::string> texts) {
    toolbox::DragReference drag;
    for (const std::string& text : texts)
        drag.AddFlavor(drag.AddItem().reference, FourCC("TEXT"), text);
    return drag;
}

} // namespace

TEST(DragReference, TokensFindOnlyLiveDragsOfTheirFlavour) {
    int noteDrag = 0;
    UInt32 token = 0;
    {
        StLiveDrag live(FourCC("QfND"), &noteDrag);
        token = live.Token();
        EXPECT_EQ(toolbox::DragReference::FindLive(FourCC("QfND"), token), &noteDrag);
        EXPECT_EQ(toolbox::DragReference::FindLive(FourCC("Link"), token), nullptr);
        EXPECT_EQ(toolbox::DragReference::TokenFromBytes(live.Bytes()), token);
    }
    EXPECT_EQ(toolbox::DragReference::FindLive(FourCC("QfND"), token), nullptr);
    // A new drag never takes an old token.
    StLiveDrag next(FourCC("QfND"), &noteDrag);
    EXPECT_NE(next.Token(), token);
    EXPECT_EQ(toolbox::DragReference::FindLive(FourCC("QfND"), 0), nullptr);
    for (const std::string& bytes : {std::string(), std::string(3, 'x'), std::string(8, 'x')})
        EXPECT_FALSE(toolbox::DragReference::TokenFromBytes(bytes)) << bytes.size();
}

TEST(DragReference, FlavoursBelongToTheirItem) {
    toolbox::DragReference drag;
    const ItemReference first = drag.AddItem().reference;
    const ItemReference second = drag.AddItem().reference;
    drag.AddFlavor(first, FourCC("TEXT"), "one");
    drag.AddFlavor(first, FourCC("TEXT"), std::string("t\0o", 3));
    drag.AddFlavor(second, FourCC("PICT"), "");
    EXPECT_EQ(*drag.FindFlavor(first, FourCC("TEXT")), std::string("t\0o", 3));
    EXPECT_EQ(drag.FindFlavor(second, FourCC("TEXT")), nullptr);
    ASSERT_NE(drag.FindFlavor(second, FourCC("PICT")), nullptr);
    EXPECT_EQ(drag.GetItemReference(2), second);
    EXPECT_EQ(drag.GetItemReference(3), 0u);
    EXPECT_EQ(drag.FindFlavor(99, FourCC("TEXT")), nullptr);
}

TEST(DragAndDrop, DropsReachTheTargetOnlyWhenEveryItemIsAcceptable) {
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    LPane pane(1, Rect{0, 0, 20, 20});
    TextTarget target(&pane);
    auto drag = TextDrag({"a", "b"});
    EXPECT_TRUE(display.DropOn(pane, drag));
    EXPECT_EQ(target.events,
              (std::vector<std::string>{"hilite", "receive a", "receive b", "unhilite"}));

    target.events.clear();
    drag.AddFlavor(drag.AddItem().reference, FourCC("PICT"), "p");
    EXPECT_FALSE(display.DragOver(pane, drag));
    EXPECT_FALSE(display.Drop());
    EXPECT_TRUE(target.events.empty());

    toolbox::DragReference empty;
    EXPECT_FALSE(display.DropOn(pane, empty));
    LPane bare(2);
    EXPECT_FALSE(display.DropOn(bare, drag));
}

TEST(DragAndDrop, LeavingWithoutADropUnhighlights) {
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    LPane pane(1), other(2);
    TextTarget target(&pane), otherTarget(&other);
    auto drag = TextDrag({"a"});
    EXPECT_TRUE(display.DragOver(pane, drag));
    EXPECT_TRUE(target.IsHilited());
    EXPECT_TRUE(display.DragOver(other, drag)); // moving on leaves the first
    EXPECT_EQ(target.events, (std::vector<std::string>{"hilite", "unhilite"}));
    display.DragAway();
    EXPECT_FALSE(otherTarget.IsHilited());
    EXPECT_FALSE(display.Drop());
}

TEST(DragAndDrop, ARecordedDragKeepsItsItemsAndFlavours) {
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    toolbox::Display::DragRequest request;
    request.items = {{FourCC("TEXT"), "one", 1},
                     {FourCC("styl"), "s", 1},
                     {FourCC("TEXT"), "two"},
                     {FourCC("TEXT"), "three"}};
    EXPECT_FALSE(display.Drag(request));
    ASSERT_EQ(display.Drags().size(), 1u);
    const auto drag = HeadlessDisplay::ReferenceFor(display.Drags()[0]);
    ASSERT_EQ(drag.CountItems(), 3);
    EXPECT_TRUE(drag.IsFromThisProcess());
    EXPECT_EQ(*drag.FindFlavor(drag.GetItemReference(1), FourCC("styl")), "s");
    EXPECT_EQ(*drag.FindFlavor(drag.GetItemReference(3), FourCC("TEXT")), "three");
}

TEST(HFSFlavor, RoundTripsOnlyItsOwnExactRecords) {
    HFSFlavor info;
    info.fileType = FourCC("sfil");
    info.fileCreator = FourCC("movr");
    info.fdFlags = 0x0100;
    info.fileSpec = FSSpec::FromPath("/tmp/dropped \xC3\xA9 sound");
    const std::string bytes = info.Bytes();
    ASSERT_EQ(bytes.size(), 80u);
    const auto back = HFSFlavor::FromBytes(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fileType, info.fileType);
    EXPECT_EQ(back->fileCreator, info.fileCreator);
    EXPECT_EQ(back->fdFlags, info.fdFlags);
    EXPECT_EQ(back->fileSpec, info.fileSpec);
    EXPECT_EQ(info.Bytes(), bytes); // the same path keeps its token

    for (std::size_t size : {70u, 79u, 81u, 82u})
        EXPECT_FALSE(HFSFlavor::FromBytes(bytes.substr(0, std::min(size, bytes.size())) +
                                          std::string(size > 80 ? size - 80 : 0, '\0')))
            << size;
    std::string forged = bytes;
    forged[12] = char(0x7F); // a token nobody gave out
    EXPECT_FALSE(HFSFlavor::FromBytes(forged));
}

TEST(HFSFlavor, AFileFromOutsideTakesItsTypeFromItsAppleDoubleFile) {
    testsupport::TempFolder folder;
    const std::string typed = folder / "Chime", plain = folder / "plain.txt";
    std::ofstream(typed) << "";
    std::ofstream(plain) << "text";
    toolbox::AppleDouble sidecar;
    FInfo finder;
    finder.fdType = FourCC("sfil");
    finder.fdCreator = FourCC("movr");
    finder.fdFlags = kIsStationery;
    sidecar.SetFInfo(finder);
    ASSERT_EQ(toolbox::AppleDouble::WriteFor(typed, sidecar), noErr);

    const HFSFlavor info = HFSFlavor::ForFile(typed);
    EXPECT_EQ(info.fileType, FourCC("sfil"));
    EXPECT_EQ(info.fileCreator, FourCC("movr"));
    EXPECT_EQ(info.fdFlags, kIsStationery);
    EXPECT_EQ(HFSFlavor::FromBytes(info.Bytes())->fileSpec.Path(), typed);
    const HFSFlavor none = HFSFlavor::ForFile(plain);
    EXPECT_EQ(none.fileType, 0u);
    EXPECT_EQ(none.fileCreator, 0u);
}
