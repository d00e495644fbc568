/*
 * Checks what the text and map policies answer for a window, and where each answer comes from: the
 * note shown, the preferences, the pane or a built-in default. The policies hold on to the window
 * and read it at each call, so the tests change its preferences or pane under existing policies
 * and ask again. The fixture opens a window on note a and sets preferences that differ from the
 * defaults, so an answer from the wrong source shows. Tables run the same question over several
 * policies, and separate tests cover margins, zoom, scrolling, expansion and label settings.
 */
#include "model/Attribute.h"
#include "model/Props.h"
#include "views/FablegroveTextPolicy.h"
#include "views/HMapPolicy.h"
#include "views/MapMapPolicy.h"
#include "views/NoTextPolicy.h"
#include "views/WindowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Writes the three channels in hexadecimal without padding, so a channel of 0xcc00 reads "cc00"
// and black reads "0,0,0". The expected strings in the tables must use this form.
std::string Text(const PColor& c) {
    std::ostringstream out;
    out << std::hex << c.GetRGBColor().red << "," << c.GetRGBColor().green << ","
        << c.GetRGBColor().blue;
    return out.str();
}

struct Policies : WindowTest {
    // Belongs to the fixture and outlives the locals of a test body, so a test that lends it a
    // local pane has to take the pane back before returning.
    std::unique_ptr<TestWindow> w;
    Prefs* prefs = nullptr;

    // The attributes are created before a1 is given values for them, and the window is opened
    // last, once the preferences are complete.
    void SetUp() override {
        WindowTest::SetUp();
        Props* props = model->Attributes();
        for (const char* name : {"LeftMargin", "RightMargin", "ParagraphSpacing"})
            props->CreateBasicAttribute(name, "User", true, Value::kNumber);
        // The note's values of 4, 2 and 5 differ from the preferences' 3, 1 and 6, so a margin
        // test can tell which of the two a policy read.
        a1->SetDouble("LeftMargin", 4);
        a1->SetDouble("RightMargin", 2);
        a1->SetDouble("ParagraphSpacing", 5);
        prefs = doc.GetPreferences();
        prefs->mTextLinkColor = RGBColor{1, 2, 3};
        prefs->mVisitedLinkColor = RGBColor{4, 5, 6};
        prefs->mActiveLinkColor = RGBColor{7, 8, 9};
        // These three switches are set opposite to the defaults expected without preferences, 1, 0
        // and 0.
        prefs->mMagnifyPictures = 0;
        prefs->mAlwaysShowTextLinks = 1;
        prefs->mTextLinkFrames = 1;
        prefs->mLeftMargin = 3;
        prefs->mRightMargin = 1;
        prefs->mParagraphSpacing = 6;
        prefs->mMapShowLinks = 1;
        w = Open(a);
    }
};

} // namespace

