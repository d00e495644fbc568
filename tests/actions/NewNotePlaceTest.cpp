// Where a note made in a container stands on the map, whichever command makes it: inside the
// part of the container's frame that shows its children, clear of the children there.

#include "actions/NodeCreateAction.h"
#include "actions/NodePasteAction.h"
#include "document/LarchWriter.h"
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

namespace {

// A container whose frame the notes of a batch fill, over children that share left edges, a
// hidden one in the row's way and an adornment, which is no obstacle.
struct BatchPlaceTest : NewNotePlaceTest {
    Node* box = nullptr;
    Node* elder = nullptr;

    void SetUp() override {
        NewNotePlaceTest::SetUp();
        box = Make("Box", nullptr, 0, 0, 16, 12);
        Make("Tie low", box, -6, 3, 4, 1);
        Make("Tie high", box, -6, 0, 2, 1);
        Make("Hidden", box, 1, 0, 3, 1)->DoHide(true);
        Adornment::Create(box, box->YoungestSon(), 4, 3, true);
        elder = Make("Last", box, -2, 0, 2, 1);
    }

    // Sources at the top level: sizes that differ and that repeat, so left edges tie.
    NodeVector Sources(int count) {
        NodeVector notes;
        for (int i = 0; i < count; ++i)
            notes.Add(Make(("s" + std::to_string(i)).c_str(), nullptr, 40 + 3 * (i % 4),
                           40 + 2 * (i / 4), 2 + (i % 3) * 0.5, 1 + (i % 2)));
        return notes;
    }
    // Where a frame made afresh puts one note, with the places taken before it.
    Place FitAfresh(const Node* self, Place p, const std::vector<Place>& taken) const {
        MapInterior frame(box);
        for (const Place& t : taken)
            frame.Take(t.x, t.y, t.w, t.h);
        frame.Fit(self, p.w, p.h, p.x, p.y);
        return p;
    }
    // Whether the frame puts notes of two sizes, from every place around its frame, where a
    // frame made afresh would.
    void AnswersAsAFreshOne(const MapInterior& kept, const Node* self,
                            const std::vector<Place>& taken, const std::string& label) const {
        for (const Place size : {Place{0, 0, 2, 1}, Place{0, 0, 3, 2}})
            for (double y = -3; y < 8; y += 1.5)
                for (double x = -12; x < 12; x += 1.25) {
                    double kx = x, ky = y;
                    kept.Fit(self, size.w, size.h, kx, ky);
                    const Place fresh = FitAfresh(self, {x, y, size.w, size.h}, taken);
                    if (std::make_pair(kx, ky) != std::make_pair(fresh.x, fresh.y)) {
                        ADD_FAILURE() << label << ", from (" << x << ", " << y << ") " << size.w
                                      << ": (" << kx << ", " << ky << ") against (" << fresh.x
                                      << ", " << fresh.y << ")";
                        return;
                    }
                }
    }
    std::vector<Place> Arrived() const {
        std::vector<Place> places;
        for (const Node* n = elder->Brother(); n; n = n->Brother())
            places.push_back(PlaceOf(n));
        return places;
    }
    static std::string DescribeAll(const std::vector<Place>& places) {
        std::string all;
        for (const Place& p : places)
            all += Describe(p) + "; ";
        return all;
    }
};

// One note at a time, as each note of a paste is placed: in the row from where the paste
// starts, or where a fresh frame finds room, the notes not yet placed standing where the
// clipping put them.
std::vector<Place> PastedOneAtATime(BatchPlaceTest& t, const NodeVector& sources) {
    double x = 0, y = 0;
    t.box->FindAPlaceNear(t.elder, nullptr, x, y);
    std::vector<Node*> standing;
    for (Node* s : sources) {
        const Place p = BatchPlaceTest::PlaceOf(s);
        standing.push_back(t.Make("standing", t.box, p.x, p.y, p.w, p.h));
    }
    std::vector<Place> places;
    for (Node* n : standing) {
        const Place p = t.FitAfresh(n, {x, y, n->GetWidth(), n->GetHeight()}, {});
        n->SetPosition(p.x, p.y);
        places.push_back(BatchPlaceTest::PlaceOf(n));
        x += n->GetWidth() + 0.5;
    }
    for (Node* n : standing)
        delete n;
    return places;
}

// One note at a time, as notes dropped together arrive: the first clear of the others where
// it was dropped, the rest keeping their places to it, each fitted by a fresh frame with the
// places given before it taken. A note already in the container keeps its shifted place.
std::vector<Place> MovedOneAtATime(BatchPlaceTest& t, const NodeVector& notes) {
    std::vector<Place> places, taken;
    double dx = 0, dy = 0;
    for (int i = 0; i < notes.size(); ++i) {
        Node* n = notes[i];
        Place p = BatchPlaceTest::PlaceOf(n);
        const bool arriving = n->Father() != t.box;
        if (i == 0) {
            if (arriving)
                n->AvoidCollision(t.box, p.x, p.y);
            n->GetPosition(dx, dy);
            dx = p.x - dx;
            dy = p.y - dy;
        } else {
            p.x += dx;
            p.y += dy;
        }
        if (arriving) {
            p = t.FitAfresh(n, p, taken);
            taken.push_back({Node::Grid(p.x), Node::Grid(p.y), p.w, p.h});
        }
        places.push_back(p);
    }
    return places;
}

// One note at a time, as copies dropped together are made: each copy half a unit off its
// note, or off the place the container gives a note from elsewhere than the dragged one's,
// and fitted by a fresh frame over the copies made before it when its note is not in the
// container already.
std::vector<Place> CopiedOneAtATime(BatchPlaceTest& t, const NodeVector& notes) {
    std::vector<Place> places, taken;
    std::vector<Node*> made;
    Node* elder = t.elder;
    for (Node* n : notes) {
        Place p = BatchPlaceTest::PlaceOf(n);
        if (n->Father() != notes[0]->Father()) {
            Node* twin = n->Clone(true);
            twin->CalculateMapPosition(t.box, elder, elder->Brother(), p.x, p.y);
            delete twin;
        }
        p.x += 0.5;
        p.y += 0.5;
        if (n->Father() != t.box) {
            p = t.FitAfresh(nullptr, p, taken);
            taken.push_back({Node::Grid(p.x), Node::Grid(p.y), p.w, p.h});
        }
        made.push_back(elder = t.Make("copy", t.box, p.x, p.y, p.w, p.h));
        places.push_back(BatchPlaceTest::PlaceOf(elder));
    }
    for (Node* n : made)
        delete n;
    return places;
}

// The sources with the two children that share a left edge among them.
NodeVector WithTheTies(BatchPlaceTest& t, const NodeVector& sources) {
    NodeVector notes;
    for (int i = 0; i < sources.size(); ++i) {
        notes.Add(sources[i]);
        if (i == 1)
            notes.Add(t.box->Son()->Brother());
    }
    notes.Add(t.box->Son());
    return notes;
}

} // namespace

