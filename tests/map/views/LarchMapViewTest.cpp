// The application's map window: its title, its keys, the shape menu and the border and
// pattern commands with the items they tick.

#include "map/views/LarchMapView.h"
#include "MapWindowFixture.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/CMapPane.h"
#include "map/pane/ShapeMenu.h"
#include "map/views/LarchMapKeyPolicy.h"
#include "toolbox/framework/LCommander.h"

#include <string>
#include <vector>

namespace {

// The menu id fills the high 16 bits and the item the low 16, and the whole is negated: menu 206,
// item 2 is 206 * 65536 + 2 = 13500418, so -13500418. The item passes through UInt16 first, or a
// negative one would spread its sign bits over the menu half.
CommandT Synthetic(ResIDT menu, SInt16 item) {
    return -CommandT((UInt32(menu) << 16) | UInt32(UInt16(item)));
}

struct LarchMap : MapWindowTest {
    Node* viewed = nullptr;
    Node *a = nullptr, *b = nullptr;
    void SetUp() override {
        MapWindowTest::SetUp();
        viewed = Make("viewed", root);
        a = Make("a", viewed, 0, 0);
        b = Make("b", viewed, 5, 0);
        window = MapView::CreateFrom(MapView::kWindowID, &larch, viewed, doc);
    }
    // Enabled, and the check character (0 unticked or with no mark).
    std::pair<bool, UInt16> StateOf(CommandT command) {
        // An answer that leaves these variables alone reads as disabled and unticked. A command
        // that claims a mark but writes none would show up as 77, which no test here expects.
        bool enabled = false, usesMark = false;
        UInt16 mark = 77;
        std::string name;
        window->FindCommandStatus(command, enabled, usesMark, mark, name);
        return {enabled, usesMark ? mark : UInt16(0)};
    }
    // The first call replaces the selection and the second extends it; false in both would leave
    // only b selected.
    void SelectBoth() {
        a->Select(false);
        b->Select(true);
    }
    void Undo() { doc->DispatchCommand(cmd_Undo, nullptr); }
};

} // namespace

TEST_F(LarchMap, IsTheApplicationsMapWithItsOwnPaneKeysAndTitle) {
    ASSERT_NE(dynamic_cast<LarchMapView*>(window), nullptr);
    EXPECT_NE(dynamic_cast<CMapPane*>(window->GetMapPane()), nullptr);
    EXPECT_NE(dynamic_cast<LarchMapKeyPolicy*>(window->GetMapPane()->GetKeyPolicy()), nullptr);
    EXPECT_EQ(window->WindowTitle(), "Map: viewed");
    Close();
    root->SetName("");
    window = MapView::CreateMap(&larch, root, doc);
    ASSERT_NE(dynamic_cast<LarchMapView*>(window), nullptr);
    EXPECT_EQ(window->WindowTitle(), "Map: <entire document>");
}

