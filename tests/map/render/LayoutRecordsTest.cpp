/*
 * Covers the life of the records in a layout map and the way a MapItem settles on what was
 * clicked. The first tests create, mark, renew, offset and remove records, checking both which
 * ones survive and whether a survivor keeps its address and its fields. The later ones set up a
 * pane with a scripted drawing policy, so that the part under a point is dictated by the test, and
 * then examine the note, record and part the item ends up with.
 */
#include "map/render/LayoutPolicy.h"
#include "map/render/MapItem.h"
#include "map/render/RenderFixture.h"
#include "model/NodeVector.h"

#include <vector>

namespace {

// The base geometry: enough to hit-test records a test has placed itself.
struct PlacedPolicy : LayoutPolicy {
    void Layout(double, const Node*, LayoutMap&, const Rect&) override {}
};

} // namespace

using LayoutRecords = RenderTest;

TEST_F(LayoutRecords, RecordsStayWhilePassesUseThemAndGoWhenNot) {
    CNode* kept = Make("kept");
    CNode* dropped = Make("dropped");
    LayoutInfo* record = map.CreateFor(kept);
    record->expanded = 0;
    map.CreateFor(dropped);
    // Asking again for a note that has a record returns that record and does not reset it.
    EXPECT_EQ(map.CreateFor(kept), record);

    // The sweep works in three steps: mark all records unused, let a pass set used on those it
    // needs, then delete the rest. A record not marked again before the cleanup is lost, along
    // with its expansion.
    map.MarkAllNodesUnused();
    map.Get(kept)->used = 1;
    map.CleanupUnusedEntries();

    EXPECT_EQ(map.Get(kept), record);
    EXPECT_EQ(record->expanded, 0);
    EXPECT_EQ(map.Get(dropped), nullptr);
    EXPECT_EQ(map.size(), 1);
}

TEST_F(LayoutRecords, RenewingKeepsTheGivenNotesRecordsAsNewAndDropsTheRest) {
    CNode* notes[5] = {Make("a"), Make("b"), Make("c"), Make("d"), Make("e")};
    LayoutInfo* kept = map.CreateFor(notes[1]);
    kept->expanded = 0;
    kept->chartX = 9;
    // This note is in neither list below, so its record has to go in the first round.
    map.CreateFor(notes[3]);
    // Given in either order, a note twice, and one with no record yet.
    for (const std::vector<const Node*>& given :
         {std::vector<const Node*>{notes[4], notes[1], notes[0], notes[1]},
          std::vector<const Node*>{notes[0], notes[1], notes[4]}}) {
        // Starting from null shows any index for which the callback was not run.
        std::vector<LayoutInfo*> records(given.size(), nullptr);
        // The callback receives the position in the given list. A note listed twice is called for
        // at both positions with the same record: in the first list, 1 and 3 both get b's.
        map.Renew(given, [&](std::size_t i, LayoutInfo& info) {
            info.titleHeight = 5;
            records[i] = &info;
        });
        for (std::size_t i = 0; i < given.size(); ++i) {
            ASSERT_NE(records[i], nullptr);
            EXPECT_EQ(records[i], map.Get(given[i]));
            EXPECT_EQ(records[i]->node, given[i]);
        }
        // The address holds through both rounds, so the record is reset where it stands and not
        // reallocated.
        EXPECT_EQ(map.Get(notes[1]), kept);
        // As new, then as the caller made it.
        EXPECT_EQ(kept->expanded, 1);
        EXPECT_DOUBLE_EQ(kept->chartX, 0);
        // The callback's value survives, which means the reset to new comes before the callback
        // runs.
        EXPECT_EQ(kept->titleHeight, 5);
        EXPECT_EQ(map.Get(notes[2]), nullptr);
        EXPECT_EQ(map.Get(notes[3]), nullptr);
        // The first list has four entries but three distinct notes, and the duplicate must not add
        // a record.
        EXPECT_EQ(map.size(), 3);
    }
}

