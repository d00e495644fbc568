/*
 * Checks how notes lie on an adornment, how they are laid out there, and how attribute values of
 * mixed kinds are ordered. The fixture puts one 10 by 10 adornment at the origin of a container;
 * tests add notes and run an AdornmentValet over them, or let the container's own pass gather them
 * by query. The last tests check the comparator by itself, then hold the valet's sorted list
 * against it.
 */
#include "model/AttributeValueComparator.h"
#include "model/NodeVector.h"
#include "model/Value.h"
#include "support/ConcreteFixture.h"
#include "toolbox/sys/Memory.h"

#include <set>
#include <utility>

using Place = std::pair<double, double>;

Place PlaceOf(const Node* n) { return {n->GetDouble("Xpos"), n->GetDouble("Ypos")}; }

struct OnAdornment : ConcreteTest {
    CNode* box = Make("box");
    Adornment* adornment = Adorn(box, 0, 0, 10, 10);
    std::vector<CNode*> Notes(int n, double w = 4, double h = 2) {
        std::vector<CNode*> notes;
        for (int i = 0; i < n; ++i)
            notes.push_back(Make(("n" + std::to_string(i)).c_str(), box, 1, 1, w, h));
        return notes;
    }
    void Tidy(const std::vector<CNode*>& notes) {
        NodeVector list;
        for (CNode* n : notes)
            list.push_back(n);
        AdornmentValet(adornment, list).Do();
    }
};

// Far out on the map as near its origin, a note lies on an adornment where their rectangles
// meet, counted in hundredths of a unit and cut toward zero.
TEST_F(OnAdornment, LyingOnIsTheRectanglesMeetingAnywhereOnTheMap) {
    struct Case {
        double adornmentX, noteX, noteY;
        bool on;
    };
    // Edges that only touch do not count: 9.99 is on and 10 is off, and a note at -2 is off where
    // one at -1.99 is on. 655.37 is 65537 hundredths, which sixteen bits would wrap to 1 and so
    // bring the note back onto the adornment.
    for (const Case& c :
         {Case{0, 9.99, 9.99, true}, Case{0, 10, 5, false}, Case{0, -2, 5, false},
          Case{0, -1.99, 5, true}, Case{400, 405, 5, true}, Case{400, 2, 5, false},
          Case{1000, 1009.5, 9, true}, Case{0, 655.37, 5, false}, Case{-400, -395, 5, true}}) {
        adornment->SetDouble("Xpos", c.adornmentX);
        CNode* n = Make("n", box);
        n->SetDouble("Xpos", c.noteX);
        n->SetDouble("Ypos", c.noteY);
        EXPECT_EQ(n->OnAdornment(adornment), c.on)
            << "adornment at " << c.adornmentX << ", note at " << c.noteX << "," << c.noteY;
        delete n;
    }
}

TEST_F(OnAdornment, ValetLaysNotesOutInRows) {
    // Rows start at 0.5, 1. Two notes 4 wide reach 8.5; a third would end at 12.5, past the width
    // of 10, so it starts the next row, 2 lower.
    const auto notes = Notes(4);
    Tidy(notes);
    EXPECT_EQ(PlaceOf(notes[0]), Place(0.5, 1));
    EXPECT_EQ(PlaceOf(notes[1]), Place(4.5, 1));
    EXPECT_EQ(PlaceOf(notes[2]), Place(0.5, 3));
    EXPECT_EQ(PlaceOf(notes[3]), Place(4.5, 3));
}

TEST_F(OnAdornment, NotesThatDoNotFitArePiledInTheCorner) {
    // The first row runs from 1 to 3, so a second, ending at 5, cannot fit. The last note is
    // fourth in the pile and lies at 0.8, 1.3.
    adornment->SetDouble("Height", 3);
    const auto notes = Notes(6);
    Tidy(notes);
    EXPECT_EQ(PlaceOf(notes[1]), Place(4.5, 1));
    // The second row reaches the bottom: its notes and every later one pile up.
    for (int i = 2; i < 6; ++i) {
        EXPECT_NEAR(notes[i]->GetDouble("Xpos"), 0.5 + 0.1 * (i - 2), 1e-9);
        EXPECT_NEAR(notes[i]->GetDouble("Ypos"), 1.0 + 0.1 * (i - 2), 1e-9);
    }
}

TEST_F(OnAdornment, WideNoteGetsARowOfItsOwn) {
    auto notes = Notes(1);
    notes.push_back(Make("wide", box, 1, 1, 20, 2));
    Tidy(notes);
    EXPECT_EQ(PlaceOf(notes[1]), Place(0.5, 3));
}

TEST_F(OnAdornment, ValetFollowsTheAdornmentsSortOrder) {
    auto notes = Notes(0);
    for (const char* name : {"b", "c", "a"})
        notes.push_back(Make(name, box, 1, 1, 4, 2));
    adornment->Set("Sort", std::string("Name"));
    Tidy(notes);
    // The names came in as b, c, a, so index 2 leads and b follows at 0.5 + 4. Backward, c at
    // index 1 leads.
    EXPECT_EQ(PlaceOf(notes[2]), Place(0.5, 1));
    EXPECT_EQ(PlaceOf(notes[0]), Place(4.5, 1));
    adornment->SetBoolean("SortBackward", true);
    Tidy(notes);
    EXPECT_EQ(PlaceOf(notes[1]), Place(0.5, 1));
}

