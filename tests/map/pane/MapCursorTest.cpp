/*
 * Checks which cursor shows for what lies under the mouse, and what the pane tells its window as
 * the mouse and the target change. The table tests drive MapCursor directly with made-up items and
 * states and read the outcome back from the display. The later ones go through the pane, so they
 * also cover the way from a mouse position to the note under it.
 */
#include "map/pane/MapCursor.h"
#include "map/pane/CMapPane.h"
#include "map/pane/PaneFixture.h"
#include "map/render/LayoutInfo.h"
#include "map/render/MapItem.h"
#include "platform/SPortPoint.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"

#include <gtest/gtest.h>

namespace {

constexpr int kThemeMenuArrow = -3; // how the table writes the theme's menu arrow

// Theme cursors come back negated, so theme cursor 3 reads as -3 and cannot be taken for cursor 3
// set by its number.
int Shown() {
    const auto& display = toolbox::Display::Get();
    return display.IsThemeCursor() ? -display.CurrentCursor() : display.CurrentCursor();
}

struct Cursors : PaneTestOf<CMapPane> {
    Node* leaf = nullptr;
    Node* box = nullptr;
    void SetUp() override {
        leaf = Make("leaf", root, 0, 0, 3, 2);
        box = Make("box", root, 6, 0, 4, 3);
        // The child makes box a container, which is why its part 2 pans while leaf's does not.
        Make("inner", box, 0, 0);
        PaneTestOf::SetUp();
    }
    // The hit is written by hand over whatever the constructor found, so a case picks its note and
    // part without needing a point that lies on them.
    MapItem ItemOn(Node* note, int part) {
        MapItem item(SLocalPoint(pane, SPoint()), nullptr, pane->GetLayoutMap(), true);
        item.info = note ? Info(note) : nullptr;
        item.node = note;
        item.part = part;
        return item;
    }
};

} // namespace

TEST_F(Cursors, WhatLiesUnderTheMouseChoosesTheCursor) {
    // Create mode outranks the lock, and the handles outrank the lock but not create mode: part
    // 101 of a locked note gives 9103, or 9005 while creating. Handles four parts apart share a
    // cursor, as 101 and 105 do.
    struct Case {
        const char* note; // "leaf", "box" or none
        int part;
        bool locked, create, control;
        int cursor;
    } cases[] = {
        {"leaf", 1, false, false, false, 0},
        {"leaf", 1, false, false, true, kThemeMenuArrow},
        {"leaf", 2, false, false, false, 0},
        {"box", 2, false, false, false, 9000}, // a container's interior pans
        {"box", 2, false, false, true, 9007},
        {"leaf", 1, false, true, false, 9005},
        {"leaf", 101, true, true, false, 9005}, // create mode everywhere
        {"leaf", 1, true, false, false, 9000},  // a locked note shows the hand
        {"leaf", 1, true, false, true, 9007},
        {"leaf", 101, true, false, false, 9103}, // handles still resize
        {"leaf", 102, false, false, false, 9102},
        {"leaf", 103, false, false, false, 9101},
        {"leaf", 104, false, false, false, 9100},
        {"leaf", 105, false, false, false, 9103},
        {"leaf", 106, false, false, false, 9102},
        {"leaf", 107, false, false, false, 9101},
        {"leaf", 108, false, false, false, 9100},
        {"leaf", 14, false, false, true, kThemeMenuArrow},
        {"leaf", 19, false, false, false, 9102},
        {"leaf", 20, false, false, false, 9102},
        {"leaf", 21, false, false, false, 2},
        {"leaf", 22, false, false, true, 0},
    };
    for (const Case& c : cases) {
        MapCursor cursor;
        // No case expects -1, so a cursor left unset fails even where 0 is expected.
        toolbox::Display::Get().SetCursor(-1);
        cursor.OverItem(ItemOn(std::string(c.note) == "box" ? box : leaf, c.part), c.create,
                        c.control, false, c.locked);
        EXPECT_EQ(Shown(), c.cursor) << c.note << " part " << c.part << " locked " << c.locked
                                     << " create " << c.create << " control " << c.control;
    }
}

TEST_F(Cursors, TheBackgroundAndDragsHaveTheirOwn) {
    struct Case {
        bool create, control, marquee, canScroll;
        int cursor;
    } background[] = {
        {true, true, true, true, 9005},    {false, false, true, true, 2},
        {false, false, false, true, 9000}, {false, true, false, true, 9007},
        {false, false, false, false, 0},   {false, true, false, false, kThemeMenuArrow},
    };
    // One object serves all the rows, so each call must replace the cursor of the row before.
    MapCursor cursor;
    for (const Case& c : background) {
        cursor.OverBackground(c.create, c.control, c.marquee, c.canScroll);
        EXPECT_EQ(Shown(), c.cursor) << c.create << c.control << c.marquee << c.canScroll;
    }
    const std::pair<int, int> drags[] = {{5, 9004},  {15, 9004}, {6, 9003},
                                         {16, 9003}, {7, 9002},  {3, 0}};
    for (const auto& [kind, id] : drags) {
        cursor.Drag(kind);
        EXPECT_EQ(Shown(), id) << kind;
    }
}

TEST_F(Cursors, TheStatusLineHearsOfEachNoteEnteredAndOfLeavingThemAll) {
    const auto over = [&](SPoint local) {
        const SPoint port = pane->LocalToPortPoint(local);
        // AdjustMouseSelf takes the point in port coordinates and the event holds it in global
        // ones, 40 further each way. Point takes the vertical coordinate first.
        EventRecord event;
        event.what = nullEvent;
        event.where = Point{SInt16(port.y + 40), SInt16(port.x + 40)};
        pane->AdjustMouseSelf(Point{SInt16(port.y), SInt16(port.x)}, event, nullptr);
    };
    const SPoint onLeaf = Info(leaf)->rect.Center();
    const SRect frame = pane->LocalFrame();
    const SPoint nowhere(frame.Right() - 2, frame.Bottom() - 2);
    over(onLeaf);
    over(onLeaf + SPoint(1, 0));
    over(nowhere);
    over(nowhere - SPoint(1, 1));
    over(onLeaf);
    // Five moves make three reports: the second move stays on leaf and the fourth stays on the
    // background, so neither is told again.
    EXPECT_EQ(viewer->told, (std::vector<const Node*>{leaf, nullptr, leaf}));
    // Over the scrollable background the open hand shows.
    over(nowhere);
    EXPECT_EQ(Shown(), 9000);
}

TEST_F(Cursors, TheApplicationsPaneTellsItsWindowOfTheTarget) {
    struct Heard : LListener {
        std::vector<MessageT> messages;
        void ListenToMessage(MessageT m, void*) override { messages.push_back(m); }
    } heard;
    pane->AddListener(&heard);
    LCommander::SwitchTarget(pane);
    LCommander::SwitchTarget(nullptr);
    // 1211 is sent as the pane becomes the target, 1212 as it stops being it.
    EXPECT_EQ(heard.messages, (std::vector<MessageT>{1211, 1212}));
}