TEST_F(LayoutRecords, DeletedNotesLoseTheirRecordsEvenWhenUsed) {
    CNode* stays = Make("stays");
    CNode* goes = Make("goes");
    map.CreateFor(stays)->used = 1;
    map.CreateFor(goes)->used = 1;
    Delete(goes);
    // The cleanup goes by what the document still holds, so the note must have left it first.
    ASSERT_FALSE(larch.HasNode(goes));

    map.CleanupDeletedNodes(&larch);

    EXPECT_NE(map.Get(stays), nullptr);
    // The used mark does not protect a record here, unlike in CleanupUnusedEntries.
    EXPECT_EQ(map.Get(goes), nullptr);
    EXPECT_EQ(map.size(), 1);
}

TEST_F(LayoutRecords, OffsetMovesRectanglesNotTitlesAndResetForgetsTitlesOnly) {
    LayoutInfo* info = Place(Make("a"), 10, 20, 30, 40);
    info->titleRect = SRect(11, 21, 29, 25);
    info->titleHeight = 9;
    info->expanded = 0;

    map.Offset(0, 0);
    EXPECT_EQ(info->rect, SRect(10, 20, 30, 40));
    map.Offset(5, -7);
    EXPECT_EQ(info->rect, SRect(15, 13, 35, 33));
    // The title rectangle keeps its old coordinates after an offset, so after a move it no longer
    // matches the record's rectangle until it is set again.
    EXPECT_EQ(info->titleRect, SRect(11, 21, 29, 25));

    // Clears only what was measured for the title; position, visibility and expansion stay.
    map.Reset();
    EXPECT_EQ(info->titleRect, SRect());
    EXPECT_EQ(info->titleHeight, 0);
    EXPECT_EQ(info->rect, SRect(15, 13, 35, 33));
    EXPECT_EQ(info->visible, 1);
    EXPECT_EQ(info->expanded, 0);
}

TEST_F(LayoutRecords, OffsetHoldsEdgesAtTheSixteenBitRange) {
    LayoutInfo* info = Place(Make("far"), 32000, -32000, 32700, -31000);
    map.Offset(1000, -1000);
    // Each edge is clamped by itself: 33000 and 33700 both become 32767, and -33000 becomes
    // -32768, while -32000 still fits. The width may thus shrink to nothing, but an edge cannot
    // wrap round to the opposite sign.
    EXPECT_EQ(info->rect, SRect(32767, -32768, 32767, -32000));
}

TEST_F(LayoutRecords, RemoveAndLookupsOfAbsentNotesDoNothing) {
    CNode* a = Make("a");
    EXPECT_EQ(map.Get(a), nullptr);
    map.Remove(a);
    // Set replaces the record without deleting it: the caller keeps the old one.
    std::unique_ptr<LayoutInfo> old(map.CreateFor(a));
    map.Set(a, nullptr);
    // Runs after a null was set for the note, so the cleanup has to cope with that and still leave
    // the map empty.
    map.Cleanup();
    EXPECT_TRUE(map.empty());
}

// A default record has a null node, so each query has to check for it before asking the note
// anything.
TEST_F(LayoutRecords, RecordQueriesAnswerFalseWithoutANote) {
    const LayoutInfo none;
    EXPECT_FALSE(none.IsAdornment());
    EXPECT_FALSE(none.IsContainer());
    EXPECT_FALSE(none.IsSelected());
    EXPECT_FALSE(none.IsSeparator());
}

// Which item a click resolves to: nothing, a note, a selected note's handle within reach,
// or a container's title over its miniatures.
struct ConflictCase {
    const char* name;
    int x, y;
    bool selectNote;
    int handlePart; // what the drawing policy answers for the selected note's handles
    const char* expectedNote;
    // Written as numbers: 1 equals kTitlePart, 2 equals kBodyPart, and 3 is the part an emptied
    // item has.
    int expectedPart;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const ConflictCase& c, std::ostream* out) { *out << c.name; }

class ResolveConflicts : public RenderTest, public ::testing::WithParamInterface<ConflictCase> {};