TEST_F(Policies, TextPoliciesAnswerFromThePreferencesOrTheirDefaults) {
    TextPolicy plain(w.get());
    NoTextPolicy none(w.get());
    FablegroveTextPolicy fablegrove(w.get());
    const TextPolicy* policies[] = {&plain, &none, &fablegrove};
    using Answer = std::function<std::string(const TextPolicy&)>;
    // Each row asks one question; the lambda turns the answer into text so that colours, flags and
    // spans share one table. The index into both arrays follows the order of the policies array
    // above.
    const struct {
        const char* operation;
        Answer answer;
        // For the plain, no-text and preferences policies; with preferences, then without.
        std::string withPrefs[3];
        std::string withoutPrefs[3];
    } cases[] = {
        {"link",
         [](const TextPolicy& p) { return Text(p.TextLinkColor()); },
         {"1,2,3", "1,2,3", "1,2,3"},
         {"0,cc00,0", "0,cc00,0", "0,cc00,0"}},
        {"visited",
         [](const TextPolicy& p) { return Text(p.VisitedLinkColor()); },
         {"4,5,6", "4,5,6", "4,5,6"},
         {"cc00,0,0", "cc00,0,0", "cc00,0,0"}},
        {"active",
         [](const TextPolicy& p) { return Text(p.ActiveLinkColor()); },
         {"7,8,9", "7,8,9", "7,8,9"},
         {"0,0,0", "0,0,0", "0,0,0"}},
        {"magnify",
         [](const TextPolicy& p) { return std::to_string(p.MagnifyPictures()); },
         {"0", "0", "0"},
         {"1", "1", "1"}},
        {"colored links",
         [](const TextPolicy& p) { return std::to_string(p.AlwaysShowColoredTextLinks()); },
         {"1", "1", "1"},
         {"0", "0", "0"}},
        {"frames",
         [](const TextPolicy& p) { return std::to_string(p.ShowLinkFrames()); },
         {"1", "1", "1"},
         {"0", "0", "0"}},
        {"edit",
         [](const TextPolicy& p) { return std::to_string(p.CanEditContent()); },
         {"1", "0", "1"},
         {"1", "0", "1"}},
        {"selection",
         [](const TextPolicy& p) {
             // The span is written as start and length, so "0+0" is an empty selection at the
             // beginning.
             TextSpan s = p.GetTextSelection();
             return std::to_string(s.Start()) + "+" + std::to_string(s.Length());
         },
         {"0+0", "0+0", "0+0"},
         {"0+0", "0+0", "0+0"}},
    };
    for (bool withPrefs : {true, false}) {
        // The policies are not rebuilt: they must notice the change through the window. With null
        // preferences each row falls back to its built-in default, while editing depends on the
        // kind of policy alone.
        w->SetPreferences(withPrefs ? prefs : nullptr);
        for (const auto& c : cases)
            for (int i = 0; i < 3; ++i) {
                // Names the row, the policy index and the preference state in a failure, since the
                // expectation itself is shared by every combination.
                SCOPED_TRACE(testing::Message() << c.operation << " " << i << " " << withPrefs);
                EXPECT_EQ(c.answer(*policies[i]), withPrefs ? c.withPrefs[i] : c.withoutPrefs[i]);
            }
    }
}

TEST_F(Policies, MarginsAreNinePixelsAStepAndTheRightOneIsAnInset) {
    TextPolicy plain(w.get());
    FablegroveTextPolicy fablegrove(w.get());
    // A margin of 4 steps is 4 * 9 = 36. The right one is negated, 2 * 9 giving -18, because it is
    // measured inwards from the right edge. Spacing is passed through unscaled.
    EXPECT_EQ(plain.LeftMargin(a1), 36);
    EXPECT_EQ(plain.RightMargin(a1), -18);
    EXPECT_EQ(plain.Spacing(a1), 5);
    // From the document's preferences, whatever the note says.
    EXPECT_EQ(fablegrove.LeftMargin(a1), 27);
    // One step from the preferences gives -9, where the 2 steps of a1 would give -18.
    EXPECT_EQ(fablegrove.RightMargin(a1), -9);
    EXPECT_EQ(fablegrove.Spacing(a1), 6);
    for (const TextPolicy* p :
         {static_cast<const TextPolicy*>(&plain), static_cast<const TextPolicy*>(&fablegrove)}) {
        // Null gives 0 for both policies, even the one that otherwise takes its numbers from the
        // preferences and not from the note.
        EXPECT_EQ(p->LeftMargin(nullptr), 0);
        EXPECT_EQ(p->RightMargin(nullptr), 0);
        EXPECT_EQ(p->Spacing(nullptr), 0);
    }
}

