#include "document/ClippingTrust.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/NodeDragTask.h"
#include "map/pane/RecordingPane.h"
#include "model/NodeVector.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using toolbox::HeadlessDisplay;

namespace {

// Presses that may start the pane's own drag; while a drag runs, what a drop target of this
// process would read of it is kept.
struct DragOut : ClickTest {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    std::optional<toolbox::Display::DragRequest> request;
    Node* readNote = nullptr;
    std::vector<std::string> readOthers;
    bool trash = false;

    void SetUp() override {
        a = Make("a", root, 0, 0, 3, 2);
        b = Make("b", root, 5, 0, 3, 2);
        c = Make("c", root, 0, 4, 3, 2);
        ClickTest::SetUp();
        pane->realDrags = true;
        // Presses land on titles: a container's body pans its interior.
        parts->part = DrawingPolicy::kTitlePart;
        pane->Layout(false);
        Watch();
    }
    void Watch() {
        HeadlessDisplay::Get().OnDrag([this](const toolbox::Display::DragRequest& r) {
            request = r;
            // Inside the drag its token finds the notes.
            toolbox::DragReference drag = HeadlessDisplay::ReferenceFor(r);
            NativeDrag reader(Drag(&drag, drag.GetItemReference(1)));
            NodeVector others;
            readNote = reader.GetNodeFlavorRecord(others);
            for (int i = 0; i < others.size(); ++i)
                readOthers.push_back(others[i]->Name());
            std::sort(readOthers.begin(), readOthers.end());
            return HeadlessDisplay::DragOutcome{false, trash};
        });
    }
    // A press on the note, then the mouse moves off it at once, the button held.
    void PressAndMove(Node* note, UInt16 modifiers = 0) {
        const SPoint at = On(note);
        Script({at, at + SPoint(10, 0), at + SPoint(10, 0)});
        Press(at, modifiers);
        Later();
    }
    const std::string* Flavor(OSType type) const {
        for (const auto& item : request->items)
            if (item.flavor == type)
                return &item.data;
        return nullptr;
    }
};

} // namespace

TEST_F(DragOut, OnlyAPressThatMovesSoonOnAnUnlockedNoteDrags) {
    // Control never drags.
    PressAndMove(a, controlKey);
    EXPECT_FALSE(request);

    // Held still past the limit, then moved: a click.
    std::vector<SPoint> steps(400, On(a));
    steps.push_back(On(a) + SPoint(10, 0));
    steps.push_back(On(a) + SPoint(10, 0));
    Script(steps);
    Press(On(a));
    Later();
    EXPECT_FALSE(request);

    // A locked note pans the map instead.
    b->SetBoolean("Lock", true);
    pane->log.clear();
    PressAndMove(b);
    EXPECT_FALSE(request);
    EXPECT_NE(std::find(pane->log.begin(), pane->log.end(), "hand"), pane->log.end());

    PressAndMove(a);
    ASSERT_TRUE(request);
    EXPECT_EQ(readNote, a);
    // The token means nothing once the drag is over.
    toolbox::DragReference after = HeadlessDisplay::ReferenceFor(*request);
    NodeVector none;
    EXPECT_EQ(NativeDrag(Drag(&after, 1)).GetNodeFlavorRecord(none), nullptr);
}

TEST_F(DragOut, ASingleNoteOffersItsTextOrItsNameAndAClippingName) {
    PressAndMove(a);
    ASSERT_TRUE(request);
    EXPECT_EQ(*Flavor(kTextFlavor), "a");
    EXPECT_FALSE(Flavor(kStyleFlavor));
    EXPECT_EQ(*Flavor(NodeDragTask::kClippingNameFlavor), std::string("\x0B") + "Quillfern-a");
    ASSERT_TRUE(Flavor(kXMLDragFlavor));
    EXPECT_NE(Flavor(kXMLDragFlavor)->find(">a<"), std::string::npos);
    // Made here, so trusted: the clipping carries this run's seal to the window it lands in.
    EXPECT_NE(Flavor(kXMLDragFlavor)->find(ClippingTrust::Seal()), std::string::npos);

    request.reset();
    a->SetText("caf\xC3\xA9 text");
    PressAndMove(a);
    ASSERT_TRUE(request);
    EXPECT_EQ(*Flavor(kTextFlavor), "caf\x8E text"); // the platform's own encoding
    EXPECT_TRUE(Flavor(kStyleFlavor));
}

