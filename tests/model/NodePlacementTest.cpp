/*
 * Checks where notes go on the map: snapping to the grid, reading order, places near siblings,
 * avoiding collisions, and lying on adornments. Positions are top left corners in map units, with
 * y growing downwards. The search for one note at a time, AvoidCollision, also serves as the
 * yardstick for FrontPlacement, which places a whole run in one walk and has to be told of each
 * note once it has its size.
 */
#include "model/Adornment.h"
#include "model/CollisionSweep.h"
#include "model/NodeVector.h"
#include "support/ModelFixture.h"
#include "toolbox/framework/LException.h"

#include <array>
#include <limits>
#include <tuple>

namespace {

struct Placement : ModelTest {};

TEST(NodeGrid, SnapsToHalfUnitsRoundingHalvesAwayFromZero) {
    // 3.25 lies exactly between 3.0 and 3.5 and goes up to 3.5, while -3.25 goes down to -3.5.
    // Plain rounding up would give -3.0 there.
    const struct {
        double in, out;
    } cases[] = {{3.3, 3.5}, {3.25, 3.5}, {-3.25, -3.5}, {7.7, 7.5}, {0.2, 0.0}, {-0.3, -0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Node::Grid(c.in), c.out) << c.in;
}

TEST_F(Placement, ReadsNotesInRowsThenColumnsThenByIdentity) {
    Node* n = Make("n", root, 5, 2);
    // The result is 1 when the note comes before the point, 0 at the same place and -1 after it.
    // The row decides first: (1, 3) comes after (5, 2) although it lies further left.
    const struct {
        double x, y;
        int order;
    } cases[] = {{1, 3, 1}, {6, 2, 1}, {5, 2, 0}, {4, 2, -1}, {9, 1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(n->ComparePosition(c.x, c.y), c.order) << c.x << "," << c.y;
    Node* twin = Make("twin", root, 5, 2);
    // Both notes share one place, so identity has to break the tie. Exactly one of the two may
    // come first, or sorting by this order would be inconsistent.
    EXPECT_NE(n->IsBefore(twin), twin->IsBefore(n));
    EXPECT_FALSE(n->IsBefore(static_cast<const Node*>(n)));
    EXPECT_THROW(n->IsBefore(static_cast<const Node*>(nullptr)), LException);
}

TEST_F(Placement, FindsWhereADroppedNoteBelongs) {
    Node* empty = Make("empty", root);
    EXPECT_EQ(empty->PreceedsInMap(nullptr, 1, 1), nullptr);
    Node* parent = Make("parent", root);
    Node* a = Make("a", parent, 0, 0);
    Node* moving = Make("moving", parent, 2, 0);
    Node* c = Make("c", parent, 4, 5);
    EXPECT_EQ(parent->PreceedsInMap(moving, -1, -1), nullptr);
    EXPECT_EQ(parent->PreceedsInMap(moving, 3, 1), a); // the moving note answers its elder
    EXPECT_EQ(parent->PreceedsInMap(moving, 9, 9), c);
    // With no moving note to leave out, the note at (2, 0) is itself the last one before the
    // point.
    EXPECT_EQ(parent->PreceedsInMap(nullptr, 2.2, 0), moving);
}

TEST_F(Placement, MeasuresTheChildrensTopLeftCorners) {
    Node* parent = Make("parent", root);
    double l, t, r, b;
    parent->GetMapBounds(l, t, r, b);
    EXPECT_EQ(std::vector<double>({l, t, r, b}), std::vector<double>({0, 0, 0, 0}));
    Make("one", parent, 4, 6);
    parent->GetMapBounds(l, t, r, b);
    // Only corners count, so a single child gives a box of no width or height whatever its own
    // size.
    EXPECT_EQ(std::vector<double>({l, t, r, b}), std::vector<double>({4, 6, 4, 6}));
}

TEST_F(Placement, FindsAPlaceBetweenSiblings) {
    Node* parent = Make("parent", root);
    Node* first = Make("first", parent, 1, 1);
    Node* far = Make("far", parent, 10, 4);
    Node* self = Make("self", parent, 0, 0);
    double x, y;
    // Without neighbours the answer is the origin, even though a child already lies there.
    self->FindAPlaceNear(nullptr, nullptr, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0.0, 0.0));
    self->FindAPlaceNear(first, nullptr, x, y);
    // The place is 2.5 units right of the elder, or 2.5 left of the younger when only that is
    // given: 10 - 2.5 = 7.5. Between two notes it is the midpoint, (1 + 10) / 2 = 5.5 and (1 + 4)
    // / 2 = 2.5.
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(3.5, 1.0));
    self->FindAPlaceNear(nullptr, far, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(7.5, 4.0));
    self->FindAPlaceNear(first, far, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(5.5, 2.5));
    self->FindAPlaceNear(far, first, x, y);
    // The elder lies right of the younger here, so there is no gap between them and the place goes
    // right of the elder: 10 + 2.5.
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(12.5, 4.0));
    // At the row limit, 20 units right of the leftmost child, the place wraps below.
    Node* edge = Make("edge", parent, 19, 2);
    // 19 + 2.5 = 21.5 is past the limit, so x returns to the leftmost child's 0 and y goes to 5.5,
    // below the lowest child's 4.
    self->FindAPlaceNear(edge, nullptr, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0.0, 5.5));
}

