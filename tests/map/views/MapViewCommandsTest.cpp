// The map window's commands: which are enabled and ticked for a selection, moving notes
// among their siblings (adornments among adornments), making notes in place with and without
// an undo step, and the font panel's size factor.

#include "MapWindowFixture.h"
#include "document/BorderMenu.h"
#include "hypertext/SelectionPolicy.h"
#include "map/render/LarchMapLayoutPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/views/LarchMapView.h"
#include "model/Adornment.h"
#include "model/AliasNode.h"
#include "model/NodeVector.h"
#include "platform/Clipboard.h"
#include "platform/SMenu.h"
#include "text/FontPanelData.h"
#include "toolbox/framework/LCommander.h"

#include <string>
#include <vector>

namespace {

// Menu id in the high half, item in the low half, then negated: menu 202, item 3 is 202 * 65536 +
// 3 = 13238275, so -13238275. The UInt16 cast keeps a negative item out of the menu half.
CommandT Synthetic(ResIDT menu, SInt16 item) {
    return -CommandT((UInt32(menu) << 16) | UInt32(UInt16(item)));
}

struct MenuState {
    bool enabled;
    UInt16 mark;
    bool operator==(const MenuState&) const = default;
};

// EXPECT_EQ prints a mismatch through this; the mark comes out in decimal, so a tick, 0x12, reads
// as mark 18.
std::ostream& operator<<(std::ostream& out, const MenuState& s) {
    return out << (s.enabled ? "enabled" : "disabled") << " mark " << s.mark;
}

struct MapCommands : MapWindowTest {
    Node* viewed = nullptr;
    Node *a = nullptr, *b = nullptr, *c = nullptr;

    void SetUp() override {
        MapWindowTest::SetUp();
        viewed = Make("viewed", root);
        a = Make("a", viewed, 0, 0);
        b = Make("b", viewed, 5, 0);
        c = Make("c", viewed, 10, 0);
        a->SetText("Some words");
        window = MapView::CreateFrom(kPlainWindow, &larch, viewed, doc);
        window->GetMapPane()->Layout(false);
        // The clipboard outlives the window, so it is emptied before and after each test; text
        // left on it could change the state of command 14.
        Clipboard().Clear();
    }
    void TearDown() override {
        Clipboard().Clear();
        MapWindowTest::TearDown();
    }

    // enabledBefore is what the menu held before the window was asked, which lets a test tell a
    // command the window sets from one it leaves alone. usesMark starts true with mark 77, so a
    // command whose mark is never settled returns 77 and matches none of the constants below.
    MenuState StatusOf(CommandT command, bool enabledBefore = false) {
        bool enabled = enabledBefore, usesMark = true;
        UInt16 mark = 77;
        std::string name;
        window->FindCommandStatus(command, enabled, usesMark, mark, name);
        return {enabled, usesMark ? mark : UInt16(0)};
    }
    void Select(std::vector<Node*> notes) {
        larch.Selection()->ClearSelection();
        for (std::size_t i = 0; i < notes.size(); ++i)
            notes[i]->Select(i > 0);
    }
    // Names are run together without a separator, which stays readable because the notes compared
    // here have one letter; a note without a name appears as an underscore.
    std::string Order(const Node* parent) const {
        std::string names;
        for (const Node* n = parent->Son(); n; n = n->Brother())
            names += n->Name().empty() ? "_" : n->Name();
        return names;
    }
    void Undo() { doc->DispatchCommand(cmd_Undo, nullptr); }
};

constexpr MenuState kOn{true, 0}, kOff{false, 0}, kTicked{true, 0x12};

} // namespace

