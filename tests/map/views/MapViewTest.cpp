/*
 * Tests map windows built from window resources: opening, navigation, titles, the choice of when
 * to lay out, selection by typed letters, and the messages the window's controls send. Each test
 * works on a small tree of notes with a window over one of them, and reads the outcome back from
 * the window, its pane or the notes. Where a test needs to see what the pane was asked to do, it
 * opens the counting resource and reads the records kept by that pane. The typeahead tests share
 * two named notes and a helper that clears the buffer, types and then acts on it.
 */
#include "MapWindowFixture.h"
#include "hypertext/SelectionPolicy.h"
#include "map/render/BezierLinkPolicy.h"
#include "map/render/LarchMapLayoutPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/views/MapKeyPolicy.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "platform/Window.h"
#include "support/ErrorCode.h"
#include "support/TypeKeys.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LException.h"
#include "toolbox/text/WEReference.h"
#include "windows/text/Editor.h"

#include <functional>
#include <tuple>
#include <vector>

namespace {

using testsupport::PressKey;
using testsupport::TypeKeys;

TEST_F(MapWindowTest, OpensOnAChildlessNoteWithNothingSelected) {
    Node* empty = Make("empty", root);
    Open(empty);
    ASSERT_NE(window->GetMapPane(), nullptr);
    EXPECT_EQ(window->GetParentNode(), empty);
    EXPECT_EQ(window->GetSelectedCell(), nullptr);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(window->GetType(), 1);
    EXPECT_EQ(window->GetMapPane()->GetViewer(), window);
    EXPECT_NE(dynamic_cast<MapKeyPolicy*>(window->GetMapPane()->GetKeyPolicy()), nullptr);
    EXPECT_NE(dynamic_cast<BezierLinkPolicy*>(window->GetMapPane()->GetLinkPolicy()), nullptr);
    EXPECT_EQ(window->GetLatentSub(), window->GetMapPane());
    // The window hears its buttons.
    auto* scale = dynamic_cast<LBevelButton*>(window->GetScaleButton());
    ASSERT_NE(scale, nullptr);
    // Nothing here calls the pane: the value has to travel from the button through the window to
    // the pane's scale setting.
    scale->SetValue(2);
    EXPECT_EQ(window->GetMapPane()->GetScaleSetting(), 2);
}

TEST_F(MapWindowTest, AResourceWithoutTheMapPaneMakesNoWindow) {
    // Taken before the failing open, so that a window left behind in the global list would show as
    // one too many.
    const std::size_t before = LWindow::GetWindowList().size();
    EXPECT_EQ(ErrorCodeOf([&] { Open(root, kPanelessWindow); }), err_NilPointer);
    // Open assigns the member only after CreateFrom returns, so the exception leaves the null it
    // began with and TearDown has nothing to delete.
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(LWindow::GetWindowList().size(), before);
}

TEST_F(MapWindowTest, AReadOnlyDocumentHidesTheCleanUpButtonForALongerStatusLine) {
    Make("a", root);
    // Reads through the member at each call, so the same helper measures the first window and,
    // after Close and a second Open, the new one.
    const auto statusWidth = [&] {
        const Rect f = window->GetStatusText()->GetFrame();
        return f.right - f.left;
    };
    Open(root);
    // The width and the button's frame are copied as plain values, because Close deletes the
    // window they come from.
    const int editable = statusWidth();
    const Rect button = window->GetCleanupButton()->GetFrame();
    EXPECT_TRUE(window->GetCleanupButton()->IsVisible());
    Close();

    larch.editable = false;
    Open(root);
    EXPECT_FALSE(window->GetCleanupButton()->IsVisible());
    EXPECT_EQ(statusWidth(), editable + button.right - button.left);
}

TEST_F(MapWindowTest, GoesToNotes) {
    Node* a = Make("a", root);
    Node* b = Make("b", root, 5, 0);
    Node* inner = Make("inner", a);
    root->SetName("");
    Open(a);
    // Going to a note means viewing its father with the note selected, so the root, which has no
    // note above it, is refused along with null.
    EXPECT_FALSE(window->CanGoTo(root, 0));
    EXPECT_FALSE(window->CanGoTo(nullptr, 0));
    EXPECT_TRUE(window->CanGoTo(inner, 0));
    EXPECT_TRUE(window->GetUpButton()->IsEnabled());

    // A child of the root: the root is viewed and there is nowhere up to go.
    window->GoTo(b, 0, false);
    EXPECT_EQ(window->GetParentNode(), root);
    EXPECT_EQ(window->GetSelectedCell(), b);
    EXPECT_FALSE(window->GetUpButton()->IsEnabled());
    EXPECT_EQ(window->WindowTitle(), "Fablegrove Map: <entire document>");

    // A note of the viewed note is only selected.
    window->GoTo(a, 0, false);
    EXPECT_EQ(window->GetSelectedCell(), a);
    EXPECT_EQ(window->GetParentNode(), root);

    // This note is a child of a, not of the viewed root, so the window has to change the viewed
    // note before it can select. Since a lies below the root, the up button is enabled again.
    window->GoTo(inner, 0, false);
    EXPECT_EQ(window->GetParentNode(), a);
    EXPECT_EQ(window->GetSelectedCell(), inner);
    EXPECT_TRUE(window->GetUpButton()->IsEnabled());
    EXPECT_EQ(window->WindowTitle(), "Fablegrove Map: a");
}

TEST_F(MapWindowTest, SelectsANoteOfTheViewedNoteWithoutALayoutPass) {
    Node* a = Make("a", root);
    Node* b = Make("b", root, 5, 0);
    Open(root, kCountingWindow);
    window->GoTo(a, 0, false);
    // Counted after one GoTo, so that passes made by opening and by the first selection stay out
    // of the comparison.
    const int layouts = Counting()->layouts;
    window->GoTo(b, 0, false);
    EXPECT_EQ(window->GetSelectedCell(), b);
    EXPECT_EQ(Counting()->layouts, layouts);
}

TEST_F(MapWindowTest, ReturnsToTheRememberedPlaceOfANote) {
    Node* wide = Make("wide", root);
    // The six notes run from (0, 0) to (300, 200), which spreads the map well beyond the
    // remembered place at (20, 10).
    for (int i = 0; i < 6; ++i)
        Make("far", wide, 60.0 * i, 40.0 * i);
    Node* other = Make("other", root, 5, 0);
    wide->SetDouble("MapScrollX", 20);
    wide->SetDouble("MapScrollY", 10);
    Open(other);
    window->SetParent(wide);
    // Where the map stands, in map units.
    MapPane* pane = window->GetMapPane();
    // Taking off the offset and adding the origin turns the scroll position into a distance on the
    // map, still multiplied by the scale. At a scale of 12, a distance of 240 reads back below as
    // 20.
    const SPoint at = pane->ScrollPosition() - pane->GetOffset() + pane->GetOrigin();
    EXPECT_NEAR(at.x / pane->GetScale(), 20, 1);
    EXPECT_NEAR(at.y / pane->GetScale(), 10, 1);

    // A map that records its place returns to it.
    pane->SetLayoutPolicy(new LarchMapLayoutPolicy(6));
    pane->ScrollPinnedImageTo(200, 150, false);
    pane->RememberScrollPosition();
    // Read back from the pane instead of taken as (200, 150), so the test holds even if the pane
    // limits how far it scrolls.
    const SPoint place = pane->ScrollPosition();
    window->SetParent(other);
    window->SetParent(wide);
    EXPECT_EQ(pane->ScrollPosition().x, place.x);
    EXPECT_EQ(pane->ScrollPosition().y, place.y);
}

TEST_F(MapWindowTest, TitlesTheWindowByTheViewedNote) {
    Node* named = Make("Garden ideas", root);
    Open(named);
    EXPECT_EQ(window->WindowTitle(), "Fablegrove Map: Garden ideas");
    root->SetName("");
    window->SetParent(root);
    EXPECT_EQ(window->WindowTitle(), "Fablegrove Map: <entire document>");
    root->SetName("Everything");
    EXPECT_EQ(window->WindowTitle(), "Fablegrove Map: Everything");
    // An untitled note that is not the root keeps its empty name.
    Node* untitled = Make("", root);
    window->SetParent(untitled);
    EXPECT_EQ(window->WindowTitle(), "Fablegrove Map: ");

    // A view built directly and given no note still answers a title, the prefix with nothing after
    // it.
    const MapView none(208, "", Rect{40, 40, 340, 440}, nullptr);
    EXPECT_EQ(none.WindowTitle(), "Fablegrove Map: ");
}

TEST_F(MapWindowTest, LaysOutForChangesToWhatItShows) {
    Node* viewed = Make("viewed", root);
    Node* shown = Make("shown", viewed);
    Node* elsewhere = Make("elsewhere", root, 5, 0);
    Node* outside = Make("outside", elsewhere);
    Open(viewed, kCountingWindow);
    struct Row {
        const Node* note;
        const char* what;
        bool lays[5]; // for 0x01, 0x02, 0x20, 0x40, 0x200
    };
    // A null note, the viewed note and a note in view ask for a layout at all five bits. For a
    // note outside the view only 0x02 and 0x40 do, which gives the last row its pattern.
    const Row rows[] = {
        {nullptr, "none", {true, true, true, true, true}},
        {viewed, "viewed", {true, true, true, true, true}},
        {shown, "in view", {true, true, true, true, true}},
        {outside, "outside", {false, true, false, true, false}},
    };
    const unsigned long bits[] = {0x01, 0x02, 0x20, 0x40, 0x200};
    for (const Row& row : rows)
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::string(row.what) + " " + std::to_string(bits[i]));
            EXPECT_EQ(window->IsLayoutNeeded(row.note, bits[i]), row.lays[i]);
        }
    // Bits outside the table: 0x04 asks for nothing even on a shown note, and a change with no
    // bits set asks for nothing even on the viewed one.
    EXPECT_FALSE(window->IsLayoutNeeded(shown, 0x04));
    EXPECT_FALSE(window->IsLayoutNeeded(viewed, 0));

    // A change outside the view is settled by that note alone.
    Counting()->asked.clear();
    // The value joins 0x01 and 0x200, neither of which needs a layout for an outside note. The set
    // must then hold that note alone, so looking up its father or the viewed note as well would
    // fail the test.
    EXPECT_FALSE(window->IsLayoutNeeded(outside, 0x201));
    EXPECT_EQ(Counting()->asked, (std::set<const Node*>{outside}));
}

