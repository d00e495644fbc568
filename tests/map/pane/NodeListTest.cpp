// The note list: rows of notes, their selection by keys and the wheel, the row geometry, the
// clear command and its menu, and notes the document no longer holds.

#include "map/pane/NodeList.h"
#include "app/Prefs.h"
#include "map/pane/NodeListDrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/PColor.h"
#include "platform/SMenu.h"
#include "support/ConcreteFixture.h"
#include "support/Resources.h"
#include "support/TypeKeys.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/gfx/Canvas.h"
#include "views/HypertextView.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr MessageT kSelection = 3027;

struct ListViewer : HypertextView {
    bool editable = true;
    ListViewer() : HypertextView(1, "lists", Rect{40, 40, 340, 440}) {}
    bool CanEdit() const override { return editable && HypertextView::CanEdit(); }
};

// Draws nothing; keeps the names of the notes it was asked to draw.
struct RecordingRows : NodeListDrawingPolicy {
    std::vector<std::string>* drawn;
    explicit RecordingRows(std::vector<std::string>* d) : drawn(d) {}
    void DrawNode(const LayoutInfo* info, const SRect&, unsigned char) const override {
        drawn->push_back(info->node->Name());
    }
};

struct Heard : LListener {
    std::vector<MessageT> messages;
    void ListenToMessage(MessageT m, void*) override { messages.push_back(m); }
};

struct NodeListTest : ConcreteTest {
    Prefs prefs{nullptr};
    ListViewer viewer;
    NodeList* list = nullptr;
    Heard heard;
    std::vector<Node*> notes;

    void SetUp() override {
        prefs.SetMapLabelSize(12);
        prefs.mAskToDelete = 0;
        viewer.SetPreferences(&prefs);
        viewer.ForHypertext(&larch);
        list = static_cast<NodeList*>(viewer.AddSubPane(
            std::make_unique<NodeList>(20, Rect{0, 0, 100, 200}, &viewer, kSelection, 3011)));
        list->SetViewer(&viewer);
        list->AddListener(&heard);
    }
    void Fill(int count) {
        NodeVector v;
        for (int i = 0; i < count; ++i) {
            notes.push_back(Make(("n" + std::to_string(i + 1)).c_str()));
            v.push_back(notes.back());
        }
        list->Set(v);
        heard.messages.clear();
    }
    UInt32 SelectedRow() const {
        STableCell cell;
        list->GetFirstSelectedCell(cell);
        return cell.row;
    }
};

} // namespace

TEST_F(NodeListTest, ListsTheNotesInOrderAtTheLabelSizesRowHeight) {
    Fill(3);
    notes[1]->Select(false);
    NodeVector again;
    for (Node* n : notes)
        again.push_back(n);
    list->Set(again);
    ASSERT_EQ(list->GetCount(), 3u);
    for (UInt32 row = 1; row <= 3; ++row) {
        EXPECT_EQ(list->GetNode(STableCell(row, 1)), notes[row - 1]);
        EXPECT_EQ(list->GetRowHeight(row), 19); // 12 x 1.6, truncated
    }
    EXPECT_EQ(list->GetNode(STableCell(0, 1)), nullptr);
    EXPECT_EQ(SelectedRow(), 2u);
    EXPECT_EQ(list->ChosenNode(), notes[1]);
    STableCell found;
    EXPECT_TRUE(list->Find(found, notes[2]));
    EXPECT_EQ(found.row, 3u);
    EXPECT_TRUE(list->Has(notes[0]));
    EXPECT_FALSE(list->Has(root));
    // Filling the list tells no one: the window's other list keeps its selection.
    EXPECT_TRUE(heard.messages.empty());

    list->Clear();
    EXPECT_EQ(list->GetCount(), 0u);
    EXPECT_EQ(list->ChosenNode(), nullptr);
}

TEST_F(NodeListTest, EmptyListChoosesNothingButReturnStillAnnouncesTheSelection) {
    EXPECT_EQ(list->ChosenNode(), nullptr);
    for (UInt16 key : {UInt16(1), UInt16(4), UInt16(30), UInt16(31)})
        EXPECT_TRUE(list->HandleKeyPress(testsupport::KeyDown(key)));
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_TRUE(list->HandleKeyPress(testsupport::KeyDown(13)));
    EXPECT_EQ(heard.messages, std::vector<MessageT>{kSelection});
}

TEST_F(NodeListTest, KeysMoveTheSelectionWithinTheListQuietly) {
    Fill(20); // 19-pixel rows in a 100-pixel frame: a page is 5 rows
    struct Case {
        UInt32 from; // 0: nothing selected
        UInt16 key;
        UInt32 to;
    } cases[] = {
        {20, 31, 20}, {19, 31, 20}, {5, 1, 1},    {0, 31, 2}, {0, 30, 1}, {3, 4, 20},
        {1, 30, 1},   {3, 12, 8},   {18, 12, 20}, {8, 11, 3}, {2, 11, 1},
    };
    for (const Case& c : cases) {
        list->UnselectAllCells();
        if (c.from != 0)
            list->SelectCell(STableCell(c.from, 1));
        heard.messages.clear();
        EXPECT_TRUE(list->HandleKeyPress(testsupport::KeyDown(c.key)));
        EXPECT_EQ(SelectedRow(), c.to) << "from " << c.from << " key " << c.key;
        EXPECT_TRUE(heard.messages.empty());
        NodeVector selected;
        list->GetSelectedCells(selected);
        EXPECT_EQ(selected.size(), 1);
    }
}