TEST_P(ResolveConflicts, PicksTheItemTheUserMeant) {
    const ConflictCase& c = GetParam();
    CNode* container = Make("container");
    CNode* mini = Make("mini", container);
    CNode* note = Make("note");
    // The container's title has not been measured yet, so only the drawing policy knows
    // that its top band is the title.
    Place(container, 100, 100, 300, 200);
    Place(mini, 110, 105, 150, 130, true);
    Place(note, 400, 100, 460, 130);
    if (c.selectNote)
        note->Select();

    PlacedPolicy layout;
    ScriptedDrawing drawing;
    // The order of the checks matters. A null record must be caught before it is read, and the
    // note's handles are tried only for points outside its rectangle, as at x = 470, ten pixels
    // past the right edge at 460.
    drawing.part = [&](const LayoutInfo* info, const SPoint& p) {
        if (!info)
            return drawing.background;
        if (info->node == note && !info->rect.PtInRect(p))
            return c.handlePart;
        // At (120, 110) this band and the miniature overlap and the title must win; at (120, 125)
        // the point is below the band and the miniature keeps the click.
        if (info->node == container && p.y < 120)
            return DrawingPolicy::kTitlePart;
        return DrawingPolicy::kBodyPart;
    };
    RecordingPane pane;
    pane.layout = &layout;
    pane.drawing = &drawing;

    MapItem item(At(c.x, c.y), &pane, map, true);
    // The 14 is the reach within which a selected note's handles are considered.
    item.ResolveConflicts(At(c.x, c.y), 14, map);

    EXPECT_EQ(item.node ? item.node->Name() : std::string("none"), c.expectedNote);
    EXPECT_EQ(item.part, c.expectedPart);
    // An item that resolves to nothing must not keep the record of a note it tried on the way.
    if (std::string(c.expectedNote) == "none") {
        EXPECT_EQ(item.info, nullptr);
    }
}

// Near a selected note, parts 8 and 104 are accepted as handles. Part 2 is the body, which does
// not count from outside the rectangle, so the item falls back to nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveConflicts,
    ::testing::Values(ConflictCase{"NothingNear", 20, 20, false, 8, "none", 3},
                      ConflictCase{"MiniatureBody", 120, 125, false, 8, "mini", 2},
                      ConflictCase{"ContainerTitleOverMiniature", 120, 110, false, 8, "container",
                                   1},
                      ConflictCase{"HandleOfSelectedNote", 470, 115, true, 8, "note", 8},
                      ConflictCase{"ResizeHandleOfSelectedNote", 470, 115, true, 104, "note", 104},
                      ConflictCase{"UnselectedNoteHasNoHandles", 470, 115, false, 8, "none", 3},
                      ConflictCase{"NearButNotOnAHandle", 470, 115, true, 2, "none", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutRecords, EmptyItemKeepsItsNoteButDropsTheRecord) {
    ScriptedDrawing drawing;
    RecordingPane pane;
    pane.drawing = &drawing;
    MapItem item(At(0, 0), &pane, map, true);
    item.node = root;
    // Set to something other than 3, so that the change made by Empty can be seen.
    item.part = 1;
    item.Empty();
    EXPECT_EQ(item.node, root);
    EXPECT_EQ(item.info, nullptr);
    EXPECT_EQ(item.part, 3);
}

TEST_F(LayoutRecords, ClicksOnAnAdornmentsSurfaceCountAsInTheAdornment) {
    Adornment* a = Adorn(root, 0, 0, 4, 4);
    LayoutInfo* info = Place(a, 0, 0, 100, 100);
    ScriptedDrawing drawing;
    RecordingPane pane;
    pane.drawing = &drawing;
    MapItem item(At(5, 5), &pane, map, true);
    item.info = info;
    // The comma expression sets the part before it asks, so each value is tried on the same item.
    for (int part : {3, 1, 2})
        EXPECT_TRUE((item.part = part, item.InAdornment())) << part;
    // The record is still the adornment's; the part alone turns the answer to false.
    item.part = 12;
    EXPECT_FALSE(item.InAdornment());
}