TEST_F(MapCommands, EnableAndTickByTheSelection) {
    b->SetBoolean("NameBold", true);
    b->SetBoolean("NameStrike", true);
    // The alias follows c and so becomes the last of viewed's children, which the last-note row
    // relies on.
    Node* alias = AliasNode::CreateFor(c, viewed, c, 15, 0, true);
    window->GetMapPane()->Layout(false);
    const struct {
        const char* state;
        std::vector<Node*> selected;
        bool readOnly;
        bool text; // plain text on the clipboard
        // A row lists only the commands it is about. Command 14, for one, is on with text on the
        // clipboard and off without it, but also off despite the text when the alias is selected
        // or the document is read-only.
        std::vector<std::pair<CommandT, MenuState>> expected;
    } cases[] = {
        {"nothing selected", {}, false, true, {{12, kOff},   {13, kOff},   {14, kOn},
                                               {15, kOff},   {16, kOn},    {202, kOn},
                                               {205, kOn},   {211, kOn},   {402, kOff},
                                               {1048, kOff}, {1077, kOff}, {1080, kOff},
                                               {1201, kOff}, {1202, kOff}, {1203, kOff},
                                               {1206, kOn},  {1242, kOff}, {1243, kOff},
                                               {1244, kOff}, {1248, kOff}}},
        {"the first note, with text",
         {a},
         false,
         false,
         {{12, kOn},
          {13, kOn},
          {14, kOff},
          {15, kOn},
          {402, kOn},
          {1048, kOn},
          {1077, kOn},
          {1080, kOff},
          {1201, kOff},
          {1242, kOff},
          {1202, kOn},
          {1243, kOn},
          {1203, kOff},
          {1248, kOn}}},
        {"a bold, struck note in the middle",
         {b},
         false,
         true,
         {{14, kOn}, {402, kTicked}, {1248, kTicked}, {1077, kOff}, {1201, kOn}, {1202, kOn}}},
        {"two notes, one bold", {a, b}, false, false, {{402, kOn}, {12, kOn}, {1048, kOn}}},
        {"the last note", {alias}, false, true, {{1202, kOff}, {1243, kOff}, {14, kOff}}},
        {"a read-only document",
         {a},
         true,
         true,
         {{12, kOff},
          {15, kOff},
          {14, kOff},
          {1048, kOff},
          {1077, kOff},
          {13, kOn},
          {16, kOn},
          {1080, kOff}}},
    };
    for (const auto& t : cases) {
        Select(t.selected);
        // Each row sets the flag one way or the other, so a read-only row does not leak into a
        // later one; the line after the loop covers its being last.
        larch.editable = !t.readOnly;
        Clipboard clipboard;
        clipboard.Clear();
        if (t.text)
            clipboard.Add('TEXT', "words");
        // StatusOf starts from disabled here, so an enabled result was set by the window. With a
        // and the bold b selected, 402 is enabled but has no tick, since the notes disagree.
        for (const auto& [command, status] : t.expected)
            EXPECT_EQ(StatusOf(command), status) << t.state << ", command " << command;
    }
    larch.editable = true;
}

TEST_F(MapCommands, LeaveSomeStatesAsTheyCameAndShowTheCommandsTheyTake) {
    // Hoisting with nothing selected, and editing a title in place without in-place
    // editing, leave the item as the menu had it.
    Select({});
    EXPECT_EQ(StatusOf(1232, true), kOn);
    Select({a});
    EXPECT_EQ(StatusOf(1246, true), kOn);
    // Asked with both starting values: true came back true and false comes back false, so the
    // window did not touch the flag.
    EXPECT_EQ(StatusOf(1246, false), kOff);
    prefs->mInPlaceEditing = 1;
    EXPECT_EQ(StatusOf(1246, false), kOn);
    EXPECT_EQ(StatusOf(1232, true), kOff); // a map window hoists nothing

    // The items that open submenus are never obeyed here; select all always is.
    EXPECT_FALSE(window->ObeyCommand(202, nullptr));
    EXPECT_FALSE(window->ObeyCommand(205, nullptr));
    EXPECT_TRUE(window->ObeyCommand(16, nullptr));
    EXPECT_EQ(larch.Selection()->SelectionCount(), 3);
    // The viewed note is the root: nothing above it to show.
    Close();
    window = MapView::CreateFrom(kPlainWindow, &larch, root, doc);
    EXPECT_EQ(StatusOf(1206), kOff);
}

TEST_F(MapCommands, TickTheBorderColourTheSelectedNotesShare) {
    // The items are looked up by name, counting from 1 as menu items do, so the test does not
    // depend on their order.
    SMenu* menu = BorderMenu::GetBorderMenu();
    int gray = 0, black = 0;
    for (int i = 1; i <= menu->GetCount(); ++i) {
        if (menu->GetUTF8String(i) == "gray")
            gray = i;
        if (menu->GetUTF8String(i) == "black")
            black = i;
    }
    ASSERT_GT(gray, 0);
    a->Set("BorderColor", std::string("gray"));
    b->Set("BorderColor", std::string("gray"));
    Select({a, b});
    EXPECT_EQ(StatusOf(Synthetic(202, SInt16(gray))), kTicked);
    EXPECT_EQ(StatusOf(Synthetic(202, SInt16(black))), kOn);
    b->Set("BorderColor", std::string("black"));
    EXPECT_EQ(StatusOf(Synthetic(202, SInt16(gray))), kOn);
    Select({});
    EXPECT_EQ(StatusOf(Synthetic(202, SInt16(gray))), kOff);
    EXPECT_EQ(StatusOf(Synthetic(205, 1)), kOff);

    // A choice colours every selected note, as one step.
    Select({a, b});
    EXPECT_TRUE(window->ObeyCommand(Synthetic(202, SInt16(black)), nullptr));
    EXPECT_EQ(a->GetString("BorderColor"), "black");
    // Undo gives each note back its own earlier colour, gray to a and black to b, and not one
    // colour to both.
    Undo();
    EXPECT_EQ(a->GetString("BorderColor"), "gray");
    EXPECT_EQ(b->GetString("BorderColor"), "black");
}

