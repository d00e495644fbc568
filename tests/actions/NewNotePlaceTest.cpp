// Where a note made in a container stands on the map, whichever command makes it: inside the
// part of the container's frame that shows its children, clear of the children there.

#include "actions/NodeCreateAction.h"
#include "actions/NodePasteAction.h"
#include "map/render/LarchMapLayoutPolicy.h"
#include "model/HTPath.h"
#include "model/MapInterior.h"
#include "model/NodeVector.h"
#include "support/SheetFixture.h"
#include "toolbox/sys/Memory.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>

namespace {

constexpr PaneIDT kName = 3;

struct Place {
    double x, y, w, h;
};

struct NewNotePlaceTest : SheetTest {
    Node* inbox = nullptr;
    Node* userA = nullptr;
    Node* userB = nullptr;

    void SetUp() override {
        SheetTest::SetUp();
        // An inbox as a fresh document has one, with two notes the user put in its frame.
        inbox = Make("Inbox", nullptr, 0, 0, 6, 4);
        userA = Make("A", inbox, -4, 0, 2, 1);
        userB = Make("B", inbox, -1.5, 0, 2, 1);
    }

    static Place PlaceOf(const Node* n) {
        Place p{0, 0, n->GetDouble("Width"), n->GetDouble("Height")};
        n->GetPosition(p.x, p.y);
        return p;
    }
    // The frame as the map draws it: the container's size at its interior scale around its
    // scroll point, less the title band across at least its top quarter.
    static bool InsideFrame(const Node* container, const Place& p) {
        const double k = LarchMapLayoutPolicy(3).InteriorScale(container);
        const double w = container->GetWidth() * k, h = container->GetHeight() * k;
        const double sx = container->GetDouble("MapScrollX");
        const double sy = container->GetDouble("MapScrollY");
        return p.x >= sx - w / 2 && p.x + p.w <= sx + w / 2 && p.y >= sy - h / 2 + h / 4 &&
               p.y + p.h <= sy + h / 2;
    }
    static const Node* Covered(const Node* n) {
        const Place p = PlaceOf(n);
        for (const Node* c = n->Father()->Son(); c; c = c->Brother()) {
            const Place q = PlaceOf(c);
            if (c != n && q.x < p.x + p.w && p.x < q.x + q.w && q.y < p.y + p.h && p.y < q.y + q.h)
                return c;
        }
        return nullptr;
    }
    static std::string Describe(const Place& p) {
        std::ostringstream out;
        out << "(" << p.x << ", " << p.y << ") " << p.w << " by " << p.h;
        return out.str();
    }
};

} // namespace

TEST_F(NewNotePlaceTest, EveryCommandThatMakesANotePutsItInsideTheFrameClearOfTheOthers) {
    const Place a = PlaceOf(userA), b = PlaceOf(userB);
    int count = 0;
    const struct {
        const char* label;
        std::function<Node*(NewNotePlaceTest&)> make;
    } cases[] = {
        {"Return in the note pane's typing field",
         [&](NewNotePlaceTest& t) {
             return HTPath("typed " + std::to_string(++count), false).Create(t.inbox);
         }},
        {"Return on an outline row, after the last note",
         [](NewNotePlaceTest& t) {
             auto* create = new NodeCreateAction("", t.inbox, t.inbox->YoungestSon(), nullptr);
             t.inbox->PostAction(create);
             return create->Created();
         }},
        {"the New Note command",
         [&](NewNotePlaceTest& t) {
             const std::string name = "new " + std::to_string(++count);
             Queue(Answer().Type(kName, name).Press(msg_OK));
             t.larch->CreateAt(0, t.inbox, nullptr, false, false);
             return t.inbox->YoungestSon()->Name() == name ? t.inbox->YoungestSon() : nullptr;
         }},
        {"pasted text",
         [](NewNotePlaceTest& t) {
             StHandleBlock text(NewHandleFrom("Pasted words."));
             auto* paste =
                 new NodePasteAction(text.Get(), nullptr, t.inbox, t.inbox->YoungestSon());
             t.inbox->PostAction(paste);
             return paste->Pasted().empty() ? nullptr : paste->Pasted()[0];
         }},
        {"a word of a note's text made a note",
         [](NewNotePlaceTest& t) {
             Node* source = t.inbox->YoungestSon();
             source->SetText("Visit Lisbon");
             t.larch->MakeNote(source, 6, 6, nullptr);
             return source->Brother();
         }},
        {"a note dropped on the container's outline row",
         [](NewNotePlaceTest& t) {
             Node* dropped = t.Make("Dropped", nullptr, 40, 40, 3, 1);
             dropped->MoveTo(t.inbox, t.inbox->YoungestSon(), false, false, NodeVector({dropped}));
             return dropped;
         }},
        {"a copy dropped on the container's outline row",
         [](NewNotePlaceTest& t) {
             Node* source = t.Make("Source", nullptr, 40, 40, 3, 1);
             source->MoveTo(t.inbox, t.inbox->YoungestSon(), true, false, NodeVector({source}));
             return t.inbox->YoungestSon();
         }},
        {"a note moved in from the top level",
         [](NewNotePlaceTest& t) {
             Node* moved = t.Make("Moved", nullptr, 40, 40, 3, 1);
             moved->DoMoveTo(t.inbox, t.inbox->YoungestSon());
             return moved;
         }},
    };
    for (const auto& c : cases) {
        // Four notes fill the room the two of the user leave; each is made after the last.
        for (int i = 0; i < 4; ++i) {
            Node* made = c.make(*this);
            ASSERT_NE(made, nullptr) << c.label;
            ASSERT_EQ(made->Father(), inbox) << c.label;
            EXPECT_TRUE(InsideFrame(inbox, PlaceOf(made)))
                << c.label << " " << i << ": " << Describe(PlaceOf(made));
            EXPECT_EQ(Covered(made), nullptr) << c.label << " " << i;
        }
        EXPECT_EQ(Describe(PlaceOf(userA)), Describe(a)) << c.label;
        EXPECT_EQ(Describe(PlaceOf(userB)), Describe(b)) << c.label;
        while (inbox->YoungestSon() != userB)
            delete inbox->YoungestSon();
    }
}