TEST_F(BatchPlaceTest, NotesPlacedTogetherLandWhereOneAtATimeTheyWould) {
    const struct {
        const char* label;
        int count;
        std::function<std::vector<Place>(BatchPlaceTest&, const NodeVector&)> expect;
        std::function<std::vector<Place>(BatchPlaceTest&, const NodeVector&)> run;
    } cases[] = {
        {"a paste", 14, PastedOneAtATime,
         [](BatchPlaceTest& t, const NodeVector& sources) {
             std::ostringstream clip;
             LarchWriter(t.larch).ToClip(clip, sources);
             StHandleBlock bytes(NewHandleFrom(clip.str()));
             auto* paste = new NodePasteAction(bytes.Get(), t.box, t.elder);
             t.box->PostAction(paste);
             EXPECT_EQ(paste->Pasted().size(), sources.size());
             return t.Arrived();
         }},
        {"a move-drop, one note already inside", 12,
         [](BatchPlaceTest& t, const NodeVector& sources) {
             NodeVector notes = sources;
             notes.Add(t.box->Son());
             return MovedOneAtATime(t, notes);
         },
         [](BatchPlaceTest& t, const NodeVector& sources) {
             NodeVector notes = sources;
             notes.Add(t.box->Son());
             sources[0]->MoveTo(t.box, t.elder, false, false, notes);
             std::vector<Place> places;
             for (Node* n : notes)
                 places.push_back(PlaceOf(n));
             return places;
         }},
        {"a copy-drop", 14, CopiedOneAtATime,
         [](BatchPlaceTest& t, const NodeVector& sources) {
             sources[0]->MoveTo(t.box, t.elder, true, false, sources);
             return t.Arrived();
         }},
        {"a copy-drop of notes from elsewhere and children of the container", 8,
         [](BatchPlaceTest& t, const NodeVector& sources) {
             return CopiedOneAtATime(t, WithTheTies(t, sources));
         },
         [](BatchPlaceTest& t, const NodeVector& sources) {
             const NodeVector notes = WithTheTies(t, sources);
             notes[0]->MoveTo(t.box, t.elder, true, false, notes);
             return t.Arrived();
         }},
    };
    for (const auto& c : cases) {
        const NodeVector sources = Sources(c.count);
        const std::vector<Place> expected = c.expect(*this, sources);
        ASSERT_GE(expected.size(), sources.size()) << c.label;
        EXPECT_EQ(DescribeAll(c.run(*this, sources)), DescribeAll(expected)) << c.label;
        Undo();
        while (box->YoungestSon() != elder)
            delete box->YoungestSon();
        for (int i = 0; i < sources.size(); ++i)
            delete sources[i];
    }
}