// "Cab" comes first in the tree and holds "ab" inside its name, while "Abacus" begins with it.
// Typing "ab" therefore tells a match at the start of a name from one further in.
struct Typeahead : MapWindowTest {
    Node* cab = nullptr;
    Node* abacus = nullptr;
    void SetUp() override {
        MapWindowTest::SetUp();
        cab = Make("Cab", root);
        abacus = Make("Abacus", root, 5, 0);
    }
    // Clearing first makes each call a fresh word instead of an addition to the last one, and
    // calling DoTypeahead directly saves waiting for idle time.
    void Type(const std::string& text) {
        window->ClearTypeahead();
        TypeKeys(*window, text);
        window->DoTypeahead();
    }
};

TEST_F(Typeahead, SelectsTheBestNameAndTellsIt) {
    Open(root);
    Type("ab");
    EXPECT_EQ(window->GetSelectedCell(), abacus);
    EXPECT_EQ(Status(), "Abacus");
    // Letters of any case, and names of characters beyond ASCII.
    Node* ecole = Make("École", root, 10, 0);
    // The literal is split because a hex escape runs on through every hex digit after it, and "c"
    // is one.
    Type("\x83"
         "c"); // É in the keys' platform characters
    EXPECT_EQ(window->GetSelectedCell(), ecole);
    EXPECT_EQ(Status(), "École");
}