TEST_F(Placement, ChoosesAFreePlaceToTheRight) {
    Node* parent = Make("parent", root);
    Node* n = Make("n", parent, 2, 2);
    double x, y;
    n->ChoosePositionNear(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(4.5, 2.0));
    Make("taken", parent, 4.5, 2);
    Make("taken too", parent, 5, 2.5);
    n->ChoosePositionNear(x, y);
    // The first choice, 2.5 units to the right, is taken. The search then steps diagonally by half
    // a unit: (4.5, 2), (5, 2.5), (5.5, 3).
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(5.5, 3.0));
}

TEST_F(Placement, AvoidsCollidingWithSiblings) {
    // The moving note is 2 by 1. A hit moves it half a unit past the child's right edge: a child
    // from 1 to 3 gives 3.5, and that hits the child from 3 to 5, which gives 5.5. In the last
    // case 1 + 120 + 0.5 is too far, so x goes back to 1 and y to the child's bottom, 1 + 3 = 4.
    const struct {
        const char* what;
        std::vector<std::array<double, 4>> children; // x, y, width, height
        double x, y, wantX, wantY;
    } cases[] = {
        {"empty container", {}, 1, 1, 1, 1},
        {"no overlap", {{10, 10, 2, 1}}, 1, 1, 1, 1},
        {"touching the right edge is free", {{-1, 1, 2, 1}}, 1, 1, 1, 1},
        {"moves past an overlapping child", {{1, 1, 2, 1}}, 1, 1, 3.5, 1},
        {"and past the next one it then meets", {{1, 1, 2, 1}, {3, 1, 2, 1}}, 1, 1, 5.5, 1},
        {"a child without width", {{1, 1, 0, 1}}, 0.5, 1, 1.5, 1},
        {"gives up after 100 units and goes below", {{1, 1, 120, 3}}, 1, 1, 1, 4},
    };
    for (const auto& c : cases) {
        Node* box = Make("box", root);
        for (const auto& k : c.children)
            Make("child", box, k[0], k[1], k[2], k[3]);
        // It lives under the root, not in the box, so it is not among the children it has to
        // avoid.
        Node* self = Make("self", root, 0, 0, 2, 1);
        double x = c.x, y = c.y;
        self->AvoidCollision(box, x, y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.wantX, c.wantY)) << c.what;
    }
}

