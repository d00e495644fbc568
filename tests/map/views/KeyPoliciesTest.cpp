/*
 * Sends key-down events to the key policies of five kinds of view and compares two things: whether
 * the policy took the key, and which calls it made on a recording view. Press makes a new policy
 * for every key, so a policy carries nothing over to the next press, while the view, the document
 * and its selection are shared within a test. Most rules stand in one table that is run for each
 * kind a row lists. The two short tests at the end change the view's separator rule or its viewed
 * note and press single keys.
 */
#include "RecordingView.h"
#include "hypertext/SelectionPolicy.h"
#include "map/views/ChartKeyPolicy.h"
#include "map/views/LarchMapKeyPolicy.h"
#include "map/views/MapKeyPolicy.h"
#include "map/views/OutlineKeyPolicy.h"
#include "map/views/TreemapKeyPolicy.h"
#include "model/CNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The order matters, because Name uses the value as an index: kOutline is 2 and names[2] is
// "outline". A new kind needs a case in Make, a string in Name and an entry in kAll.
enum class Kind { kMap, kLarchMap, kOutline, kChart, kTreemap };

std::unique_ptr<KeyPolicy> Make(Kind kind) {
    switch (kind) {
    case Kind::kMap:
        return std::make_unique<MapKeyPolicy>();
    case Kind::kLarchMap:
        return std::make_unique<LarchMapKeyPolicy>();
    case Kind::kOutline:
        return std::make_unique<OutlineKeyPolicy>();
    case Kind::kChart:
        return std::make_unique<ChartKeyPolicy>();
    case Kind::kTreemap:
        return std::make_unique<TreemapKeyPolicy>();
    }
    return nullptr;
}

const char* Name(Kind kind) {
    static const char* const names[] = {"map", "application map", "outline", "chart", "treemap"};
    return names[int(kind)];
}

struct KeyPolicies : ::testing::Test {
    SwitchableLarch larch;
    Node* first = nullptr;
    Node* last = nullptr;
    // Declared after larch, so it is destroyed before the hypertext it was given.
    std::unique_ptr<RecordingView> view;

    void SetUp() override {
        larch.Root()->SetName("top");
        first = CNode::Create("first", larch.Root(), nullptr, 0, 0, true);
        // Passing first as the sibling to follow makes last the youngest child. The application
        // map's Return with nothing selected depends on this order, as it makes a sibling for
        // last.
        last = CNode::Create("last", larch.Root(), first, 4, 0, true);
        view = std::make_unique<RecordingView>();
        view->ForHypertext(&larch);
        view->SetParent(larch.Root());
    }

    // What the policy answered for the key and what it asked of the view.
    std::pair<bool, std::vector<std::string>> Press(Kind kind, unsigned char key,
                                                    UInt16 modifiers = 0) {
        view->calls.clear();
        EventRecord event;
        event.what = keyDown;
        // Just the character code is filled in; the bits above it, where the Mac puts the key
        // code, stay zero.
        event.message = key;
        event.modifiers = modifiers;
        const bool handled = Make(kind)->Do(event, view.get());
        return {handled, view->calls};
    }
};

using Calls = std::vector<std::string>;

struct Case {
    unsigned char key;
    UInt16 modifiers;
    bool editable;
    bool selected; // "first" is selected
    std::vector<Kind> kinds;
    // True with no calls means the key is swallowed: the policy takes it and asks nothing of the
    // view. False leaves the key to others.
    bool handled;
    Calls calls;
};

// Deduced as an initializer list, whose array at namespace scope lives as long as the program; the
// test copies it into a vector.
constexpr auto kAll = {Kind::kMap, Kind::kLarchMap, Kind::kOutline, Kind::kChart, Kind::kTreemap};