// The window keeps the names it chose among from one keystroke to the next: whatever changes
// between two keystrokes is seen at the second.
TEST_F(Typeahead, AChangeBetweenTwoKeystrokesIsSeen) {
    // Once far displays this attribute, setting Colour to "AB" changes the name that typing is
    // matched against, though the note itself is not renamed.
    larch.Attributes()->CreateBasicAttribute("Colour", "User", true, Attribute::kStringType);
    Node* far = Make("far", root, 20, 0);
    Node* elsewhere = Make("elsewhere", root, 30, 0);
    // A later note of the same name inside a shown note is no child of the viewed one.
    Make("abacus", elsewhere);
    Open(root);
    // The steps build on one another: each starts from the tree the last one left, so their order
    // is part of the test.
    struct Step {
        const char* what;
        std::function<Node*()> change; // answers the note "ab" then stands for
    } steps[] = {
        {"nothing", [&] { return abacus; }},
        {"renamed to a better name", [&] { return cab->SetName("Abc"), cab; }},
        {"renamed away", [&] { return cab->SetName("Cab"), abacus; }},
        {"a note added", [&] { return Make("ab", root, 40, 0); }},
        {"the chosen note deleted",
         [&]() -> Node* {
             // Make puts a new note after the youngest child, so the youngest here is the "ab"
             // added by the step before.
             delete root->YoungestSon();
             return abacus;
         }},
        {"a twin added later", [&] { return Make("Abacus", root, 50, 0); }},
        {"the later twin moved inside",
         [&] { return elsewhere->AddSon(root->YoungestSon()), abacus; }},
        {"named by a display expression",
         [&] { return far->Set("DisplayExpression", std::string("$Colour")), abacus; }},
        {"what the expression reads", [&] { return far->Set("Colour", std::string("AB")), far; }},
        {"the note hidden", [&] { return far->Hide(true), abacus; }},
    };
    // No layout or refresh is asked for between a change and the typing. Of two children with the
    // same name the later one is expected, and once it moves inside another note the choice falls
    // back to the first.
    for (const Step& step : steps) {
        Node* expected = step.change();
        Type("ab");
        EXPECT_EQ(window->GetSelectedCell(), expected) << step.what;
    }
    delete far; // a hidden note is its hider's
}