TEST_F(OnAdornment, IsNoPlaceForLinksChildrenOrExport) {
    EXPECT_FALSE(adornment->CanLink());
    EXPECT_FALSE(adornment->CanBeAliased());
    EXPECT_FALSE(adornment->CanReceiveChildren());
    EXPECT_FALSE(adornment->CanBeExported());
    EXPECT_EQ(adornment->XMLKind(), "adornment");
}

TEST_F(OnAdornment, PictureIsCopiedInAndOut) {
    EXPECT_EQ(adornment->GetPicture(), nullptr);
    Handle picture = NewHandleFrom(std::string("PICT"));
    // ForPicture takes a copy, so the caller still owns its handle and disposes of it. GetPicture
    // makes a new handle on each call, which the caller has to dispose of.
    adornment->ForPicture(picture);
    DisposeHandle(picture);
    Handle a = adornment->GetPicture();
    Handle b = adornment->GetPicture();
    EXPECT_NE(a, b);
    EXPECT_EQ(HandleToString(a), "PICT");
    DisposeHandle(a);
    DisposeHandle(b);
}

TEST_F(OnAdornment, MovingOffLandsRightOfTheAdornment) {
    Adornment* far = Adorn(box, 10, 10, 5, 5);
    CNode* n = Make("n", box, 11, 11);
    n->MoveOffAdornment(far, 0);
    // The adornment's right edge is 10 + 5 = 15, and the note lands 0.5 past it, level with its
    // top. The second argument shifts it by 0.1 each way per count: 3 gives 15.8, 10.3.
    EXPECT_EQ(PlaceOf(n), Place(15.5, 10));
    n->SetPosition(11, 11);
    n->MoveOffAdornment(far, 3);
    EXPECT_NEAR(n->GetDouble("Xpos"), 15.8, 1e-9);
    EXPECT_NEAR(n->GetDouble("Ypos"), 10.3, 1e-9);
}

TEST_F(OnAdornment, PuttingOnRunsTheOnAddActionOnce) {
    adornment->Set("OnAdd", std::string("Colour=\"tagged\""));
    CNode* n = Make("n", box, 30, 30);
    n->PutOnAdornment(adornment);
    EXPECT_EQ(PlaceOf(n), Place(0, 0));
    EXPECT_EQ(n->GetString("Colour"), "tagged");
    n->Set("Colour", std::string("changed"));
    // The note is on the adornment already, so this call must not run the action; a run would turn
    // Colour back to tagged.
    n->PutOnAdornment(adornment);
    EXPECT_EQ(n->GetString("Colour"), "changed");
}

// Both adornments ask for the same notes, to settle which one wins. The three notes start clear of
// both; locked matches the query too, but its Lock holds it in place.
struct SmartAdornments : OnAdornment {
    Adornment* second = Adorn(box, 20, 0, 10, 10);
    CNode* red = Make("red", box, 40, 40);
    CNode* locked = Make("locked", box, 50, 40);
    CNode* plain = Make("plain", box, 60, 40);
    SmartAdornments() {
        adornment->Set("AgentQuery", std::string("$Colour==\"red\""));
        second->Set("AgentQuery", std::string("$Colour==\"red\""));
        red->Set("Colour", std::string("red"));
        locked->Set("Colour", std::string("red"));
        locked->SetBoolean("Lock", true);
    }
};

TEST_F(SmartAdornments, GatherMatchesOntoTheFirstAndMoveOthersOff) {
    // Plain does not match, so it is put on the first adornment to be moved off.
    plain->SetPosition(1, 1);
    NodeVector none;
    box->Do(none, false);
    EXPECT_TRUE(red->OnAdornment(adornment));
    EXPECT_FALSE(red->OnAdornment(second));
    EXPECT_EQ(PlaceOf(red), Place(0.5, 1));
    EXPECT_EQ(PlaceOf(locked), Place(50, 40));
    EXPECT_FALSE(plain->OnAdornment(adornment));
    EXPECT_FALSE(plain->OnAdornment(second));
}

TEST_F(SmartAdornments, QueryThatDoesNotParseGathersNothing) {
    adornment->Set("AgentQuery", std::string("$Colour +"));
    second->Set("AgentQuery", std::string(""));
    NodeVector none;
    box->Do(none, false);
    EXPECT_EQ(PlaceOf(red), Place(40, 40));
    EXPECT_EQ(PlaceOf(plain), Place(60, 40));
}

TEST_F(SmartAdornments, NegativePriorityOrNoQueryNeverRearranges) {
    // This note does not match the query, so a Cleanup that rearranged would move it. The priority
    // goes back to 0 before the second call, leaving only the empty query to stop it.
    CNode* on = Make("on", box, 3, 3);
    adornment->SetDouble("AgentPriority", -1);
    adornment->Cleanup();
    EXPECT_EQ(PlaceOf(on), Place(3, 3));
    adornment->SetDouble("AgentPriority", 0);
    adornment->Set("AgentQuery", std::string(""));
    adornment->Cleanup();
    EXPECT_EQ(PlaceOf(on), Place(3, 3));
}

