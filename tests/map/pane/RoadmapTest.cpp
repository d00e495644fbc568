// The roadmap window over a real document: its lists of a note's links, moving from row to
// row, its answers to changes, keys, commands and messages, the text pane's scale, its
// drawing, and links deleted under it.

#include "map/pane/Roadmap.h"
#include "app/Prefs.h"
#include "foundation/Change.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/MapPane.h"
#include "map/pane/NodeList.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "model/Link.h"
#include "support/LinkFixture.h"
#include "support/Resources.h"
#include "support/TypeKeys.h"
#include "text/TextDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/Canvas.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// b and d are a's destinations, c its source; e stands alone.
struct RoadmapTest : LinkTest {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    Node* d = nullptr;
    Node* e = nullptr;
    Link* ab = nullptr;
    Link* ca = nullptr;
    Link* ad = nullptr;
    Link* bc = nullptr;
    Roadmap* roadmap = nullptr;

    void SetUp() override {
        LinkTest::SetUp();
        LoadApplicationResourcesForTests();
        Roadmap::RegisterClass();
        a = Make("a", root);
        b = Make("b", root);
        c = Make("c", root);
        d = Make("d", root);
        e = Make("e", root);
        ab = Join(a, b);
        ca = Join(c, a);
        ad = Join(a, d);
        bc = Join(b, c);
        doc.GetPreferences()->mAskToDelete = 0;
    }
    void TearDown() override {
        if (roadmap)
            roadmap->DoClose();
        LinkTest::TearDown();
    }
    Roadmap* Open(Node* note) {
        roadmap = Roadmap::Create(model, note, &doc);
        return roadmap;
    }
    static std::vector<std::string> Rows(const NodeList* list) {
        std::vector<std::string> names;
        for (UInt32 row = 1; row <= list->CountRows(); ++row) {
            const Node* n = list->GetNode(STableCell(row, 1));
            names.push_back(n ? n->Name() : "-");
        }
        return names;
    }
    using Names = std::vector<std::string>;
};

} // namespace

TEST_F(RoadmapTest, ListsTheSourcesLeftAndTheDestinationsRightAndTheNoteAloneInTheMap) {
    ASSERT_NE(Open(a), nullptr);
    EXPECT_EQ(roadmap->GetType(), 9);
    EXPECT_EQ(Rows(roadmap->GetSourceList()), Names{"c"});
    EXPECT_EQ(Rows(roadmap->GetDestinationList()), (Names{"b", "d"}));
    EXPECT_EQ(roadmap->GetUTF8Descriptor(), "Roadmap: a");

    MapPane* map = roadmap->GetMapPane();
    const LayoutInfo* info = map->FindInfoFor(a);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->visible);
    const Rect frame = map->GetFrame();
    EXPECT_EQ(info->rect.Width(), frame.right - frame.left);
    EXPECT_EQ(info->rect.Height(), frame.bottom - frame.top);
    EXPECT_EQ(info->titleRect.Height(), (frame.bottom - frame.top) / 3);
    for (const Node* other : {b, c, d, e})
        EXPECT_EQ(map->FindInfoFor(other), nullptr) << other->Name();
}

TEST_F(RoadmapTest, ANoteWithoutLinksHasEmptyListsAndTheRootHasNoRoadmap) {
    EXPECT_EQ(Roadmap::Create(model, root, &doc), nullptr);
    EXPECT_EQ(Roadmap::Create(model, nullptr, &doc), nullptr);
    ASSERT_NE(Open(e), nullptr);
    EXPECT_EQ(roadmap->GetSourceList()->GetCount(), 0u);
    EXPECT_EQ(roadmap->GetDestinationList()->GetCount(), 0u);
    EXPECT_NE(roadmap->GetMapPane()->FindInfoFor(e), nullptr);
    EXPECT_EQ(roadmap->GetSourceList()->ChosenNode(), nullptr);
}

TEST_F(RoadmapTest, TheViewKindsMakerOpensAndShowsIt) {
    ASSERT_TRUE(WindowMakers::Has(WindowMakers::Set::kBase, 9));
    HypertextView* made = WindowMakers::Make(WindowMakers::Set::kBase, 9, model, b, &doc);
    roadmap = dynamic_cast<Roadmap*>(made);
    ASSERT_NE(roadmap, nullptr);
    EXPECT_TRUE(roadmap->IsShown());
    EXPECT_EQ(Rows(roadmap->GetSourceList()), Names{"a"});
}