TEST_F(Typeahead, LeavesTheSelectionWhenNothingMatches) {
    // A note with an empty name stands among the candidates and must not pass for a match.
    Make("", root, 10, 0);
    Open(root);
    cab->Select();
    Type("zq");
    EXPECT_EQ(window->GetSelectedCell(), cab);
    EXPECT_EQ(Status(), "zq");
    // Typing beyond the end of a name is no match: this text holds all of "Abacus" and still must
    // not select it.
    Type("abacusx");
    EXPECT_EQ(window->GetSelectedCell(), cab);
}

TEST_F(Typeahead, NamesANewChildOfAChildlessNoteAndEditsIt) {
    // SetUp turns in-place editing off, and without it a childless note gets no child from typing.
    prefs->mInPlaceEditing = 1;
    Node* empty = Make("empty", root);
    Open(empty);
    Type("Pl");
    // The buffer is acted on again in idle time until it is forgotten.
    window->DoTypeahead();
    ASSERT_NE(empty->Son(), nullptr);
    // The first and the youngest child are the same note only when there is just one, so the
    // second DoTypeahead added nothing.
    EXPECT_EQ(empty->Son(), empty->YoungestSon());
    EXPECT_EQ(empty->Son()->Name(), "Pl");
    Editor* editor = window->GetMapPane()->GetEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(window->GetMapPane()->EditingName());
    EXPECT_EQ(editor->Current(), empty->Son());
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, editor->GetWEHandle());
    // Both ends at 2 mean an empty selection just after the two letters of "Pl", so the next key
    // extends the name instead of replacing it.
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);
}