TEST_F(NodeListTest, TheWheelMovesOneRowPerTenStepsTowardZero) {
    Fill(10);
    struct Case {
        long delta;
        UInt32 to;
    } cases[] = {{25, 7}, {-9, 5}, {9, 5}, {-25, 3}, {-10, 4}, {100, 10}};
    for (const Case& c : cases) {
        list->UnselectAllCells();
        list->SelectCell(STableCell(5, 1));
        list->MouseWheel(c.delta);
        EXPECT_EQ(SelectedRow(), c.to) << c.delta;
    }
}

TEST(NodeListDrawingPolicy, RowGeometryLeavesOutIconAndBadgeInNarrowOrLowRows) {
    NodeListDrawingPolicy policy;
    struct Case {
        SRect row;
        SRect icon, badge;
        int titleLeft;
    } cases[] = {
        {SRect(0, 0, 300, 19), SRect(4, 0, 23, 19), SRect(28, 1, 44, 17), 49},
        {SRect(10, 40, 160, 60), SRect(14, 40, 34, 60), SRect(39, 42, 55, 58), 60},
        // Narrower than 150 pixels: both empty, the name 5 pixels after the badge's place.
        {SRect(0, 0, 149, 19), SRect(4, 0, 4, 0), SRect(9, 1, 9, 1), 14},
        // Lower than a badge: the icon stays, the badge collapses.
        {SRect(0, 0, 300, 12), SRect(4, 0, 16, 12), SRect(21, -2, 21, -2), 26},
    };
    for (const Case& c : cases) {
        const std::string where = c.row.ToString();
        EXPECT_EQ(policy.IconRect(nullptr, c.row).ToString(), c.icon.ToString()) << where;
        EXPECT_EQ(policy.BadgeRect(nullptr, c.row).ToString(), c.badge.ToString()) << where;
        const SRect title = policy.TitleRect(nullptr, c.row);
        EXPECT_EQ(title.Left(), c.titleLeft) << where;
        EXPECT_EQ(title.Right(), c.row.Right()) << where;
    }
}

TEST_F(NodeListTest, ClearDeletesTheChosenNoteOnlyWhereTheDocumentCanBeEdited) {
    LoadApplicationResourcesForTests();
    Fill(2);
    list->SelectCell(STableCell(2, 1));
    bool enabled = false, marks = false;
    UInt16 mark = 0;
    std::string name;

    viewer.editable = false;
    list->FindCommandStatus(cmd_Clear, enabled, marks, mark, name);
    EXPECT_FALSE(enabled);
    {
        const std::unique_ptr<SMenu> menu = list->BuildMenu();
        EXPECT_EQ(menu->GetMac() ? menu->GetMac()->GetMenuID() : 0, NodeList::kReadOnlyMenuID);
        EXPECT_FALSE(menu->IsEnabled(menu->FindCommand(cmd_Clear)));
    }
    list->ObeyCommand(cmd_Clear, nullptr);
    EXPECT_TRUE(larch.HasNode(notes[1]));

    viewer.editable = true;
    {
        const std::unique_ptr<SMenu> menu = list->BuildMenu();
        EXPECT_EQ(menu->GetMac()->GetMenuID(), NodeList::kEditMenuID);
        EXPECT_TRUE(menu->IsEnabled(menu->FindCommand(cmd_Clear)));
        // Not an alias: nothing to go to.
        EXPECT_FALSE(menu->IsEnabled(menu->FindCommand(NodeList::kGoToOriginalCommand)));
    }
    list->FindCommandStatus(cmd_Clear, enabled, marks, mark, name);
    EXPECT_TRUE(enabled);
    list->ObeyCommand(cmd_Clear, nullptr);
    EXPECT_FALSE(larch.HasNode(notes[1]));
    EXPECT_TRUE(larch.HasNode(notes[0]));
}

TEST_F(NodeListTest, ANoteTheDocumentNoLongerHoldsIsNeitherDrawnNorChosen) {
    std::vector<std::string> drawn;
    list->SetPolicy(new RecordingRows(&drawn));
    Fill(3);
    viewer.Show();
    list->SelectCell(STableCell(2, 1));
    list->SelectCell(STableCell(3, 1));
    viewer.editable = true;
    list->ObeyCommand(cmd_Clear, nullptr); // the first selected: n2
    ASSERT_FALSE(larch.HasNode(notes[1]));

    EXPECT_EQ(list->ChosenNode(), nullptr);
    NodeVector selected;
    list->GetSelectedCells(selected);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0], notes[2]);
    list->Draw();
    EXPECT_EQ(drawn, (std::vector<std::string>{"n1", "n3"}));
}

TEST_F(NodeListTest, SelectedRowsShowTheOutlineColourAndOthersWhite) {
    Fill(2);
    notes[0]->SetColor(PColor(RGBColor{0, 0, 0xFFFF}));
    viewer.Show();
    list->SelectCell(STableCell(1, 1));
    list->Draw();
    const auto* canvas = viewer.GetMacPort()->GetCanvas();
    // Far right of each row, past the name: the gradient's blue, and white.
    const toolbox::RGBA8 selected = canvas->PixelAt(195, 9);
    EXPECT_LT(selected.r, 160) << int(selected.r) << "," << int(selected.g) << ","
                               << int(selected.b);
    EXPECT_GT(selected.b, selected.r + 60);
    const toolbox::RGBA8 plain = canvas->PixelAt(195, 28);
    EXPECT_EQ(plain.r, 255);
    EXPECT_EQ(plain.g, 255);
    EXPECT_EQ(plain.b, 255);
}