TEST_F(RoadmapTest, TitledAsTheProgramsRoadmapUntilTheFirstNote) {
    const toolbox::WindowResource* resource = toolbox::ResourceStore::Get().FindWindow(222);
    ASSERT_NE(resource, nullptr);
    Roadmap bare(*resource, nullptr);
    EXPECT_EQ(bare.GetUTF8Descriptor(), "Fablegrove Roadmap");
    EXPECT_EQ(bare.WindowTitle(), "Roadmap: ");
}

TEST_F(RoadmapTest, OpeningADestinationRowMovesToThatNoteAndItsLinks) {
    Open(a);
    NodeList* destinations = roadmap->GetDestinationList();
    destinations->SelectCell(STableCell(2, 1));
    destinations->BroadcastMessage(Roadmap::kOpenDestination, destinations);
    EXPECT_EQ(roadmap->Viewing(), d);
    EXPECT_EQ(roadmap->GetUTF8Descriptor(), "Roadmap: d");
    EXPECT_EQ(Rows(roadmap->GetSourceList()), Names{"a"});
    EXPECT_TRUE(roadmap->GetDestinationList()->CountRows() == 0);
    EXPECT_NE(roadmap->GetMapPane()->FindInfoFor(d), nullptr);
    EXPECT_EQ(roadmap->GetMapPane()->FindInfoFor(a), nullptr);

    // And back by the source list.
    roadmap->GetSourceList()->SelectCell(STableCell(1, 1));
    roadmap->ListenToMessage(Roadmap::kOpenSource, roadmap->GetSourceList());
    EXPECT_EQ(roadmap->Viewing(), a);
    EXPECT_EQ(Rows(roadmap->GetDestinationList()), (Names{"b", "d"}));
}

TEST_F(RoadmapTest, OpeningWithNoSelectedRowOrAnAbsentLinkDoesNothing) {
    Open(a);
    roadmap->ListenToMessage(Roadmap::kOpenSource, nullptr);
    roadmap->ListenToMessage(Roadmap::kOpenDestination, nullptr);
    EXPECT_EQ(roadmap->Viewing(), a);

    // The link is gone when its row is opened, inside a batch the roadmap has not heard of
    // yet: the row's note is not gone to, and the lists now show what there is.
    StChanges batch(model);
    Link::Delete(ab);
    roadmap->GetDestinationList()->SelectCell(STableCell(1, 1));
    roadmap->ListenToMessage(Roadmap::kOpenDestination, nullptr);
    EXPECT_EQ(roadmap->Viewing(), a);
    EXPECT_EQ(Rows(roadmap->GetDestinationList()), Names{"d"});
}

TEST_F(RoadmapTest, ChoosingInOneListClearsTheOther) {
    Open(a);
    NodeList* sources = roadmap->GetSourceList();
    NodeList* destinations = roadmap->GetDestinationList();
    destinations->SelectCell(STableCell(1, 1));
    sources->SelectCell(STableCell(1, 1)); // broadcasts 3027
    EXPECT_EQ(destinations->ChosenNode(), nullptr);
    EXPECT_EQ(sources->ChosenNode(), c);
    destinations->SelectCell(STableCell(2, 1));
    EXPECT_EQ(sources->ChosenNode(), nullptr);
    EXPECT_EQ(destinations->ChosenNode(), d);
}

TEST_F(RoadmapTest, UpdatesAreNeededForTheViewedNotesNameOrStructureAndForLinkChanges) {
    Open(a);
    struct Case {
        const Node* note;
        unsigned long flags;
        bool needed;
    } cases[] = {{nullptr, 0, true}, {a, 0x40, true},  {a, 0x01, true},
                 {a, 0x02, false},   {a, 0x20, true},  {e, 0x20, true},
                 {e, 0x01, false},   {e, 0x40, false}, {b, 0x22, true}};
    for (const Case& k : cases)
        EXPECT_EQ(roadmap->IsUpdateNeeded(k.note, k.flags), k.needed)
            << (k.note ? k.note->Name() : "none") << " " << k.flags;

    // In view: the note shown, the ends of its links, or any change while a kept link is gone.
    EXPECT_TRUE(roadmap->IsInView(nullptr));
    for (const Node* n : {a, b, c, d})
        EXPECT_TRUE(roadmap->IsInView(n)) << n->Name();
    EXPECT_FALSE(roadmap->IsInView(e));
}

