/*
 * Drives a map pane with simulated presses, double clicks, scripted mouse moves and keys, and
 * checks the outcome in the pane's log, the selection and the values written to notes. The fixture
 * builds one small map: two plain notes, a container with a note inside it, and an adornment.
 * parts->part stands in for the hit part of a note, so a table row can name a part number without
 * aiming at its pixels. Reset brings the shared state back between rows, so a row's own settings
 * have to come after it. A mouse script has to be set before the press that follows it.
 */
#include "hypertext/SelectionPolicy.h"
#include "map/pane/RecordingPane.h"
#include "map/render/MapLayoutPolicy.h"
#include "map/views/KeyPolicy.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/NodeVector.h"
#include "platform/SPortPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The places are in map units: a covers 0 to 3 across and b 5 to 8, both 0 to 2 down; box covers 0
// to 8 across and 4 to 10 down; ad covers 10 to 14 across. So ad reaches furthest right and box
// furthest down, which the tests use to find empty background.
struct Clicks : ClickTest {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* box = nullptr;
    Node* inner = nullptr;
    Node* ad = nullptr;
    // The notes exist before the base fixture sets up. The adornment comes after that, so the map
    // has to be laid out once more before Info(ad) can be relied on.
    void SetUp() override {
        a = Make("a", root, 0, 0, 3, 2);
        b = Make("b", root, 5, 0, 3, 2);
        box = Make("box", root, 0, 4, 8, 6);
        inner = Make("inner", box, 0, 0, 2, 2);
        ClickTest::SetUp();
        ad = Adorn(root, 10, 0, 4, 4);
        pane->Layout(false);
    }
    // Sorted by name, so that tests can compare sets of notes without depending on the order of
    // selection. A test about that order has to read GetSelectedCells itself.
    std::vector<Node*> Selected() const {
        std::vector<Node*> notes;
        const NodeVector cells = larch.Selection()->GetSelectedCells();
        for (int i = 0; i < cells.size(); ++i)
            notes.push_back(cells[i]);
        std::sort(notes.begin(), notes.end(),
                  [](Node* x, Node* y) { return x->Name() < y->Name(); });
        return notes;
    }
    // The cast is unchecked: it holds as long as the pane's layout policy is a MapLayoutPolicy, so
    // a test that installs another kind must not call this.
    double Interior(const Node* n) const {
        return static_cast<const MapLayoutPolicy*>(pane->GetLayoutPolicy())->InteriorScale(n);
    }
    // Puts back a's size and place, but not its Lock, and nothing of the other notes. A row that
    // changes those sets them again itself. The part and the create mode are emptied rather than
    // set to a value, and the log is cleared after the selection, so that the next row starts with
    // an empty one.
    void Reset() {
        toolbox::HeadlessDisplay::Get().Reset();
        larch.Selection()->ClearSelection();
        pane->log.clear();
        pane->createMode.reset();
        pane->drags = false;
        pane->editor = false;
        prefs.mInPlaceEditing = 0;
        parts->part.reset();
        // What a row's trackers changed of a goes back.
        a->SetDouble("Width", 3);
        // Together with the width and the position this repeats what SetUp gave a. The layout that
        // follows is needed before On(a) gives the old place again.
        a->SetDouble("Height", 2);
        a->SetDouble("Xpos", 0);
        a->SetDouble("Ypos", 0);
        pane->Layout(false);
        Later();
    }
};

} // namespace