TEST_F(Policies, TheTextColourIsTheShownNotesElseThePreference) {
    TextPolicy plain(w.get());
    // The window shows a, so the colour of a is used although preferences are present.
    EXPECT_EQ(plain.TextColor(), PColor(a->TextColor()));
    // A window with no note opened in it, which leaves the preference as the next source and black
    // as the last.
    TestWindow empty;
    empty.SetPreferences(prefs);
    prefs->mTextColor = RGBColor{0x1111, 0x2222, 0x3333};
    EXPECT_EQ(TextPolicy(&empty).TextColor(), PColor(0x1111, 0x2222, 0x3333));
    empty.SetPreferences(nullptr);
    EXPECT_EQ(TextPolicy(&empty).TextColor(), PColor::Black());
}

TEST_F(Policies, MapPoliciesAnswerByKindWithAndWithoutAPane) {
    ScriptedPane pane;
    MapPolicy plain(w.get());
    MapMapPolicy map(w.get());
    HMapPolicy chart(w.get());
    MapPolicy* policies[] = {&plain, &map, &chart};
    using Answer = std::function<std::string(MapPolicy&)>;
    // The chart reports no link drawing even though the fixture turns the map's link preference
    // on; the other two follow the preference.
    const struct {
        const char* operation;
        Answer answer;
        std::string expected[3]; // plain, map, chart
    } cases[] = {
        {"shadow", [](MapPolicy& p) { return std::to_string(p.DrawingShadow()); }, {"0", "0", "0"}},
        {"links", [](MapPolicy& p) { return std::to_string(p.DrawingLinks()); }, {"1", "1", "0"}},
        {"picture",
         [](MapPolicy& p) { return std::to_string(p.CanPastePicture()); },
         {"0", "1", "0"}},
        {"adornments",
         [](MapPolicy& p) { return std::to_string(p.HasAdornments()); },
         {"0", "1", "0"}},
        {"separators",
         [](MapPolicy& p) { return std::to_string(p.HasSeparators()); },
         {"0", "0", "1"}},
        {"children",
         [](MapPolicy& p) { return std::to_string(p.CanItemMenuCreateChildren()); },
         {"1", "0", "1"}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << c.operation << " " << i);
            EXPECT_EQ(c.answer(*policies[i]), c.expected[i]);
        }

    // Without a pane: scale 1, nothing expanded; the map policy cannot shrink below it.
    for (MapPolicy* p : policies) {
        EXPECT_EQ(p->GetScale(), 1);
        EXPECT_FALSE(p->IsExpanded(a1));
        NodeVector v;
        // The return value is the number of notes listed, 0 here.
        EXPECT_EQ(p->CollapsedNodes(v), 0);
    }
    // The plain policy has no lower limit, while the map's lowest scale is 1, which is also the
    // scale reported without a pane. Magnifying from 1 is still allowed.
    EXPECT_TRUE(plain.CanShrink());
    EXPECT_FALSE(map.CanShrink());
    EXPECT_TRUE(map.CanMagnify());
}

TEST_F(Policies, ZoomStopsAtTheEndsOfTheScaleExceptInAPlainMap) {
    ScriptedPane pane;
    w->pane = &pane;
    MapPolicy plain(w.get());
    MapMapPolicy map(w.get());
    // 9 is the map policy's upper end: Magnify leaves it there, and Shrink steps down to 8.
    pane.scale = 9;
    EXPECT_FALSE(map.CanMagnify());
    map.Magnify();
    EXPECT_EQ(pane.scale, 9);
    EXPECT_TRUE(plain.CanMagnify());
    map.Shrink();
    EXPECT_EQ(pane.scale, 8);
    pane.scale = 1;
    map.Shrink();
    EXPECT_EQ(pane.scale, 1);
    // The same step that the map policy refuses at 1 takes the plain one to 0, since it checks no
    // limits.
    plain.Shrink();
    EXPECT_EQ(pane.scale, 0);
    // The pane is a local and the window outlives it, so the pointer is cleared before the pane is
    // destroyed.
    w->pane = nullptr;
}