TEST_F(RoadmapTest, ALinkDeletedElsewhereLeavesTheListsAtTheNextChangeNotice) {
    Open(a);
    {
        StChanges batch(model); // the deletion is heard of when the batch closes
        Link::Delete(ad);
        EXPECT_TRUE(roadmap->IsInView(e)); // a kept link is gone: every change concerns it
        model->Changed(e, 0x20);
        EXPECT_EQ(Rows(roadmap->GetDestinationList()), (Names{"b", "d"}));
    }
    EXPECT_EQ(Rows(roadmap->GetDestinationList()), Names{"b"});
    EXPECT_FALSE(roadmap->IsInView(e));
    // Outside a batch, the lists leave the link as it goes.
    Link::Delete(ab);
    EXPECT_EQ(Rows(roadmap->GetDestinationList()), Names{});

    // A new link of the shown note's shows once it is announced.
    Join(e, a);
    model->Changed(e, 0x20);
    EXPECT_EQ(Rows(roadmap->GetSourceList()), (Names{"c", "e"}));
}

TEST_F(RoadmapTest, ADeletedLinkAndThenItsNoteAreNeverTouched) {
    Open(a);
    roadmap->Show();
    roadmap->GetDestinationList()->SelectCell(STableCell(2, 1));
    Link::Delete(ad);
    {
        StIgnoreChanges quiet(model);
        roadmap->AttemptToDelete(d);
    }
    ASSERT_FALSE(model->HasNode(d));
    // Drawing before the notice reads no kept link and draws no deleted note.
    roadmap->UpdatePort();
    roadmap->Draw();
    EXPECT_EQ(roadmap->GetDestinationList()->ChosenNode(), nullptr);
    model->Changed(b, 0x20);
    EXPECT_EQ(Rows(roadmap->GetDestinationList()), Names{"b"});
    roadmap->Draw();
}

TEST_F(RoadmapTest, TheTextScaleFollowsTheTextPanesWidth) {
    Open(a);
    LPane* text = roadmap->GetTextPane();
    const Rect frame = text->GetFrame();
    struct Case {
        int width;
        double scale;
    } cases[] = {{120, 0.5}, {199, 0.5}, {200, 0.75}, {299, 0.75}, {300, 1.0}, {500, 1.0}};
    for (const Case& k : cases) {
        text->ResizeFrameTo(SInt16(k.width), SInt16(frame.bottom - frame.top));
        EXPECT_DOUBLE_EQ(roadmap->ScaleFactor(), k.scale) << k.width;
    }
}

TEST_F(RoadmapTest, AResizeAcrossAScaleStepReloadsTheTextAndTheGrownSizeIsKept) {
    a->SetText("first");
    Open(a);
    TextDisplay* display = roadmap->GetTextDisplay();
    ASSERT_NE(display, nullptr);
    ASSERT_DOUBLE_EQ(roadmap->ScaleFactor(), 0.75); // the resource's text pane: 240 pixels
    ASSERT_EQ(display->Text(), "first");
    // The note's text changes behind the pane's back: only a reload shows it.
    {
        StIgnoreChanges quiet(model);
        a->SetText("second");
    }

    // 20 pixels wider stays at the scale; 60 more cross 300.
    const Rect bounds = roadmap->GetGlobalBounds();
    EventRecord grow{};
    grow.where = Point{SInt16(bounds.bottom + 30), SInt16(bounds.right + 20)};
    roadmap->ClickInGrow(grow);
    EXPECT_EQ(display->Text(), "first");
    grow.where.h = SInt16(bounds.right + 80);
    roadmap->ClickInGrow(grow);
    EXPECT_DOUBLE_EQ(roadmap->ScaleFactor(), 1.0);
    EXPECT_EQ(display->Text(), "second");
    EXPECT_EQ(roadmap->GetTextPane()->GetFrame().right - roadmap->GetTextPane()->GetFrame().left,
              320);
    const Prefs* prefs = doc.GetPreferences();
    EXPECT_EQ(prefs->mRoadmapWindowWidth, bounds.right - bounds.left + 80);
    EXPECT_EQ(prefs->mRoadmapWindowHeight, bounds.bottom - bounds.top + 30);

    // The next roadmap opens at that size.
    roadmap->DoClose();
    roadmap = nullptr;
    Open(b);
    const Rect next = roadmap->GetGlobalBounds();
    EXPECT_EQ(next.right - next.left, bounds.right - bounds.left + 80);
    EXPECT_EQ(next.bottom - next.top, bounds.bottom - bounds.top + 30);
    EXPECT_DOUBLE_EQ(roadmap->ScaleFactor(), 1.0);
}