// Each row presses the same point of a; the part number, modifiers, kind of press and state of the
// note make the difference. Part 9, for instance, logs "link widget a" while a is selected, but
// "drag a" and "close editor" like a plain click while it is not. Part 20 logs its own widget and
// then goes on as a click on the body, whereas part 4 stops after "widget a".
TEST_F(Clicks, WhatLiesUnderThePressDecidesWhatHappens) {
    // kHeld is a single press with a mouse script set first. Its rows expect the log of a plain
    // click with a menu entry added at the end.
    enum Kind { kSingle, kDouble, kHeld };
    struct Case {
        const char* what;
        int part;
        UInt16 modifiers;
        Kind press;
        // locked is written to a in each row, since Reset leaves the attribute as the row before
        // set it.
        bool selected, locked, create;
        Log log;
    } cases[] = {
        {"double click on the title",
         1,
         0,
         kDouble,
         false,
         false,
         false,
         {"cancel edit", "close editor", "message 3000 a"}},
        {"double click on the body",
         2,
         0,
         kDouble,
         false,
         false,
         false,
         {"cancel edit", "message 3007 a"}},
        {"double click on the icon",
         15,
         0,
         kDouble,
         false,
         false,
         false,
         {"cancel edit", "message 3007 a"}},
        {"double click on the badge", 17, 0, kDouble, false, false, false, {"cancel edit"}},
        {"create mode", 2, 0, kSingle, false, false, true, {"command 1046 a"}},
        {"a plain click", 2, 0, kSingle, false, false, false, {"drag a", "close editor"}},
        {"a locked note", 2, 0, kSingle, false, true, false, {"drag a", "close editor"}},
        {"the triangle", 4, 0, kSingle, false, false, false, {"widget a"}},
        {"the check box", 23, 0, kSingle, false, false, false, {"checkbox a"}},
        {"the lock", 12, 0, kSingle, false, false, false, {"lock a"}},
        {"the sticky widget", 13, 0, kSingle, false, false, false, {"sticky a"}},
        {"the leaf widget, then the body",
         20,
         0,
         kSingle,
         false,
         false,
         false,
         {"leaf a", "drag a", "close editor"}},
        {"the title's edge", 19, 0, kSingle, false, false, false, {"title height a"}},
        {"a resize handle", 103, 0, kSingle, true, false, false, {"resize a 3"}},
        {"the link widget of a selected note",
         9,
         0,
         kSingle,
         true,
         false,
         false,
         {"link widget a"}},
        {"the link widget of another",
         9,
         0,
         kSingle,
         false,
         false,
         false,
         {"drag a", "close editor"}},
        {"the body of the selected note",
         2,
         0,
         kSingle,
         true,
         false,
         false,
         {"hand inside a", "contextual menu"}},
        {"Control on the body",
         2,
         controlKey,
         kSingle,
         false,
         false,
         false,
         {"drag a", "item menu a"}},
        {"Control on a link port",
         8,
         controlKey,
         kSingle,
         false,
         false,
         false,
         {"drag a", "link menu a"}},
        {"Control on the badge",
         17,
         controlKey,
         kSingle,
         false,
         false,
         false,
         {"drag a", "badge menu a"}},
        {"Control on the prototype tab",
         14,
         controlKey,
         kSingle,
         false,
         false,
         false,
         {"drag a", "prototype menu a"}},
        {"Control twice is no double click",
         1,
         controlKey,
         kDouble,
         false,
         false,
         false,
         {"drag a", "item menu a"}},
        {"held on the body",
         2,
         0,
         kHeld,
         false,
         false,
         false,
         {"drag a", "close editor", "item menu a"}},
        {"held on a link port",
         8,
         0,
         kHeld,
         false,
         false,
         false,
         {"drag a", "close editor", "link menu a"}},
        {"held on the badge",
         17,
         0,
         kHeld,
         false,
         false,
         false,
         {"drag a", "close editor", "badge menu a"}},
    };
    for (const Case& c : cases) {
        Reset();
        parts->part = c.part;
        // Assigned in every row, also when false, because Reset has just emptied it.
        pane->createMode = c.create;
        a->SetBoolean("Lock", c.locked);
        // Selected directly rather than by a click, which would leave entries of its own in the
        // log.
        if (c.selected)
            a->Select();
        // Set before Press, because the press is followed to its end inside that call.
        if (c.press == kHeld)
            Script({On(a)}, false);
        // A double click with Control still goes through this branch; its row expects the item
        // menu and no message.
        if (c.press == kDouble)
            DoubleClick(On(a), c.modifiers);
        else
            Press(On(a), c.modifiers);
        // The whole log is compared, so an extra call or a changed order fails the row as much as
        // a missing one.
        EXPECT_EQ(pane->log, c.log) << c.what;
    }
}