TEST_F(Policies, TheScrollPlaceIsKeptByThePolicyOrByTheMapPane) {
    ScriptedPane pane;
    w->pane = &pane;
    MapPolicy plain(w.get());
    MapMapPolicy map(w.get());
    SPoint32 p{};
    // The plain policy stores the place itself: the pane's call list, checked after the map's
    // turn, holds nothing from this call.
    plain.SetMapScrollPosition(SPoint32{3, 4});
    plain.GetMapScrollPosition(p);
    EXPECT_EQ(p.h, 3);
    map.SetMapScrollPosition(SPoint32{3, 4});
    EXPECT_EQ(pane.calls, (std::vector<std::string>{"remembered place"}));
    map.UpdateScrollPosition();
    // The map gives 7 and 8, the pane's own place, and not the 3 and 4 handed over before.
    map.GetMapScrollPosition(p);
    EXPECT_EQ(p.h, 7);
    EXPECT_EQ(p.v, 8);
    map.ScrollTo(a1);
    // Adds no call, as the single "scroll to" below shows; that one comes from the map policy.
    plain.ScrollTo(a1);
    map.DontRecordScroll(true);
    EXPECT_EQ(pane.calls,
              (std::vector<std::string>{"remembered place", "scroll to", "stop recording"}));
    w->pane = nullptr;
}

TEST_F(Policies, ContainersAreListedInOutlineOrderFromTheParentNote) {
    ScriptedPane pane;
    w->pane = &pane;
    MapPolicy plain(w.get());
    // The expansion is kept in the pane, which is why one has to be attached before this call.
    plain.ExpandNode(a1, true);
    EXPECT_TRUE(plain.IsExpanded(a1));
    NodeVector collapsed, expanded;
    // The list starts with the window's own note. That a is collapsed does not hide a1 below it,
    // which appears in the expanded list.
    EXPECT_EQ(plain.CollapsedNodes(collapsed), 1);
    EXPECT_EQ(collapsed[0], a);
    EXPECT_EQ(plain.ExpandedNodes(expanded), 1);
    EXPECT_EQ(expanded[0], a1);
    w->pane = nullptr;
}

TEST_F(Policies, LabelSizeAndBackgroundColour) {
    MapPolicy plain(w.get());
    prefs->SetMapLabelSize(12);
    // Compared with what the preferences read back rather than with the literal 12.
    EXPECT_EQ(plain.GetTextSize(), prefs->GetMapLabelSize());
    plain.SetTextSize(14);
    EXPECT_EQ(plain.GetTextSize(), 14);
    // A size of 0 removes the policy's own size, so the preference applies again. It also has to
    // be cleared for the default of 9 to be reached further down.
    plain.SetTextSize(0);
    EXPECT_EQ(plain.GetTextSize(), prefs->GetMapLabelSize());

    prefs->mMapBackgroundColor = RGBColor{0x100, 0x200, 0x300};
    EXPECT_EQ(plain.MapBackgroundColor(), PColor(0x100, 0x200, 0x300));
    // Until this attribute exists the background comes from the preferences; once it does, the
    // value of the window's note a takes over.
    Attribute* colour = model->Attributes()->CreateBasicAttribute("MapBackgroundColor", "User",
                                                                  true, Value::kColor);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(plain.MapBackgroundColor(), a->GetColor("MapBackgroundColor"));
    // Guards against the note's colour happening to equal the preference, in which case the check
    // above would not tell the two sources apart.
    EXPECT_NE(plain.MapBackgroundColor(), PColor(0x100, 0x200, 0x300));

    w->SetPreferences(nullptr);
    EXPECT_EQ(plain.GetTextSize(), 9);
    EXPECT_EQ(plain.MapBackgroundColor(), PColor::White());
    // The link preference was 1, so the false answer comes from the missing preferences.
    EXPECT_FALSE(plain.DrawingLinks());
    TestWindow rootless;
    // With no note to ask for a colour, the background is white.
    EXPECT_EQ(MapPolicy(&rootless).MapBackgroundColor(), PColor::White());
}