TEST_F(RoadmapTest, UpAndDownMoveTheListWithAChoiceAndSidewaysKeysDoNothing) {
    Open(a);
    NodeList* destinations = roadmap->GetDestinationList();
    // Nothing chosen: the keys are swallowed.
    for (UInt16 key : {UInt16(28), UInt16(29), UInt16(30), UInt16(31), UInt16(1)})
        EXPECT_TRUE(roadmap->HandleKeyPress(testsupport::KeyDown(key))) << key;
    EXPECT_EQ(destinations->ChosenNode(), nullptr);

    destinations->SelectCell(STableCell(1, 1));
    EXPECT_TRUE(roadmap->HandleKeyPress(testsupport::KeyDown(31)));
    EXPECT_EQ(destinations->ChosenNode(), d);
    for (UInt16 key : {UInt16(28), UInt16(29)})
        EXPECT_TRUE(roadmap->HandleKeyPress(testsupport::KeyDown(key)));
    EXPECT_EQ(destinations->ChosenNode(), d);
    EXPECT_EQ(roadmap->Viewing(), a);
    EXPECT_TRUE(roadmap->HandleKeyPress(testsupport::KeyDown(30)));
    EXPECT_EQ(destinations->ChosenNode(), b);
}

TEST_F(RoadmapTest, NoteCommandsFirstSelectTheChosenNote) {
    Open(a);
    SelectionPolicy* selection = model->Selection();
    ASSERT_NE(selection, nullptr);
    roadmap->GetSourceList()->SelectCell(STableCell(1, 1));
    selection->SetSelection(e, false);
    roadmap->ObeyCommand(9999, nullptr); // not a note command
    EXPECT_EQ(selection->GetSelectedCell(), e);
    for (CommandT command : {1008, 1009, 1010, 1013, 1017, 1052}) {
        selection->SetSelection(e, false);
        roadmap->ObeyCommand(command, nullptr);
        EXPECT_EQ(selection->GetSelectedCell(), c) << command;
    }
}

TEST_F(RoadmapTest, NothingInTheSmallMapDims) {
    doc.GetPreferences()->mMapEnacted = 1;
    Open(a);
    EXPECT_TRUE(roadmap->IsRoadmap());
    MapPane* map = roadmap->GetMapPane();
    // Another note chosen elsewhere, with a neighbourhood of its own that a is not in.
    e->Select(false);
    map->UpdateNeighborhood(true);
    EXPECT_FALSE(map->EnactNeighborhoods());
    EXPECT_EQ(map->FindInfoFor(a)->neighborhood, 1);
    b->Select(false);
    map->UpdateNeighborhood(false);
    EXPECT_EQ(map->FindInfoFor(a)->neighborhood, 1);
}

TEST_F(RoadmapTest, ArrowsLeadFromTheSourcesToTheMapAndOnToTheDestinations) {
    Open(a);
    roadmap->Show();
    roadmap->Refresh();
    roadmap->UpdatePort();
    const toolbox::Canvas* canvas = roadmap->GetMacPort()->GetCanvas();
    Rect m, s, dl;
    roadmap->GetMapPane()->CalcPortFrameRect(m);
    roadmap->GetSourceList()->CalcPortFrameRect(s);
    roadmap->GetDestinationList()->CalcPortFrameRect(dl);
    const int y = (m.top + m.bottom) / 2;
    const auto dark = [&](int x, int yy) {
        const toolbox::RGBA8 p = canvas->PixelAt(x, yy);
        return p.r < 100 && p.g < 100 && p.b < 100;
    };
    // The lines, past the source list's scroll bar and between the map and the destinations.
    EXPECT_TRUE(dark(s.right + 20, y));
    EXPECT_FALSE(dark(s.right + 20, y - 3));
    EXPECT_TRUE(dark((m.right + dl.left) / 2 - 10, y));
    // A head of 10 pixels just before each tip, wider than the line, and nothing above it.
    for (int tip : {m.left - 1, dl.left - 1}) {
        int column = 0;
        for (int row = y - 5; row <= y + 5; ++row)
            column += dark(tip - 8, row) ? 1 : 0;
        EXPECT_GE(column, 3) << tip;
        EXPECT_LE(column, 5) << tip;
        EXPECT_FALSE(dark(tip - 14, y - 1)) << tip;
    }
    // The frame around the map.
    EXPECT_TRUE(dark(m.left - 1, m.top + 5));
    EXPECT_TRUE(dark(m.right, m.bottom - 5));
}