TEST_F(Typeahead, WithoutInPlaceEditingAChildlessNoteGetsNoChild) {
    Node* empty = Make("empty", root);
    Open(empty);
    Type("Pl");
    EXPECT_EQ(empty->Son(), nullptr);
}

TEST_F(Typeahead, BackspaceDeletesTheSelectionOnlyWhereTheWindowMayEdit) {
    Open(root);
    cab->Select();
    larch.editable = false;
    // Both ways in are tried, the key sent to the pane and the direct call to the window; neither
    // may take the note from its father while the document is read-only.
    PressKey(*window->GetMapPane(), kBackspaceCharCode);
    window->HandleBackspace();
    EXPECT_EQ(cab->Father(), root);
    larch.editable = true;
    window->HandleBackspace();
    EXPECT_NE(cab->Father(), root);
}

TEST_F(MapWindowTest, HearsItsMessages) {
    Node* a = Make("a", root, 30, 30);
    Make("b", root, 0, 0);
    Open(root);
    MapPane* pane = window->GetMapPane();

    SInt32 setting = 3;
    window->ListenToMessage(MapView::kSetScaleMessage, &setting);
    EXPECT_EQ(pane->GetScaleSetting(), 3);
    // A setting past the largest is brought back to the largest, and a null parameter after it
    // leaves the setting as it stands.
    setting = 42;
    window->ListenToMessage(MapView::kSetScaleMessage, &setting);
    EXPECT_EQ(pane->GetScaleSetting(), MapPane::kLargestSetting);
    window->ListenToMessage(MapView::kSetScaleMessage, nullptr);
    EXPECT_EQ(pane->GetScaleSetting(), MapPane::kLargestSetting);

    // Clean-up rearranges the viewed note's children.
    const auto places = [&] {
        std::vector<double> at;
        // Lists x and then y for each child in order, so two children give four numbers and moving
        // either one makes the lists differ.
        for (Node* n = root->Son(); n; n = n->Brother())
            at.insert(at.end(), {n->GetDouble("Xpos"), n->GetDouble("Ypos")});
        return at;
    };
    const std::vector<double> before = places();
    // Clean-up without a kind moves nothing; the same message with a kind does.
    window->ListenToMessage(MapView::kCleanupMessage, nullptr);
    EXPECT_EQ(places(), before);
    SInt32 kind = 5;
    window->ListenToMessage(MapView::kCleanupMessage, &kind);
    EXPECT_NE(places(), before);

    window->ListenToMessage(MapView::kTrashMessage, nullptr);
    EXPECT_EQ(root->ChildCount(), 2);
    // This message carries the note itself, not a pointer to a number, and with null it deletes
    // nothing.
    window->ListenToMessage(MapView::kTrashMessage, a);
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(root->Son()->Name(), "b");
}

TEST_F(MapWindowTest, ExpandsRenamedNotesAsTheDocumentSays) {
    Node* a = Make("a", root);
    Open(root, kCountingWindow);
    for (const auto& [mode, expanded] :
         {std::pair{0, ""}, std::pair{1, ""}, std::pair{2, "horizontal a"},
          std::pair{3, "vertical a"}}) {
        SCOPED_TRACE(mode);
        prefs->mExpandMode = SInt16(mode);
        // Emptied for each mode, so that text left by the mode before cannot pass for this one's.
        // The null rename that follows the real one must leave the record as it is.
        Counting()->expanded.clear();
        window->Renamed(a);
        window->Renamed(nullptr);
        EXPECT_EQ(Counting()->expanded, expanded);
    }
}

} // namespace
