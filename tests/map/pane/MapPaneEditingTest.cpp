/*
 * Checks the in-place editor of the map pane from the request that opens it to the commit or
 * cancel that closes it. A held press files a request, idle time opens the editor once the delay
 * is over, and keys then commit, discard, split or move on to a neighbour. Layout is switched off
 * while the editor is open and must come back on every way out, so most tests check both together.
 * The kinds in posted show whether a commit went through an undoable action. Later tests cover the
 * editor's placement and ring, the title height and the font panel.
 */
#include "hypertext/SelectionPolicy.h"
#include "map/pane/EditingFixture.h"
#include "map/pane/SEvent.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "model/Node.h"
#include "platform/SPortPoint.h"
#include "toolbox/display/FontPanel.h"
#include "toolbox/gfx/Canvas.h"
#include "views/MapPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Kinds = std::vector<std::string>;
constexpr UInt16 kShift = 0x0200;
constexpr UInt16 kControl = 0x1000;

struct Editing : EditingTest {
    Node* Selected() const { return larch.Selection()->GetSelectedCell(); }
};

} // namespace

TEST_F(Editing, FindsTheWindowsEditorAndKeepsItHidden) {
    EXPECT_EQ(pane->GetEditor(), editor);
    EXPECT_TRUE(pane->HasEditor());
    EXPECT_FALSE(editor->IsShown());
    EXPECT_FALSE(pane->EditingName());
}