// Notes made one after another at the front of a container, placed by one walk for them all,
// land where one collision walk of the children per note puts them: along the first row past
// the children there, then below everything once the row is full.
TEST_F(Placement, ARunOfNotesAtTheFrontGoesWhereOneWalkPerNoteWould) {
    // The searching note is 3 by 3, so the first row spans y 0 to 3. The children at x 12, 30 and
    // 95 reach into it; those at y 4 and 10 do not.
    const std::array<double, 4> kept[] = {
        {0, 10, 5, 5}, {30, 2.5, 2, 1}, {50, 4, 3, 3}, {95, 0, 6, 2}, {12, -0.5, 1, 1}};
    // Builds the same container twice, so that the two methods start alike and do not see each
    // other's notes.
    auto build = [&](Node*& box) {
        box = Make("box", root);
        for (const auto& k : kept)
            Make("kept", box, k[0], k[1], k[2], k[3]);
    };
    Node* self = Make("self", root, 0, 0, 3, 3);
    Node *batch = nullptr, *single = nullptr;
    build(batch);
    build(single);
    FrontPlacement placement(self, batch, 0, 0);
    Node *batchAfter = nullptr, *singleAfter = nullptr;
    int row = 0, below = 0;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        // Widths run from 2 to 5 and heights from 1 to 3, so the notes placed differ in size from
        // the one used for searching.
        const double w = 2 + i % 4, h = 1 + i % 3;
        double bx, by, sx = 0, sy = 0;
        placement.Next(bx, by);
        self->AvoidCollision(single, sx, sy);
        EXPECT_EQ(bx, sx);
        EXPECT_EQ(by, sy);
        // Counts notes that found room along the first row and notes that went below the children.
        // The checks after the loop make sure both stages really occurred.
        row += by == 0 && bx > 0;
        below += by > 10;
        for (auto [box, after, x, y] :
             {std::tuple{batch, &batchAfter, bx, by}, std::tuple{single, &singleAfter, sx, sy}}) {
            Node* n = Node::Create("new", box, *after, x, y);
            if (!*after) {
                ASSERT_EQ(box->Son(), n);
            }
            n->SetDouble("Width", w);
            n->SetDouble("Height", h);
            *after = n;
        }
        // Reported only after Width and Height are set, because the next place depends on how much
        // room this note takes.
        placement.Placed(batchAfter);
    }
    EXPECT_GT(row, 10);
    EXPECT_GT(below, 10);
}

TEST_F(Placement, ANoteLiesOnlyOnAnAdornmentOfItsOwnContainer) {
    // Hides the model's class of the same name inside this test. The constructor marks the father,
    // so that the container knows it has adornments to look through.
    struct Adornment : Node {
        Adornment(const char* name, Node* parent, Node* after, double x, double y)
            : Node(name, parent, after, x, y) {
            MarkFatherAsHoldingAdornments();
        }
        bool IsAdornment() const override { return true; }
    };
    Node* box = Make("box", root);
    auto* board = new Adornment("board", box, nullptr, 0, 0);
    board->SetDouble("Width", 10);
    board->SetDouble("Height", 10);
    Node* on = Make("on", box, 2, 2);
    Node* elsewhere = Make("elsewhere", root, 2, 2);
    EXPECT_TRUE(on->OnAdornment(board));
    // The coordinates match, but the father is the root and not the box.
    EXPECT_FALSE(elsewhere->OnAdornment(board));
    EXPECT_FALSE(board->OnAdornment(board));
    EXPECT_EQ(on->OnAdornments().size(), 1);
    EXPECT_EQ(on->Children().size(), 0);
    EXPECT_EQ(box->Adornments().size(), 1);
}

TEST_F(Placement, ANoteFarOutOrAtNoPlaceLiesOnlyOnAnAdornmentThatCoversIt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Node* box = Make("box", root);
    Node* board = Adornment::Create(box, nullptr, 400, -700, true);
    board->SetDouble("Width", 100);
    board->SetDouble("Height", 100);
    // 420 is 42000 hundredths, more than a signed 16-bit number holds; less 65536 that is -23536,
    // or -235.36. The second case sits at that wrapped place and must not count as on the board. A
    // coordinate or height that is not a number never matches.
    const struct {
        double x, y, h;
        bool on;
    } cases[] = {
        {420, -650, 1, true},   // beyond what 16-bit hundredths hold, inside the board
        {-235.36, 0, 1, false}, // where the board's hundredths would wrap round to
        {1000, -650, 1, false}, {nan, -650, 1, false},
        {420, nan, 1, false},   {420, -650, nan, false},
    };
    for (const auto& c : cases) {
        Node* note = Make("note", box, c.x, c.y);
        note->SetDouble("Xpos", c.x);
        note->SetDouble("Ypos", c.y);
        note->SetDouble("Height", c.h);
        EXPECT_EQ(note->OnAdornment(board), c.on) << c.x << ", " << c.y << " " << c.h;
        // Deleting the note also takes it out of the box, so each case starts with the board
        // alone.
        delete note;
    }
}

} // namespace