// The log must hold "create" alone: neither a drag nor the messages that a double click on an
// ordinary note sends. The count of root's notes shows that a note was really added and not just
// asked for.
TEST_F(Clicks, ADoubleClickOnAnAdornmentMakesANoteThere) {
    // Without a laid out adornment there would be no place to click, and the test would say
    // nothing.
    ASSERT_TRUE(Info(ad));
    parts->part = 2;
    const int before = int(Names(root).size());
    DoubleClick(On(ad));
    EXPECT_EQ(pane->log, Log{"create"});
    EXPECT_EQ(int(Names(root).size()), before + 1);
}

// Parts 1, 6 and 24 start the edit. Shift or Command leaves just "drag a", Control leads to the
// item menu, and the body, part 2, closes the editor instead.
TEST_F(Clicks, TheInPlaceEditorIsAskedForOnAPlainClickOnlyOnATitleOrACell) {
    struct Case {
        int part;
        UInt16 modifiers;
        Log log;
    } cases[] = {
        {1, 0, {"drag a", "edit a 0 Name"}},
        {6, 0, {"drag a", "edit a 0 Name"}},
        {24, 0, {"drag a", "edit a 0 Name"}},
        {1, shiftKey, {"drag a"}},
        {24, cmdKey, {"drag a"}},
        {1, controlKey, {"drag a", "item menu a"}},
        {2, 0, {"drag a", "close editor"}},
    };
    for (const Case& c : cases) {
        Reset();
        // The preference and the pane's own flag are both switched off by Reset, so they are
        // turned on after it in each row.
        prefs.mInPlaceEditing = 1;
        pane->editor = true;
        parts->part = c.part;
        Press(On(a), c.modifiers);
        EXPECT_EQ(pane->log, c.log) << c.part << " " << c.modifiers;
    }
}

TEST_F(Clicks, ANoteInsideAContainerIsSelectedWhetherOrNotTheClickDragged) {
    parts->part = 2;
    // Taken once and used for all the presses below: Reset lays the map out again, but nothing
    // here moves inner or its container.
    const SPoint onInner = On(inner);
    ASSERT_EQ(pane->FindNodeAt(SLocalPoint(pane, onInner), true).node, inner);
    // The click reaches the frontmost note under it, not the container behind.
    Reset();
    parts->part = 2;
    Press(onInner);
    EXPECT_EQ(Selected(), std::vector<Node*>{inner});
    EXPECT_EQ(pane->log, (Log{"drag inner", "close editor"}));

    Reset();
    parts->part = 2;
    // Makes the pane report that the press became a drag. The selection must come out the same;
    // just the second entry changes, from "close editor" to "cancel edit".
    pane->drags = true;
    Press(onInner);
    EXPECT_EQ(Selected(), std::vector<Node*>{inner});
    EXPECT_EQ(pane->log, (Log{"drag inner", "cancel edit"}));

    // Command toggles the container.
    Reset();
    parts->part = 2;
    Press(onInner, cmdKey);
    EXPECT_EQ(Selected(), std::vector<Node*>{box});
    Later();
    // No Reset before this press: it has to find box still selected from the first one in order to
    // take it out again.
    Press(onInner, cmdKey);
    EXPECT_TRUE(Selected().empty());
}