TEST_F(Editing, APressHeldStillOpensTheEditorOnceItsDelayIsOver) {
    const UInt32 delay = pane->DelayTime();
    // The wait is 60 ticks on top of the double-click time, so the second click of a double-click
    // arrives before the editor can open. With a double-click time of 30 ticks the delay would be
    // 90.
    EXPECT_EQ(delay, UInt32(60 + toolbox::Display::Get().DoubleClickTicks()));
    const struct {
        const char* name;
        int dx, dy;
        bool releasedEarly;
        bool opens;
    } cases[] = {
        {"held still", 0, 0, false, true},
        {"moved a pixel", 1, -1, false, true},
        {"moved three pixels", 3, 0, false, false},
        {"moved three pixels up", 0, -3, false, false},
        {"released before the delay", 0, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pane->CloseEditor(false);
        const SPoint where = Info(b)->rect.Center();
        Mouse(where, true);
        pane->EditRequest(b, 0, "Name", where);
        // Time stops one tick short, then the mouse changes and the last tick passes. This pins
        // the opening to the exact tick and shows that the mouse is judged at that moment too: one
        // pixel off on each axis still opens, three pixels on one axis does not.
        toolbox::Clock::Advance(delay - 1);
        Idle();
        EXPECT_FALSE(pane->EditingName()) << "before the delay";
        Mouse(SPoint(where.x + c.dx, where.y + c.dy), !c.releasedEarly);
        toolbox::Clock::Advance(1);
        Idle();
        EXPECT_EQ(pane->EditingName(), c.opens);
        EXPECT_EQ(editor->IsShown(), c.opens);
        EXPECT_EQ(LayoutOn(), !c.opens);
        if (c.opens) {
            EXPECT_EQ(editor->Current(), b);
            EXPECT_EQ(editor->Get(), "beta");
        }
        // Fired or cancelled, the request is gone.
        Mouse(where, true);
        // The mouse is back in place with the button down, so a request left over would meet its
        // conditions again. Closing the editor before the idle call means that only such a request
        // could make the last check fail.
        toolbox::Clock::Advance(delay + 1);
        pane->CloseEditor(false);
        Idle();
        EXPECT_FALSE(pane->EditingName());
    }
}

// Each row first opens the editor on a and types into it, then asks for an edit that is refused.
// The refusal must still commit the earlier text, close the editor and turn layout back on, rather
// than leave the old editor open.
TEST_F(Editing, EditNameRefusesWhatCannotBeEditedAndPutsTheEditorAway) {
    Node* unlaid = Make("later", root, 20, 0, 4, 2); // made after the layout pass
    const struct {
        const char* name;
        Node* note;
        const char* attribute;
        int height; // 0: as laid out
    } cases[] = {
        {"no layout record", unlaid, "Name", 0},
        {"eight pixels high", b, "Name", 8},
        {"an attribute no one edits", b, "ChildCount", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(a);
        ASSERT_TRUE(pane->EditingName());
        editor->AtEnd();
        Type("x");
        LayoutInfo* info = Info(c.note);
        // The height is changed in the layout record itself, so the rectangle is put back at the
        // end of the row. Otherwise the next row would be refused for b's eight pixels and not for
        // its attribute.
        const SRect kept = info ? info->rect : SRect();
        if (c.height)
            info->rect.SetHeight(c.height);
        pane->EditName(c.note, 0, c.attribute);
        EXPECT_FALSE(editor->IsShown());
        EXPECT_EQ(editor->Current(), nullptr);
        EXPECT_TRUE(LayoutOn());
        // What was typed into the open editor is kept.
        EXPECT_EQ(a->Name(), "alphax");
        // Set directly, not through an action, so that the next row starts from alpha again and
        // typing x gives alphax.
        a->SetName("alpha");
        if (info)
            info->rect = kept;
    }
}

TEST_F(Editing, TheEditorsKeysCommitAndMoveOn) {
    const struct {
        const char* name;
        std::string typed;
        unsigned char key;
        UInt16 modifiers;
        const char* beta;
        // Tab and the down arrow go to c, shift tab and the up arrow to a, so a, b and c must stay
        // in this order.
        Node* Editing::*next; // selected and edited afterwards; null: no editor
        Kinds posted;
    } cases[] = {
        {"return", "!", 13, 0, "beta!", nullptr, {"rename"}},
        {"return unchanged", "", 13, 0, "beta", nullptr, {}},
        {"tab", "!", 9, 0, "beta!", &Editing::c, {"rename"}},
        {"down arrow", "!", 31, 0, "beta!", &Editing::c, {"rename"}},
        {"shift tab", "!", 9, kShift, "beta!", &Editing::a, {"rename"}},
        {"up arrow", "!", 30, 0, "beta!", &Editing::a, {"rename"}},
        {"escape", "!", 27, 0, "beta", nullptr, {}},
        {"control return at the end", "", 13, kControl, "beta", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        b->SetName("beta");
        // Cleared after the name is reset, so that only what the key itself causes is compared.
        posted->clear();
        Open(b);
        editor->AtEnd();
        Type(c.typed);
        Key(c.key, c.modifiers);
        EXPECT_EQ(b->Name(), c.beta);
        // Return on an unchanged name posts nothing, which keeps an empty step out of the undo
        // list. Control return at the end of the name has nothing to split off and just closes the
        // editor.
        EXPECT_EQ(*posted, c.posted);
        if (c.next) {
            Node* next = this->*c.next;
            EXPECT_EQ(Selected(), next);
            EXPECT_EQ(editor->Current(), next);
            EXPECT_TRUE(editor->IsShown());
            EXPECT_FALSE(LayoutOn());
        } else {
            EXPECT_EQ(Selected(), b);
            EXPECT_FALSE(editor->IsShown());
            EXPECT_TRUE(LayoutOn());
        }
        pane->CloseEditor(false);
        EXPECT_TRUE(LayoutOn());
    }
}

TEST_F(Editing, BackspaceOnAnEmptyEditorCommitsTheEmptyName) {
    Open(b);
    // Selects the whole text, so the first backspace only empties the editor. The second finds
    // nothing left to delete and commits the empty name.
    editor->Select(0, -1);
    Key(8);
    EXPECT_EQ(editor->Get(), "");
    EXPECT_TRUE(editor->IsShown());
    Key(8);
    EXPECT_FALSE(editor->IsShown());
    EXPECT_EQ(b->Name(), "");
    EXPECT_EQ(*posted, Kinds{"rename"});
}

TEST_F(Editing, ControlReturnSplitsTheNameBetweenCharacters) {
    const struct {
        const char* name;
        const char* text;
        // Units are not bytes. The accented letter takes two bytes but one unit, so offset 1 falls
        // right after it. The emoji takes four bytes and two units, so offset 1 falls inside it
        // and no split is made.
        long offset; // in the editor's units
        // Spaces at the cut are dropped: offset 4 in the second row leaves a space on either side,
        // yet the names become "one" and "two". A cut at the very start would leave an empty head,
        // so the name stays whole.
        const char* head;
        const char* sibling; // null: none made
    } cases[] = {
        {"at the start", "one two", 0, "one two", nullptr},
        {"in the middle", "one  two", 4, "one", "two"},
        {"after an accented letter", "éa b", 1, "é", "a b"},
        {"inside a pair of units", "\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80x", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        b->SetName("beta");
        Open(b);
        editor->SetText(c.text);
        editor->Select(c.offset, c.offset);
        const int before = root->ChildCount();
        Key(13, kControl);
        EXPECT_EQ(b->Name(), c.head);
        if (c.sibling) {
            ASSERT_EQ(root->ChildCount(), before + 1);
            ASSERT_NE(b->Brother(), nullptr);
            EXPECT_EQ(b->Brother()->Name(), c.sibling);
            EXPECT_EQ(Selected(), b->Brother());
            // Takes the split back, so that its new sibling does not follow b in the next rows.
            doc->DispatchCommand(cmd_Undo, nullptr);
        } else {
            EXPECT_EQ(root->ChildCount(), before);
        }
        pane->CloseEditor(false);
        EXPECT_TRUE(LayoutOn());
    }
}

// Untitled notes laid out with the others, one for each case.
struct MistakenNotes : Editing {
    std::vector<Node*> untitled;
    void SetUp() override {
        // One note for each row of the test below, made before the base set-up so that its layout
        // pass includes them. They lie 3 apart and are 2 high, so they do not overlap. A new row
        // needs a further note here.
        for (int i = 0; i < 5; ++i) {
            untitled.push_back(Make("untitled", root, 0, 4.0 + 3 * i, 4, 2));
            untitled.back()->SetName("");
        }
        Editing::SetUp();
    }
};

// A note goes only if it was made for editing and is still empty. Text, a display expression or
// being a separator each saves it, and so does being an older note.
TEST_F(MistakenNotes, AnEmptyNewNoteClosedWithReturnGoesAndItsElderIsSelected) {
    const struct {
        const char* name;
        void (*shape)(Node*);
        bool madeHere;
        bool goes;
    } cases[] = {
        {"with text", [](Node* n) { n->SetText("words"); }, true, false},
        {"with a display expression",
         [](Node* n) { n->Set("DisplayExpression", std::string("$Name")); }, true, false},
        {"a separator", [](Node* n) { n->SetBoolean("Separator", true); }, true, false},
        {"old and empty", [](Node*) {}, false, false},
        {"new and empty", [](Node*) {}, true, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        Node* made = untitled[i];
        // The row that deletes comes last, so its elder, the fourth note, is still there to be
        // selected. The first row has no elder in the list and does not need one, as its note
        // stays.
        Node* elder = i == 0 ? nullptr : untitled[i - 1];
        c.shape(made);
        posted->clear();
        larch.Selection()->ClearSelection();
        pane->Select(made, false, false);
        if (c.madeHere)
            pane->MadeForEditing(made);
        pane->EditName(made, 0, "Name");
        ASSERT_TRUE(pane->EditingName());
        Key(13);
        // A deleted note is hidden, not freed at once, because undo still holds it. That is why it
        // can be read here.
        EXPECT_EQ(!made->IsHidden(), !c.goes);
        EXPECT_EQ(*posted, c.goes ? Kinds{"delete"} : Kinds{});
        EXPECT_EQ(Selected(), c.goes ? elder : made);
        EXPECT_TRUE(LayoutOn());
    }
}

TEST_F(Editing, LayoutComesBackOnHoweverTheEditorGoes) {
    Open(b);
    ASSERT_FALSE(LayoutOn());
    pane->CancelEditor();
    EXPECT_TRUE(LayoutOn());
    EXPECT_FALSE(editor->IsShown());

    Open(b);
    ASSERT_FALSE(LayoutOn());
    editor->Cancel(); // put away behind the pane's back
    // The pane is not told when the editor is cancelled directly; it notices at idle time and
    // turns layout on again then.
    Idle();
    EXPECT_TRUE(LayoutOn());

    Open(b);
    ASSERT_FALSE(LayoutOn());
    viewer.reset(); // the window goes, and its pane and editor with it
    EXPECT_TRUE(LayoutOn());
    // The pane went with its window, so the fixture's pointer is cleared rather than left
    // dangling.
    pane = nullptr;
}

TEST_F(Editing, ANoteDeletedElsewhereWhileEditedOnlyTakesTheEditorAway) {
    Open(b);
    Type("zzz");
    ASSERT_FALSE(LayoutOn());
    // Deleted in another window, then freed as the next action pushes its undo out.
    doc->PostAction(new NodeDeleteAction(b));
    // From here on b is freed memory. The checks below may compare its address, as HasNode does,
    // but must not read the note.
    doc->PostAction(new RenameAction(a, "alpha2"));
    ASSERT_FALSE(larch.HasNode(b));
    posted->clear();
    EXPECT_FALSE(pane->EditingName());
    // Return would normally commit zzz to b. With the note gone it must write nothing and post
    // nothing, and only close the editor.
    EXPECT_NO_THROW(Key(13));
    EXPECT_TRUE(posted->empty());
    EXPECT_FALSE(editor->IsShown());
    EXPECT_TRUE(LayoutOn());
}

TEST_F(Editing, AColumnCellCommitsItsAttribute) {
    Open(b);
    pane->CloseEditor(false);
    pane->EditName(b, 1, "Color");
    ASSERT_TRUE(pane->EditingName());
    EXPECT_EQ(editor->GetColumn(), 1);
    EXPECT_EQ(editor->GetAttribute(), "Color");
    editor->SetText("red");
    Key(13);
    EXPECT_EQ(b->GetString("Color"), "red");
    // A column other than the title sets an attribute, so the action's kind differs from the
    // rename that a title edit posts.
    EXPECT_EQ(*posted, Kinds{"attribute"});
}

TEST_F(Editing, TheEditorOpensOverTheTitleInThePanesPlace) {
    pane->UpdateTitleRect(b);
    Open(b);
    const LayoutInfo* info = Info(b);
    // The policy gives the rectangle in the pane's own coordinates while the editor reports its
    // frame in the port's, hence the conversion before they are compared.
    const SRect expected = pane->GetDrawingPolicy()->TitleEditingRect(info, info->rect, 0);
    Rect frame;
    editor->CalcPortFrameRect(frame);
    const SPoint port = pane->LocalToPortPoint(expected.TopLeft());
    EXPECT_EQ(frame.left, port.x);
    EXPECT_EQ(frame.top, port.y);
    EXPECT_EQ(frame.right - frame.left, expected.Width());
    // Being the target makes the keystrokes go to the editor.
    EXPECT_EQ(LCommander::GetTarget(), editor);
}

TEST_F(Editing, TheOpenEditorIsRingedOnTheScreen) {
    viewer->Show();
    // The band read below lies above the title, so the note must not sit against the pane's top
    // edge.
    a->SetDouble("Ypos", 1);
    pane->Layout(false);
    pane->UpdateTitleRect(a);
    const LayoutInfo* info = Info(a);
    const SRect editing = pane->GetDrawingPolicy()->TitleEditingRect(info, info->rect, 0);
    const SPoint corner = pane->LocalToPortPoint(editing.TopLeft());
    // The band above the editor where the ring runs, two pixels out, as the screen shows it.
    auto band = [&] {
        // Pending drawing has to reach the canvas first, or the pixels read would be those from
        // before the change.
        viewer->UpdatePort();
        std::vector<toolbox::RGBA8> row;
        for (int y = corner.y - 3; y <= corner.y - 1; ++y)
            for (int x = corner.x + 6; x < corner.x + editing.Width() - 6; ++x)
                row.push_back(viewer->GetMacPort()->GetCanvas()->PixelAt(x, y));
        return row;
    };
    // Pixels the grey line darkened, neither black nor left as they were.
    auto darkened = [](const std::vector<toolbox::RGBA8>& now,
                       const std::vector<toolbox::RGBA8>& was) {
        int n = 0;
        // A white pixel at 255 counts once it drops to between 151 and 244 with red and green
        // equal. Black text or a coloured edge is thus not taken for the ring.
        for (size_t i = 0; i < now.size(); ++i)
            n += now[i].r + 10 < was[i].r && now[i].r > 150 && now[i].r == now[i].g;
        return n;
    };
    // Selected before the first reading, so that the selection's own drawing is in both pictures
    // and does not count as the ring.
    pane->Select(a, false, false);
    const auto before = band();
    Open(a);
    ASSERT_TRUE(pane->EditingName());
    const auto ringed = band();
    EXPECT_NE(ringed, before);
    // The band is three rows deep and leaves out six pixels at either end. For an editor 100 wide
    // that is 264 pixels, of which more than 50 must have darkened.
    EXPECT_GT(darkened(ringed, before), editing.Width() / 2);
    pane->CloseEditor(false);
    EXPECT_EQ(darkened(band(), before), 0);
}

TEST_F(Editing, DraggingTheTitleHeightStaysWithinTheNote) {
    const SRect r = Info(b)->rect;
    const double scale = pane->GetScale();
    const struct {
        const char* name;
        int y;
        double height;
    } cases[] = {
        {"above the top edge", r.Top() - 30, 0.0},
        {"inside the note", r.Top() + int(scale), 1.0},
        {"far below the note", r.Bottom() + 200, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SPoint to(r.Center().x, c.y);
        // The press, the move and the release are queued beforehand because the call below follows
        // the mouse until the button is up.
        toolbox::HeadlessDisplay::Get().ScriptMouse(
            {{toolbox::HeadlessDisplay::MouseStep::kNext, Global(r.Center()), true},
             {toolbox::HeadlessDisplay::MouseStep::kNext, Global(to), true},
             {toolbox::HeadlessDisplay::MouseStep::kNext, Global(to), false}});
        pane->AdjustTitleHeight(Info(b), SEvent(SMouseDownEvent{}));
        EXPECT_NEAR(b->GetDouble("TitleHeight"), c.height, 0.05);
    }
    // The drag sets the attribute without posting an action.
    EXPECT_TRUE(posted->empty());
}

TEST_F(Editing, TheFontPanelFollowsTheSelectedNotesWhenTheyShareAFont) {
    auto& panel = static_cast<toolbox::HeadlessFontPanel&>(toolbox::FontPanel::Get());
    viewer->Select();
    a->Set("NameFont", std::string("DejaVu Sans"));
    b->Set("NameFont", std::string("DejaVu Sans"));
    b->SetDouble("MapTextSize", 150);
    a->Select(false);
    b->Select(true);
    const int before = panel.SelectionCount();
    pane->UpdateFontWindow();
    ASSERT_EQ(panel.SelectionCount(), before + 1);
    // The size is the map's text size scaled by the note's percentage and cut to a whole number:
    // 12 at 150 gives 18.
    EXPECT_EQ(panel.LastSelection().size, int(pane->GetMapPolicy()->GetTextSize() * 150 / 100));
    b->Set("NameFont", std::string("DejaVu Serif"));
    pane->UpdateFontWindow();
    // With two different fonts selected the panel is sent nothing, so the count stays where the
    // first update left it.
    EXPECT_EQ(panel.SelectionCount(), before + 1);
}