TEST_F(MapCommands, MoveANoteAmongItsSiblingsAndUndoRestoresTheOrder) {
    // Each row starts from abc. 1201 and 1202 move by one place, 1242 and 1243 to the front and
    // the end. For b in the middle 1202 and 1243 both give acb; only a, which 1243 takes past both
    // others to bca, tells them apart.
    const struct {
        Node* note;
        CommandT command;
        const char* order;
    } cases[] = {
        {b, 1201, "bac"}, {b, 1202, "acb"}, {c, 1242, "cab"},
        {a, 1243, "bca"}, {b, 1243, "acb"}, {a, 1201, "abc"}, // nothing before the first
    };
    for (const auto& t : cases) {
        Select({t.note});
        window->ObeyCommand(t.command, nullptr);
        EXPECT_EQ(Order(viewed), t.order) << t.note->Name() << " " << t.command;
        // A row that expects abc has moved nothing, so there is no order for Undo to restore.
        if (std::string(t.order) != "abc") {
            Undo();
            EXPECT_EQ(Order(viewed), "abc") << t.note->Name() << " " << t.command;
        }
    }
}

TEST_F(MapCommands, MoveAnAdornmentOnlyAmongAdornments) {
    // Given no note to follow, this adornment lands at the front, while Y is put after c. That
    // gives XabcY, with the ordinary notes between the two adornments.
    Node* x = Adornment::Create(viewed, nullptr, 0, 5, true);
    x->SetName("X");
    Node* y = Adornment::Create(viewed, c, 0, 10, true);
    y->SetName("Y");
    ASSERT_EQ(Order(viewed), "XabcY");
    window->GetMapPane()->Layout(false);
    const struct {
        Node* note;
        CommandT command;
        const char* order;
    } cases[] = {
        {x, 1202, "abcYX"}, // past the ordinary notes, right after the next adornment
        {y, 1201, "YXabc"}, // before the one adornment before it
        {y, 1242, "YXabc"}, {x, 1243, "abcYX"},
        {y, 1202, "XabcY"}, // no adornment after the last: nothing moves
    };
    for (const auto& t : cases) {
        Select({t.note});
        window->ObeyCommand(t.command, nullptr);
        EXPECT_EQ(Order(viewed), t.order) << t.note->Name() << " " << t.command;
        if (std::string(t.order) != "XabcY") {
            Undo();
            EXPECT_EQ(Order(viewed), "XabcY");
        }
    }
}

TEST_F(MapCommands, ACreatedSiblingCanBeUndoneAChildMadeInPlaceCannot) {
    prefs->mInPlaceEditing = 1;
    // The child is made directly: there is no step to undo.
    window->CreateChildFor(b);
    ASSERT_TRUE(b->HasChildren());
    EXPECT_EQ(larch.Selection()->GetSelectedCell(), b->Son());
    window->CloseEditor();
    Undo();
    EXPECT_TRUE(b->HasChildren());

    window->CreateSiblingFor(a);
    // The new sibling comes right after a and has no name yet, hence the underscore.
    EXPECT_EQ(Order(viewed), "a_bc");
    EXPECT_TRUE(window->GetMapPane()->EditingName());
    // Name editing is ended before the undo, which then has to take away the whole new note and
    // not just a name.
    window->CloseEditor();
    Undo();
    EXPECT_EQ(Order(viewed), "abc");

    // A read-only document makes neither.
    larch.editable = false;
    window->CreateSiblingFor(c);
    window->CreateChildFor(c);
    EXPECT_EQ(Order(viewed), "abc");
    EXPECT_FALSE(c->HasChildren());
    larch.editable = true;
}