// Follows one selection through three presses: a alone, then a and b, then b alone once Command
// has taken a out. Each press starts from what the one before left, so their order matters.
TEST_F(Clicks, CommandTogglesAndShiftSelectsTheRange) {
    // On a selected note's body a press pans its interior; its title toggles.
    parts->part = 1;
    Press(On(a));
    EXPECT_EQ(Selected(), std::vector<Node*>{a});
    Later();
    Press(On(b), cmdKey);
    EXPECT_EQ(Selected(), (std::vector<Node*>{a, b}));
    Later();
    Press(On(a), cmdKey);
    EXPECT_EQ(Selected(), std::vector<Node*>{b});

    // The layout policy's range from the first selected note to the clicked one.
    larch.Selection()->ClearSelection();
    // The range needs a first selected note to start from, so a is put there after the selection
    // has been emptied.
    a->Select();
    Later();
    Press(On(box), shiftKey);
    // b is not part of the range from a to box, and a stays the first selected cell.
    EXPECT_EQ(Selected(), (std::vector<Node*>{a, box}));
    EXPECT_EQ(larch.Selection()->GetFirstSelectedCell(), a);
}

TEST_F(Clicks, TheBackgroundPansCreatesOrDrawsTheMarquee) {
    // ad reaches furthest right and box furthest down, so 60 pixels past both lies off every note.
    // The assertion below checks this, since a press on a note would take another path.
    const SPoint nowhere(Info(ad)->rect.Right() + 60, Info(box)->rect.Bottom() + 60);
    ASSERT_FALSE(pane->FindNodeAt(SLocalPoint(pane, nowhere), true).info);
    struct Case {
        UInt16 modifiers;
        // twice makes the press a double click and create turns the create mode on. Either one
        // alone leads to "create" in place of the hand.
        bool twice, create;
        Log log;
    } cases[] = {
        // Panning and the marquee ask first whether a held press opens the map's menu.
        {0, false, false, {"hand", "contextual menu"}},
        {optionKey, false, false, {"marquee", "contextual menu"}},
        {0, true, false, {"create"}},
        {0, false, true, {"create"}},
    };
    for (const Case& c : cases) {
        Reset();
        pane->createMode = c.create;
        if (c.twice)
            DoubleClick(nowhere, c.modifiers);
        else
            Press(nowhere, c.modifiers);
        EXPECT_EQ(pane->log, c.log) << c.modifiers << c.twice << c.create;
    }
}

// The first marquee covers a whole, box in part, inner within box, and the locked and hidden
// notes, and touches b along one edge. Only a and box may come out selected, which shows that an
// overlap is enough and a shared edge is not.
TEST_F(Clicks, TheMarqueeSelectsWhatItOverlapsAndNeverLockedHiddenOrInnerNotes) {
    Node* locked = Make("locked", root, 0, 11, 1, 1);
    Node* hidden = Make("hidden", root, 2, 11, 1, 1);
    locked->SetBoolean("Lock", true);
    hidden->Hide(true);
    // Its destructor shows the note again when the test ends, also when a failed ASSERT returns
    // early, and before the fixture is taken down.
    struct Unhide {
        Clicks* test;
        Node* note;
        ~Unhide() { test->Show(note); }
    } unhide{this, hidden};
    // Small enough, and scrolled so, that the whole map and the marquee's way lie inside the
    // frame, where no autoscroll moves them.
    pane->SetScale(2, false);
    const SRect frame = pane->LocalFrame();
    // The margins leave room for the marquee: it starts 20 pixels outside a, within the 40 kept
    // there, and ends 60 below box, within the 80 kept there.
    const SRect map(Info(a)->rect.Left() - 40, Info(a)->rect.Top() - 40,
                    Info(ad)->rect.Right() + 40, Info(box)->rect.Bottom() + 80);
    // The distance between the two centres; scrolling by it brings the frame's centre onto the
    // map's. The rectangle of the map stays as it is, because the frame moves over the image, so
    // it can be compared with the new frame afterwards.
    const SPoint shift = map.Center() - frame.Center();
    pane->ScrollPinnedImageBy(shift.x, shift.y, false);
    ASSERT_TRUE(pane->LocalFrame().Contains(map));
    const SRect ra = Info(a)->rect, rb = Info(b)->rect, rbox = Info(box)->rect;
    // From left of a and above everything to b's left edge, which it only touches, and down
    // over the container and the locked and hidden notes.
    const SPoint from(ra.Left() - 20, ra.Top() - 20);
    const SPoint to(rb.Left(), rbox.Bottom() + 60);
    // The press has to begin on the background. Over a note it would be a click on that note and
    // no marquee would start.
    ASSERT_FALSE(pane->FindNodeAt(SLocalPoint(pane, from), true).info);
    Script({from, SPoint(from.x + 10, from.y + 10), to, to});
    Press(from, optionKey);
    EXPECT_EQ(Selected(), (std::vector<Node*>{a, box}));
    EXPECT_FALSE(locked->IsSelected());
    EXPECT_FALSE(hidden->IsSelected());
    EXPECT_FALSE(inner->IsSelected());

    // With Shift a second marquee adds to the selection; without, it starts again.
    const SPoint beyond(rb.Right() + 20, rb.Bottom() + 20);
    // Two pixels inside b's lower right corner. The marquee is drawn up and to the left from
    // beyond, so this also covers a drag against the usual direction and an overlap of just a
    // corner.
    const SPoint overB(rb.Right() - 2, rb.Bottom() - 2);
    Later();
    // Set again for the second press and once more for the third; each marquee gets a script of
    // its own.
    Script({beyond, overB, overB});
    Press(beyond, optionKey | shiftKey);

    EXPECT_EQ(Selected(), (std::vector<Node*>{a, b, box}));
    Later();
    Script({beyond, overB, overB});
    Press(beyond, optionKey);
    EXPECT_EQ(Selected(), std::vector<Node*>{b});
}