TEST_F(BatchPlaceTest, AFrameKeptThroughChangesItIsToldOfAnswersAsAFreshOne) {
    MapInterior kept(box);
    std::vector<Place> taken;
    Node* tie = box->Son()->Brother();
    Node* later = nullptr;
    const struct {
        const char* label;
        std::function<void()> change;
    } steps[] = {
        {"as gathered", [] {}},
        {"a child moved into the row",
         [&] {
             tie->SetPosition(0.5, 0);
             kept.Placed(tie);
         }},
        {"a child made",
         [&] {
             later = Make("Later", box, 2.5, 1, 3, 2);
             kept.Placed(later);
             // No obstacle to itself, it keeps its place, closer than the gap to another.
             double x = 2.5, y = 1;
             kept.Fit(later, 3, 2, x, y);
             EXPECT_EQ(std::make_pair(x, y), std::make_pair(2.5, 1.0));
         }},
        {"a child made at a left edge another has",
         [&] { kept.Placed(Make("Beside", box, 3, 4, 2, 1)); }},
        {"a child hidden",
         [&] {
             later->DoHide(true);
             kept.Placed(later);
         }},
        {"a child shown again",
         [&] {
             later->DoHide(false);
             kept.Placed(later);
         }},
        {"a place taken",
         [&] {
             taken.push_back({6, 0, 3, 1});
             kept.Take(6, 0, 3, 1);
         }},
        {"a child moved out",
         [&] {
             tie->DoMoveToInternal(root, nullptr, 50, 50);
             kept.Placed(tie);
         }},
        // An action that runs as notes arrive may move any of them: the frame reads the
        // children at every place it gives from then on, told or not.
        {"an adornment with an action made, then a child moved untold",
         [&] {
             Node* acting = Adornment::Create(box, box->YoungestSon(), -10, 5, true);
             acting->Set("OnAdd", std::string("$Color=\"red\""));
             kept.Placed(acting);
             elder->SetPosition(-9, -1);
         }},
    };
    for (const auto& step : steps) {
        step.change();
        AnswersAsAFreshOne(kept, later, taken, step.label);
    }
}

TEST_F(BatchPlaceTest, AFrameOverChildrenAnActionMayMoveReadsThemAtEveryPlace) {
    for (const bool ofTheContainer : {true, false}) {
        Node* acting = ofTheContainer ? box : Adornment::Create(box, elder, 9, 6, true);
        acting->Set("OnAdd", std::string("$Color=\"red\""));
        const MapInterior frame(box);
        double x = 0, y = 0;
        frame.Fit(nullptr, 2, 1, x, y);
        elder->SetPosition(0.5, 0);
        AnswersAsAFreshOne(frame, nullptr, {}, ofTheContainer ? "container" : "adornment");
        elder->SetPosition(-2, 0);
        if (ofTheContainer)
            box->Set("OnAdd", std::string());
        else
            delete acting;
    }
}

TEST_F(BatchPlaceTest, TheSearchSeesChildrenTallerOrWiderThanTheRestAndNotTheNoteItself) {
    // A child that starts lower than the row, within the note's height, or one far taller
    // than the rest from high above, stops the note there too.
    const Place others[] = {{6, 1.5, 2, 1}, {-9, -3, 1, 10}};
    const Place asked[] = {{6, 0.5, 2, 2}, {-9.5, 5, 2, 1}};
    for (int i = 0; i < 2; ++i) {
        Node* other = Make("Other", box, others[i].x, others[i].y, others[i].w, others[i].h);
        Place p = FitAfresh(nullptr, asked[i], {});
        const Place& o = others[i];
        EXPECT_FALSE(p.x < o.x + o.w && o.x < p.x + p.w && p.y < o.y + o.h && o.y < p.y + p.h)
            << i << ": " << Describe(p);
        delete other;
    }
    // Its left edge far left of the places asked for, a wide child still covers them.
    Make("Wide", box, -11, 5, 20, 1);
    for (double from = -11; from < 9; from += 2) {
        double x = from, y = 5;
        MapInterior(box).Fit(nullptr, 2, 1, x, y);
        EXPECT_FALSE(y < 6 && 5 < y + 1 && x < 9 && -11 < x + 2)
            << from << ": (" << x << ", " << y << ")";
    }
    // Moved on along its row past another child, a note stops where it stands itself.
    Node* self = Make("Self", box, 2.5, 7, 2, 1);
    Make("Blocking", box, 0, 7, 2, 1);
    double x = 0, y = 7;
    MapInterior(box).Fit(self, 2, 1, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(2.5, 7.0));
}