TEST_F(DragOut, TextGoesOutInUTF8BeforeThePlatformsText) {
    const std::string cyrillic = "\xD0\x92\xD1\x81\xD1\x82\xD1\x80\xD0\xB5\xD1\x87\xD0\xB0";
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
    a->SetText(cyrillic + "\r" + japanese);
    PressAndMove(a);
    ASSERT_TRUE(request);
    ASSERT_TRUE(Flavor(kUTF8Flavor));
    EXPECT_EQ(*Flavor(kUTF8Flavor), cyrillic + "\n" + japanese);
    const auto at = [&](OSType flavor) {
        return std::find_if(request->items.begin(), request->items.end(),
                            [&](const auto& item) { return item.flavor == flavor; });
    };
    EXPECT_LT(at(kUTF8Flavor), at(kTextFlavor));

    // A note without text offers its name; several notes their names, a line each.
    request.reset();
    b->SetName(japanese);
    PressAndMove(b);
    ASSERT_TRUE(request);
    EXPECT_EQ(*Flavor(kUTF8Flavor), japanese);
}

TEST_F(DragOut, SeveralNotesOfferTheirNamesInDocumentOrderAndStuckNotesComeAlong) {
    // c lies on the sticky b, and comes earlier among the siblings.
    c->DoMoveToInternal(root, nullptr, 5.5, 0.5);
    c->SetDouble("Width", 1);
    c->SetDouble("Height", 1);
    b->SetBoolean("Sticky", true);
    pane->Layout(false);
    larch.Selection()->ClearSelection();
    a->Select(true);
    b->Select(true);
    PressAndMove(b);
    ASSERT_TRUE(request);
    EXPECT_EQ(readNote, b);
    EXPECT_EQ(readOthers, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(*Flavor(kTextFlavor), "c\na\nb\n");
    EXPECT_EQ(*Flavor(kUTF8Flavor), "c\na\nb\n");
}

TEST_F(DragOut, TwoHundredAndFiftyNotesCarryNoClippingButStillTheirText) {
    for (int i = 0; i < 249; ++i)
        Make("child", a);
    PressAndMove(a);
    ASSERT_TRUE(request);
    EXPECT_TRUE(Flavor(kXMLDragFlavor));
    request.reset();
    Make("child", a);
    PressAndMove(a);
    ASSERT_TRUE(request);
    EXPECT_FALSE(Flavor(kXMLDragFlavor));
    EXPECT_TRUE(Flavor(kTextFlavor));
    EXPECT_TRUE(Flavor(NodeDragTask::kClippingNameFlavor));
}

TEST_F(DragOut, ATrashDropAsksTheWindowToDeleteTheNote) {
    trash = true;
    pane->log.clear();
    PressAndMove(a);
    EXPECT_NE(std::find(pane->log.begin(), pane->log.end(), "message 3040 a"), pane->log.end());
    EXPECT_EQ(a->Father(), root);
}

TEST_F(DragOut, NarrowNotesDragWithTheDarkerImage) {
    struct Case {
        int width;
        DragImageTranslucency level;
    } cases[] = {{31, kDragDarkerTranslucency}, {32, kDragDarkTranslucency}};
    for (const Case& k : cases) {
        request.reset();
        // The map width that lays the note out that many pixels wide.
        for (double w = 0.25; w < 3 && Info(a)->rect.Width() != k.width; w += 1.0 / 144) {
            a->SetDouble("Width", w);
            pane->Layout(false);
        }
        ASSERT_EQ(Info(a)->rect.Width(), k.width);
        PressAndMove(a);
        ASSERT_TRUE(request);
        ASSERT_TRUE(request->image) << k.width;
        EXPECT_EQ(request->image->width, k.width);
        EXPECT_DOUBLE_EQ(request->image->opacity, LDragTask::Opacity(k.level)) << k.width;
    }
}