TEST_F(NewNotePlaceTest, APlaceTheFrameShowsStandsAndTheTopLevelHasNoFrame) {
    // The top level's row goes on right of its last note, wherever that is.
    Make("Far", nullptr, 15, 10, 2, 1);
    Node* after = HTPath("After", false).Create(root);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(Describe(PlaceOf(after)), Describe({17.5, 10, 3, 1}));

    // Room right of the last note: the row goes on there, as it always did.
    Node* wide = Make("Wide", nullptr, 0, 40, 40, 20);
    Make("Last", wide, 2, 3, 2, 1);
    Node* next = HTPath("Next", false).Create(wide);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Describe(PlaceOf(next)), Describe({4.5, 3, 3, 1}));
}

TEST_F(NewNotePlaceTest, AFullFrameStillShowsTheNewNote) {
    // Filled: the new note overlaps others, but inside the frame rather than cut off by it.
    for (int i = 0; i < 12; ++i) {
        Node* made = HTPath("n" + std::to_string(i), false).Create(inbox);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(InsideFrame(inbox, PlaceOf(made))) << i << ": " << Describe(PlaceOf(made));
    }
    // One larger than the frame, which no place shows whole, keeps the row's place.
    Node* big = Make("Big", nullptr, 80, 80, 30, 30);
    big->DoMoveTo(inbox, inbox->YoungestSon());
    EXPECT_FALSE(InsideFrame(inbox, PlaceOf(big)));
    EXPECT_EQ(Covered(big), nullptr) << Describe(PlaceOf(big));
}

TEST_F(NewNotePlaceTest, NotesDroppedTogetherOnTheRowLandInsideAndApart) {
    for (const bool copies : {false, true}) {
        NodeVector dragged({Make("One", nullptr, 40, 40, 2, 1),
                            Make("Two", nullptr, 42.5, 40, 2, 1),
                            Make("Three", nullptr, 45, 40, 2, 1)});
        dragged[0]->MoveTo(inbox, userB, copies, false, dragged);
        int arrived = 0;
        for (Node* n = userB->Brother(); n; n = n->Brother(), ++arrived) {
            EXPECT_TRUE(InsideFrame(inbox, PlaceOf(n))) << n->Name() << " " << Describe(PlaceOf(n));
            EXPECT_EQ(Covered(n), nullptr) << n->Name();
        }
        EXPECT_EQ(arrived, 3) << copies;
        while (inbox->YoungestSon() != userB)
            delete inbox->YoungestSon();
    }
}

TEST_F(NewNotePlaceTest, PastedNotesKeepTheirPlacesThroughUndoAndRedo) {
    StHandleBlock text(NewHandleFrom("Pasted words."));
    auto* paste = new NodePasteAction(text.Get(), nullptr, inbox, userB);
    inbox->PostAction(paste);
    ASSERT_EQ(paste->Pasted().size(), 1);
    Node* pasted = paste->Pasted()[0];
    const std::string placed = Describe(PlaceOf(pasted));
    EXPECT_TRUE(InsideFrame(inbox, PlaceOf(pasted))) << placed;
    Undo();
    EXPECT_TRUE(pasted->IsHidden());
    Redo();
    EXPECT_EQ(Describe(PlaceOf(pasted)), placed);
}

TEST(MapInterior, AFrameOfNoFiniteAreaLeavesThePlaceAlone) {
    Larch larch(nullptr);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* attribute;
        double value;
    } cases[] = {{"Width", nan}, {"Width", inf}, {"Height", -5}, {"MapScrollX", inf}, {"Width", 0}};
    for (const auto& c : cases) {
        CNode* container = CNode::Create("C", larch.Root(), nullptr, 0, 0, true);
        container->SetDouble(c.attribute, c.value);
        const MapInterior frame(container);
        EXPECT_FALSE(frame.IsBounded()) << c.attribute << " " << c.value;
        double x = 1e6, y = -1e6;
        frame.Fit(nullptr, 3, 1, x, y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(1e6, -1e6)) << c.attribute;
        delete container;
    }
    EXPECT_FALSE(MapInterior(larch.Root()).IsBounded());
    EXPECT_FALSE(MapInterior(nullptr).IsBounded());
}

TEST_F(NewNotePlaceTest, AChildAtNoFinitePlaceIsPassedOver) {
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        Node* lost = Make("Lost", inbox, 0, 0, 2, 1);
        lost->SetDouble("Xpos", bad);
        lost->SetDouble("Width", bad);
        for (int i = 0; i < 2; ++i) {
            Node* made = HTPath("m" + std::to_string(i), false).Create(inbox);
            ASSERT_NE(made, nullptr);
            EXPECT_TRUE(InsideFrame(inbox, PlaceOf(made)))
                << bad << ": " << Describe(PlaceOf(made));
        }
        while (inbox->YoungestSon() != userB)
            delete inbox->YoungestSon();
    }
}