// Many notes whose places in memory run against the outline's order are selected in the
// outline's order.
TEST_F(Clicks, AMarqueeOverManyNotesSelectsThemInTheOutlinesOrder) {
    // Each note is put ahead of those made before it, so the outline runs against the order of
    // creation. They stand 20 to a row: note 299 comes to 76 across, 19 times 4, and 62 down, 20
    // plus 14 times 3.
    for (int i = 0; i < 300; ++i)
        root->AddFirstSon(Make("n", root, (i % 20) * 4, 20 + (i / 20) * 3, 2, 1));
    pane->Layout(false);
    // Called directly, with a rectangle far larger than the map, so neither mouse moves nor
    // scrolling play a part.
    pane->SelectWithin(SRect(-32000, -32000, 32000, 32000), false);
    std::vector<Node*> outline;
    // The expected order is read from the sibling chain itself, keeping just the selected notes,
    // so the fixture's own notes may be in it or not.
    for (Node* n = root->Son(); n; n = n->Brother())
        if (n->IsSelected())
            outline.push_back(n);
    const NodeVector cells = larch.Selection()->GetSelectedCells();
    std::vector<Node*> selected;
    for (int i = 0; i < cells.size(); ++i)
        selected.push_back(cells[i]);
    // Keeps the comparison from passing on two empty or short lists. It is a lower bound because
    // other notes of the map may be selected too.
    ASSERT_GE(selected.size(), 300u);
    EXPECT_EQ(selected, outline);
}