TEST_F(LarchMap, BorderAndPatternCommandsSetAndTickTheSharedValue) {
    const struct {
        CommandT command;
        const char* attribute;
        std::string value; // what obeying the command stores
    } cases[] = {
        {1523, "BorderBevel", "raised"}, {1524, "BorderBevel", "plain"},
        {1525, "BorderBevel", "none"},   {1522, "BorderBevel", "automatic"},
        {1530, "Border", "1"},           {1531, "Border", "2"},
        {1532, "Border", "4"},           {1542, "Pattern", "lines"},
        {1543, "Pattern", "gradient"},   {1544, "Pattern", "diagonal"},
        {1545, "Pattern", "cylinder"},   {1546, "Pattern", "radial"},
    };
    for (const auto& t : cases) {
        SelectBoth();
        EXPECT_TRUE(window->ObeyCommand(t.command, nullptr)) << t.command;
        EXPECT_EQ(a->GetString(t.attribute), t.value) << t.command;
        EXPECT_EQ(b->GetString(t.attribute), t.value) << t.command;
        EXPECT_EQ(StateOf(t.command), std::make_pair(true, UInt16(0x12))) << t.command;
        // Notes that disagree tick nothing.
        b->Set(t.attribute,
               std::string("plain") == t.value ? std::string("raised") : std::string("plain"));
        // Border holds a number, so b gets 3, a width that no row stores; with 1, 2 or 4 the notes
        // would agree again in one of the rows.
        if (std::string(t.attribute) == "Border")
            b->SetDouble(t.attribute, 3);
        // The item stays enabled and loses only its tick, since a keeps the row's value: in row
        // 1524 a is plain while b is raised.
        EXPECT_EQ(StateOf(t.command), std::make_pair(true, UInt16(0))) << t.command;
        Undo();
    }
    // "normal" is the automatic border.
    a->Set("BorderBevel", std::string("normal"));
    b->Set("BorderBevel", std::string("normal"));
    EXPECT_EQ(StateOf(1522), std::make_pair(true, UInt16(0x12)));
    EXPECT_EQ(StateOf(1523), std::make_pair(true, UInt16(0)));
    // The inherited items are never ticked; the inherited border needs an editable document.
    EXPECT_EQ(StateOf(1526), std::make_pair(true, UInt16(0)));
    EXPECT_EQ(StateOf(1540), std::make_pair(true, UInt16(0)));
    larch.editable = false;
    // Only the editable flag has changed since 1526 was found enabled above, so the flag alone
    // turns it off.
    EXPECT_FALSE(StateOf(1526).first);
    EXPECT_FALSE(StateOf(1208).first); // "Create Adornment…"
    larch.editable = true;
    EXPECT_TRUE(StateOf(1208).first);
    // Nothing selected: the choices are off.
    larch.Selection()->ClearSelection();
    for (CommandT command : {1522, 1526, 1530, 1540, 1541, 1520, 1521})
        EXPECT_FALSE(StateOf(command).first) << command;
    // 203 and 206 stay enabled with nothing selected. 206 is also the menu id in the shape items'
    // commands, and the first of those items does go off, as the next test checks.
    EXPECT_TRUE(StateOf(203).first);
    EXPECT_TRUE(StateOf(206).first);
}

TEST_F(LarchMap, TheShapeMenuTicksTheSharedShapeOrItsFirstItem) {
    ASSERT_NE(ShapeMenu::Get(), nullptr);
    const std::string first = ShapeMenu::Choice(1), second = ShapeMenu::Choice(2);
    SelectBoth();
    // No shape has been set on either note, and the first item carries the tick in that case.
    EXPECT_EQ(StateOf(Synthetic(206, 1)), std::make_pair(true, UInt16(0x12)));
    EXPECT_EQ(StateOf(Synthetic(206, 2)), std::make_pair(true, UInt16(0)));
    EXPECT_TRUE(window->ObeyCommand(Synthetic(206, 2), nullptr));
    EXPECT_EQ(a->GetString("Shape"), second);
    EXPECT_EQ(StateOf(Synthetic(206, 2)), std::make_pair(true, UInt16(0x12)));
    EXPECT_EQ(StateOf(Synthetic(206, 1)), std::make_pair(true, UInt16(0)));
    Undo();
    // The tick on item 2 showed that both selected notes had the shape; one undo has to have taken
    // it from b as well.
    EXPECT_NE(b->GetString("Shape"), second);
    larch.Selection()->ClearSelection();
    EXPECT_FALSE(StateOf(Synthetic(206, 1)).first);
}

TEST_F(LarchMap, MakesNotesAndAgentsAfterTheSelectedNote) {
    a->Select(false);
    window->ObeyCommand(1207, nullptr);
    // b followed a directly until now, so another brother means that the new note went in between
    // them.
    ASSERT_NE(a->Brother(), b);
    EXPECT_TRUE(a->Brother()->IsAgent());
    larch.Selection()->ClearSelection();
    // With no note given and none selected there is nothing to go after, and the new note lands at
    // the end, right behind b.
    static_cast<LarchMapView*>(window)->CreateNear(nullptr);
    EXPECT_NE(viewed->YoungestSon(), b);
    EXPECT_EQ(b->Brother(), viewed->YoungestSon());
}