TEST_F(KeyPolicies, FollowTheTableOfEveryView) {
    const std::vector<Kind> all(kAll);
    const std::vector<Kind> maps{Kind::kMap, Kind::kLarchMap, Kind::kTreemap};
    const std::vector<Kind> trees{Kind::kOutline, Kind::kChart};
    // The groups overlap: the chart goes with the outline for Tab, Return and arrows, but with the
    // maps for Enter.
    const std::vector<Kind> notOutline{Kind::kMap, Kind::kLarchMap, Kind::kChart, Kind::kTreemap};
    // To read a row, take Return in kMap with selected false: the document is editable and nothing
    // is selected, so the key is handled and command 1046 goes to top, the viewed note. With first
    // selected it is command 1045 on first.
    const std::vector<Case> cases{
        // Deleting is swallowed where the document cannot be edited.
        {kBackspaceCharCode, 0, true, true, all, true, {"AttemptToDelete"}},
        {kDeleteCharCode, 0, true, true, all, true, {"AttemptToDelete"}},
        {kBackspaceCharCode, 0, false, true, all, true, {}},
        {kDeleteCharCode, shiftKey, false, true, all, true, {}},
        // Enter renames by the view's separator rule, in outlines always allowing them.
        {kEnterCharCode, 0, true, true, notOutline, true, {"DoInscribe first", "Rename first"}},
        {kEnterCharCode,
         0,
         true,
         true,
         {Kind::kOutline},
         true,
         {"DoInscribe first", "Rename allowing separators first"}},
        {kEnterCharCode, 0, false, true, all, true, {}},
        {kHomeCharCode, 0, true, false, all, true, {"GoHome"}},
        {kEndCharCode, 0, false, false, all, true, {"GoEnd"}},
        // Option-Tab switches panes everywhere; plain Tab indents only in trees.
        {kTabCharCode, optionKey, true, true, all, true, {"DoSwitchPanes"}},
        {kTabCharCode, optionKey | shiftKey, true, true, all, true, {"DoSwitchPanes"}},
        {kTabCharCode, 0, true, true, maps, false, {}},
        {kTabCharCode, 0, true, true, trees, true, {"Indent"}},
        {kTabCharCode, shiftKey, true, true, trees, true, {"UnIndent"}},
        // Return makes a note near the selection; the treemap takes it and does nothing.
        {kReturnCharCode, 0, true, true, {Kind::kMap}, true, {"command 1045 first"}},
        {kReturnCharCode, 0, true, false, {Kind::kMap}, true, {"command 1046 top"}},
        {kReturnCharCode, shiftKey, true, true, {Kind::kMap}, true, {"command 1045 first"}},
        {kReturnCharCode, 0, true, true, {Kind::kLarchMap}, true, {"CreateSiblingFor first"}},
        {kReturnCharCode, 0, true, false, {Kind::kLarchMap}, true, {"CreateSiblingFor last"}},
        {kReturnCharCode, shiftKey, true, true, trees, true, {"command 1046 first"}},
        {kReturnCharCode, shiftKey, true, false, trees, true, {"command 1046 top"}},
        {kReturnCharCode, 0, true, true, trees, true, {"command 1045 first"}},
        {kReturnCharCode, 0, true, true, {Kind::kTreemap}, true, {}},
        {kReturnCharCode, shiftKey, true, false, {Kind::kTreemap}, true, {}},
        // Arrows move through the tree in outlines and charts; elsewhere the window takes them.
        {kLeftArrowCharCode, 0, true, true, trees, true, {"GoUp"}},
        {kRightArrowCharCode, 0, true, true, trees, true, {"GoDown"}},
        {kUpArrowCharCode, 0, true, true, trees, true, {"GoPrevious"}},
        {kDownArrowCharCode, 0, true, true, trees, true, {"GoNext"}},
        {kUpArrowCharCode, 0, true, true, maps, false, {}},
        {'a', 0, true, true, all, false, {}},
        // With Command held every key goes to the menus.
        {kReturnCharCode, cmdKey, true, true, all, false, {}},
        {kDeleteCharCode, cmdKey, true, true, all, false, {}},
        {kBackspaceCharCode, cmdKey, false, true, all, false, {}},
        {kTabCharCode, cmdKey | optionKey, true, true, all, false, {}},
        {kLeftArrowCharCode, cmdKey, true, true, all, false, {}},
        {kEnterCharCode, cmdKey, true, true, all, false, {}},
    };
    for (const Case& c : cases) {
        // Both the editable switch and the selection are set anew for every row, so rows can be
        // added or moved without affecting one another.
        larch.editable = c.editable;
        if (c.selected)
            first->Select();
        else
            larch.Selection()->ClearSelection();
        for (Kind kind : c.kinds) {
            const auto [handled, calls] = Press(kind, c.key, c.modifiers);
            // All rows fail at the same two lines below, so the trace is what tells which view and
            // key were at fault. It lasts until the end of this pass of the loop.
            SCOPED_TRACE(std::string(Name(kind)) + ", key " + std::to_string(c.key) +
                         ", modifiers " + std::to_string(c.modifiers));
            EXPECT_EQ(handled, c.handled);
            EXPECT_EQ(calls, c.calls);
        }
    }
}

TEST_F(KeyPolicies, EnterInAChartFollowsTheViewsSeparatorRule) {
    // With the rule off, as in the table, the chart's Enter gives "Rename first"; switched on, the
    // same key gives the call that the outline makes regardless.
    view->separators = true;
    first->Select();
    EXPECT_EQ(Press(Kind::kChart, kEnterCharCode).second,
              (Calls{"DoInscribe first", "Rename allowing separators first"}));
}

TEST_F(KeyPolicies, ReturnOnTheViewedNoteMakesAChildOfIt) {
    // A child of the viewed note, by command or directly.
    view->SetParent(first);
    // The selected note is now the viewed one as well, and a sibling of it would fall outside the
    // view. So the map sends 1046 where the table has 1045, and the application map makes a child
    // where the table has a sibling.
    first->Select();
    EXPECT_EQ(Press(Kind::kMap, kReturnCharCode).second, (Calls{"command 1046 first"}));
    EXPECT_EQ(Press(Kind::kLarchMap, kReturnCharCode).second, (Calls{"CreateChildFor first"}));
    // Nothing selected in a childless viewed note: a child of it.
    larch.Selection()->ClearSelection();
    // In the table the viewed note has children and the new note becomes a sibling of the last.
    // Here first has none, so a child is made instead.
    EXPECT_EQ(Press(Kind::kLarchMap, kReturnCharCode).second, (Calls{"CreateChildFor first"}));
    // The map needs no such distinction: with nothing selected it sends 1046 to the viewed note,
    // with or without children.
    EXPECT_EQ(Press(Kind::kMap, kReturnCharCode).second, (Calls{"command 1046 first"}));
}

} // namespace