TEST_F(Clicks, TheHandScrollsThePaneAndTheInteriorHandScrollsTheContainer) {
    // A note far out makes the image larger, which gives the pane room to scroll by the 20 and 10
    // pixels below.
    Make("far", root, 40, 30);
    pane->Layout(false);
    const SPoint nowhere(Info(ad)->rect.Right() + 60, Info(box)->rect.Bottom() + 60);
    const SPoint before = pane->ScrollPosition();
    Script({nowhere, nowhere + SPoint(-5, -3), nowhere + SPoint(-20, -10),
            nowhere + SPoint(-20, -10)});
    Press(nowhere);
    // The map moves with the mouse: the image scrolls the other way by as much.
    EXPECT_EQ(pane->ScrollPosition() - before, SPoint(20, 10));

    // A drag on the body of a selected container pans its interior and writes where, with
    // no action to undo.
    Reset();
    parts->part = 2;
    box->Select();
    // Near the bottom left corner of box, while inner sits at its top, so the press meets the
    // container's own body. The assertion below makes sure of it.
    const SPoint onBox(Info(box)->rect.Left() + 10, Info(box)->rect.Bottom() - 10);
    ASSERT_EQ(pane->FindNodeAt(SLocalPoint(pane, onBox), true).node, box);
    const SRect innerBefore = Info(inner)->rect;
    const double s = pane->GetScale();
    const double i = Interior(box);
    Script({onBox, onBox + SPoint(6, 0), onBox + SPoint(12, 24), onBox + SPoint(12, 24)});
    Press(onBox);
    EXPECT_EQ(pane->log, (Log{"hand inside box", "contextual menu"}));
    // Dividing by the pane's scale turns pixels into map units, and the interior scale turns those
    // into units inside the container. The sign is reversed, as for the pane's own scrolling. With
    // an interior scale of 2 and a pane scale of 6, a drag of 12 pixels would write -4.
    EXPECT_DOUBLE_EQ(box->GetDouble("MapScrollX"), i * -12 / s);
    EXPECT_DOUBLE_EQ(box->GetDouble("MapScrollY"), i * -24 / s);
    SRect moved = innerBefore;
    // The content follows the mouse by exactly the 12 and 24 pixels dragged, so the stored value
    // and the layout made from it agree.
    moved.Offset(12, 24);
    EXPECT_EQ(Info(inner)->rect, moved);
}

// Stores an interior scale of zero, a negative one or not a number, then drags by 12 pixels. The
// scroll value must stay finite and move from 1.0 by the amount that the policy's InteriorScale
// gives for the box.
TEST_F(Clicks, TheInteriorHandWritesNothingWithoutAScale) {
    struct Case {
        const char* what;
        double interior;
        int setting;
    } cases[] = {
        {"stored zero is the default", 0.0, MapPane::kStandardSetting},
        {"negative is the default", -2.0, MapPane::kStandardSetting},
        {"not a number is the default", std::nan(""), MapPane::kStandardSetting},
    };
    for (const Case& c : cases) {
        Reset();
        // Written in each row, because the drag changes it and Reset does not put it back.
        box->SetDouble("MapScrollX", 1.0);
        box->SetDouble("InteriorScale", c.interior);
        pane->SetScale(c.setting, false);
        box->Select();
        const SPoint onBox(Info(box)->rect.Left() + 10, Info(box)->rect.Bottom() - 10);
        Script({onBox, onBox + SPoint(12, 0), onBox + SPoint(12, 0)});
        // Called directly instead of through Press, so no choice by part or modifier comes before
        // it.
        pane->GrabbyHandInside(Info(box), SEvent(SMouseDownEvent{}));
        const double x = box->GetDouble("MapScrollX");
        // Needed beside the comparison below: if both sides were the same infinity, they would
        // compare as equal.
        EXPECT_TRUE(std::isfinite(x)) << c.what;
        EXPECT_DOUBLE_EQ(x, 1.0 - Interior(box) * 12 / pane->GetScale()) << c.what;
    }
}