namespace {

// One text of each form a pasted value can take, and some of each kind; "Double[ nan]" reads as
// no number at all.
std::string MixedText(int i) {
    // The remainder by 8 picks the form, and the smaller remainders make equal values recur. For i
    // = 6 the text is a Rect starting with 2; for 14, not divisible by 3, it is the nan.
    switch (i % 8) {
    case 0:
        return "word " + std::to_string(i % 13);
    case 1:
        return "Color[ " + std::to_string(i % 7) + " " + std::to_string(i % 5) + " 0]";
    case 2:
        return "Color[ #" + std::to_string(100000 + i % 11) + "]";
    case 3:
        return "Double[ " + std::to_string((i % 17) * 0.5) + "]";
    case 4:
        return "Long[ " + std::to_string(i % 9) + "]";
    case 5:
        return "Date[ " + std::to_string(3000000000LL + (i % 6) * 86400LL) + "]";
    case 6:
        return i % 3 ? "Double[ nan]" : "Rect[ " + std::to_string(i % 4) + " 0 5 5]";
    default:
        return std::to_string(i % 10);
    }
}

} // namespace

TEST_F(OnAdornment, MixedKindsOfValueSortInAStrictWeakOrder) {
    larch.Attributes()->CreateBasicAttribute("Label", "User", true, Attribute::kStringType);
    std::vector<CNode*> sample;
    for (int i = 0; i < 48; ++i) {
        sample.push_back(Make(("s" + std::to_string(i)).c_str(), box));
        // The index i * 7 + i / 8 meets all eight forms once in each run of eight, so the 48 notes
        // hold six of each.
        sample.back()->Set("Label", Value::Create(MixedText(i * 7 + i / 8)));
    }
    for (bool backward : {false, true}) {
        const AttributeValueComparator less(larch.Attributes()->GetAttribute("Label"), nullptr,
                                            backward, false, "", "");
        const std::size_t n = sample.size();
        std::vector<std::vector<bool>> before(n, std::vector<bool>(n));
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = 0; b < n; ++b)
                before[a][b] = less(sample[a], sample[b]);
        auto label = [&](std::size_t a) { return sample[a]->GetString("Label"); };
        for (std::size_t a = 0; a < n; ++a) {
            // Standard sorts rely on these rules, and their behaviour is undefined without them. A
            // backward order made by merely negating the forward one would fail here, with a note
            // placed before itself.
            EXPECT_FALSE(before[a][a]) << label(a);
            for (std::size_t b = 0; b < n; ++b) {
                EXPECT_FALSE(before[a][b] && before[b][a]) << label(a) << " ~ " << label(b);
                for (std::size_t c = 0; c < n; ++c) {
                    if (before[a][b] && before[b][c]) {
                        EXPECT_TRUE(before[a][c]) << label(a) << " < " << label(c);
                    }
                    // Notes neither before nor after one another stand together.
                    const bool ab = !before[a][b] && !before[b][a];
                    const bool bc = !before[b][c] && !before[c][b];
                    if (ab && bc) {
                        EXPECT_TRUE(!before[a][c] && !before[c][a])
                            << label(a) << " ~ " << label(c);
                    }
                }
            }
        }
    }
}

TEST_F(OnAdornment, TidyingAThousandMixedValuesKeepsEveryNoteInOrder) {
    larch.Attributes()->CreateBasicAttribute("Label", "User", true, Attribute::kStringType);
    // The notes cover 8000 square units and the adornment 6000, so not all can be laid in rows;
    // the valet's list must keep them all the same.
    adornment->SetDouble("Width", 100);
    adornment->SetDouble("Height", 60);
    adornment->Set("Sort", std::string("Label"));
    std::vector<CNode*> notes;
    NodeVector list;
    for (int i = 0; i < 1000; ++i) {
        notes.push_back(Make(("n" + std::to_string(i)).c_str(), box, 1, 1, 4, 2));
        notes.back()->Set("Label", Value::Create(MixedText(i)));
        list.push_back(notes.back());
    }
    AdornmentValet valet(adornment, list);
    valet.Do();
    const AttributeValueComparator less(larch.Attributes()->GetAttribute("Label"), nullptr, false,
                                        false, "", "");
    const std::vector<Node*> sorted = valet.Notes().GetList();
    ASSERT_EQ(sorted.size(), notes.size());
    EXPECT_EQ(std::set<Node*>(sorted.begin(), sorted.end()).size(), notes.size());
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        // Checking neighbours is enough, since the order is transitive.
        EXPECT_FALSE(less(sorted[i], sorted[i - 1])) << i;
        // Equal values keep the order the notes came in.
        if (!less(sorted[i - 1], sorted[i])) {
            // The digits after the n are the note's place in the input.
            EXPECT_LT(std::stoi(sorted[i - 1]->Name().substr(1)),
                      std::stoi(sorted[i]->Name().substr(1)));
        }
    }
}