TEST_F(MapCommands, ChildrenMadeInPlaceAreDrawnInsideTheirContainersFrame) {
    prefs->mInPlaceEditing = 1;
    b->SetDouble("Width", 8);
    b->SetDouble("Height", 4);
    // Both notes stand left of b's origin, at -5 and -1.5, so the children made below join a
    // container whose contents do not start at zero.
    Make("first", b, -5, 0);
    Make("second", b, -1.5, 0);
    for (int i = 0; i < 3; ++i) {
        window->CreateChildFor(b);
        window->CloseEditor();
    }
    ASSERT_EQ(b->ChildCount(), 5);
    MapPane* pane = window->GetMapPane();
    // Laid out as the lite window's map lays notes out.
    pane->SetLayoutPolicy(new LarchMapLayoutPolicy(3));
    // The rectangles read below come from this layout, so the policy has to be in place before it
    // and the lookups have to follow it.
    pane->Layout(false);
    const LayoutInfo* frame = pane->FindInfoFor(b);
    ASSERT_NE(frame, nullptr);
    const SRect& f = frame->rect;
    for (Node* n = b->Son(); n; n = n->Brother()) {
        const LayoutInfo* drawn = pane->FindInfoFor(n);
        ASSERT_NE(drawn, nullptr);
        const SRect& r = drawn->rect;
        // Below the title band, a quarter of the frame at the least.
        EXPECT_TRUE(r.Left() >= f.Left() && r.Right() <= f.Right() &&
                    r.Top() >= f.Top() + f.Height() / 4 && r.Bottom() <= f.Bottom())
            << n->Name() << " " << r.Left() << "," << r.Top() << " " << r.Right() << ","
            << r.Bottom() << " in " << f.Left() << "," << f.Top() << " " << f.Right() << ","
            << f.Bottom();
    }
}

TEST_F(MapCommands, SelectAllTakesWhatThePaneLetsTheUserSelect) {
    // This is a child of a, not of viewed: selecting all must pass over it although the layout ran
    // after it was made.
    Node* inside = Make("inside", a);
    window->GetMapPane()->Layout(false);
    c->Select(false);
    window->SelectAll();
    NodeVector selected = larch.Selection()->GetSelectedCells();
    EXPECT_EQ(selected.size(), 3);
    EXPECT_FALSE(inside->IsSelected());
    EXPECT_TRUE(a->IsSelected() && b->IsSelected() && c->IsSelected());
}

// 18 over 12 is 150 per cent, and 10 over 12, about 83.3, comes out as 83. A text size of 0 gives
// 100 in place of a division by zero.
TEST(MapViewFontPanel, TheSizeFactorIsPerCentOfTheMapsTextSize) {
    EXPECT_EQ(MapView::FontSizeFactor(18, 12), 150);
    EXPECT_EQ(MapView::FontSizeFactor(18, 0), 100);
    EXPECT_EQ(MapView::FontSizeFactor(10, 12), 83);
}

TEST_F(MapCommands, AFontPanelChoiceSetsTheSelectedNotesFontAndBoldness) {
    Select({a, b});
    FontPanelData data;
    data.size = 18;
    // Style 1 stands for bold here: it is what turns NameBold on below.
    data.style = 1;
    window->FontPanelSelection(data);
    for (Node* n : {a, b}) {
        EXPECT_EQ(n->GetString("NameFont"), data.FontName());
        EXPECT_TRUE(n->GetBoolean("NameBold"));
    }
    EXPECT_FALSE(c->GetBoolean("NameBold"));
}

TEST_F(MapCommands, AFillChoiceSetsTheSelectedNotesFillAsOneStep) {
    a->Set("Fill", std::string("sky"));
    Select({});
    EXPECT_EQ(StatusOf(Synthetic(211, 1)), kOff);
    Select({a, b});
    EXPECT_EQ(StatusOf(Synthetic(211, 1)), kOn);
    EXPECT_TRUE(window->ObeyCommand(Synthetic(211, 1), nullptr));
    // Item 1 gives both notes a value of their own, whereas item 2 below takes a's own value away.
    EXPECT_TRUE(a->HasImmediate("Fill") && b->HasImmediate("Fill"));
    EXPECT_EQ(a->GetString("Fill") + b->GetString("Fill"), "");
    Undo();
    EXPECT_EQ(a->GetString("Fill"), "sky");
    EXPECT_TRUE(window->ObeyCommand(Synthetic(211, 2), nullptr));
    EXPECT_FALSE(a->HasImmediate("Fill"));
    // The separator does nothing.
    EXPECT_TRUE(window->ObeyCommand(Synthetic(211, 3), nullptr));
    // The separator added no step, so this undo takes back item 2 and a's sky returns.
    Undo();
    EXPECT_EQ(a->GetString("Fill"), "sky");
}