// Worked through in map units: base covers 20 to 26 both ways, stuck 21 to 23, lower 25 to 27 and
// onLower 26.5 to 27.5. onLower therefore lies clear of base and can be reached only by way of
// lower.
TEST_F(Clicks, AStickyNoteTakesWhatLiesOnItAlongThroughOtherStickyNotes) {
    // stuck and lower lie on the sticky base; lower, sticky too, has onLower on it.
    Node* base = Make("base", root, 20, 20, 6, 6);
    Node* stuck = Make("stuck", root, 0, 0, 2, 2); // moved onto base below
    Node* lower = Make("lower", root, 0, 0, 2, 2);
    base->SetBoolean("Sticky", true);
    // Earlier siblings than the sticky note lie on it.
    stuck->DoMoveToInternal(root, nullptr, 21, 21);
    lower->DoMoveToInternal(root, nullptr, 25, 25);
    lower->SetBoolean("Sticky", true);
    Node* onLower = Make("onLower", root, 0, 0, 1, 1);
    onLower->DoMoveToInternal(root, nullptr, 26.5, 26.5);
    pane->Layout(false);
    ASSERT_LT(stuck->SiblingOrder(), base->SiblingOrder());
    NodeVector dragged;
    dragged.Add(base);
    // Added twice on purpose: the result must still name base once.
    dragged.Add(base);
    const NodeVector result = pane->AddSticky(dragged);
    std::vector<std::string> names;
    for (int i = 0; i < result.size(); ++i)
        names.push_back(result[i]->Name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"base", "lower", "onLower", "stuck"}));
}

// The number of links from a is followed through three releases: 0 after the background, 1 after
// b, 2 after inner. MakeLink takes a global point, so the local places are converted first.
TEST_F(Clicks, ALinkReleasedOverANoteIsMadeToTheFrontmostAndOverTheBackgroundToNothing) {
    const auto linksFrom = [&](Node* n) { return larch.Links()->ListLinksFrom(n, true).size(); };
    const auto global = [&](SPoint local) { return AsPoint(Global(local)); };
    // One record serves all three calls. MakeLink writes the destination it found into it, so
    // after the third call it names inner in place of b.
    LinkRecord record;
    record.mSource = a;
    const SPoint nowhere(Info(ad)->rect.Right() + 60, Info(box)->rect.Bottom() + 60);
    pane->MakeLink(global(nowhere), record);
    EXPECT_EQ(linksFrom(a), 0u);
    pane->MakeLink(global(On(b)), record);
    EXPECT_EQ(record.mDest, b);
    EXPECT_EQ(record.mDestStart, -1);
    EXPECT_EQ(linksFrom(a), 1u);
    // Over a note inside a container the link goes to that note, not to the container.
    pane->MakeLink(global(On(inner)), record);
    EXPECT_EQ(record.mDest, inner);
    EXPECT_EQ(linksFrom(a), 2u);

    // The link widget's place, as a link dragged from it starts.
    Point at;
    EXPECT_TRUE(pane->Locate(a, at));
    const SRect widget = pane->GetDrawingPolicy()->GetLinkWidgetRect(Info(a), Info(a)->rect);
    EXPECT_EQ(SPoint(at), Global(widget.Center()));
    // A note without a place on the map has no widget to start from, so Locate reports false; at
    // is not read after that.
    Node* unshown = Make("unshown", inner);
    EXPECT_FALSE(pane->Locate(unshown, at));
}

namespace {

// Claims the tab character, code 9, and declines the rest. The mask picks the character out of the
// message, which also carries the key code.
struct TakesTab : KeyPolicy {
    bool Do(const EventRecord& event, HypertextView*) override {
        return (event.message & charCodeMask) == 9;
    }
};

} // namespace

// Without a policy the tab is not handled; with one it is, while x still is not. The log has one
// "cancel edit" for each of the three presses, so a pending edit is cancelled whether or not the
// policy takes the key.
TEST_F(Clicks, KeysGoToTheKeyPolicyFirstAndCancelAPendingEdit) {
    EventRecord tab;
    tab.what = keyDown;
    tab.message = 9;
    EventRecord x = tab;
    x.message = 'x';
    EXPECT_FALSE(pane->HandleKeyPress(tab));
    pane->SetKeyPolicy(new TakesTab);
    EXPECT_TRUE(pane->HandleKeyPress(tab));
    EXPECT_FALSE(pane->HandleKeyPress(x));
    EXPECT_EQ(pane->log, (Log{"cancel edit", "cancel edit", "cancel edit"}));
}
