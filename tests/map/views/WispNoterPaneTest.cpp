/*
 * Drives the note pane of the shipped window over a small tree of notes that the fixture builds
 * anew for each test. The tests call the pane directly or hand it the messages its fields and
 * buttons would send, then read the outcome from the model, the child panes or the window's
 * current note. Tests that tick or draw show the window first.
 */
#include "document/CMultipleUndoer.h"
#include "map/views/WispNoterPane.h"
#include "windows/secondary/CloudPaneSet.h"

#include "WispWindowFixture.h"
#include "map/pane/NodeList.h"
#include "model/Adornment.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "platform/Window.h"
#include "support/TempFolder.h"
#include "text/TextDisplay.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "windows/text/AttributeTable.h"
#include "windows/text/Editor.h"
#include "windows/text/EditorPane.h"
#include "windows/text/LarchTitlePane.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using wisptest::WispTest;

namespace {

struct Noter : WispTest {
    Node *inbox = nullptr, *project = nullptr, *plan = nullptr, *step = nullptr;
    WispNoterPane* pane = nullptr;
    void SetUp() override {
        WispTest::SetUp();
        inbox = Make("Inbox", root);
        project = Make("Project", root);
        plan = Make("Plan", project);
        step = Make("Step", plan);
        OpenWisp(inbox);
        // OpenWisp leaves the window in map mode, so note mode is chosen after it.
        wisp->SwitchTo(WispMapView::kNoteMode);
        pane = dynamic_cast<WispNoterPane*>(wisp->GetNoterPane());
        ASSERT_NE(pane, nullptr);
    }
    // Next goes down into sons as well, so Plan is counted although it lies in Project. The root
    // itself is not counted.
    int Count(const std::string& name) const {
        int n = 0;
        for (Node* note = root->Son(); note; note = note->Next())
            n += note->Name() == name;
        return n;
    }
    void Container(const std::string& text) { pane->GetContainerPane()->SetText(text); }
};

TEST_F(Noter, TheShippedWindowHoldsTheNotePaneAndItsTables) {
    EXPECT_NE(pane->GetTitlePane(), nullptr);
    EXPECT_NE(pane->GetRelatedPane(), nullptr);
    EXPECT_NE(wisp->GetFgvWTextView(), nullptr);
    EXPECT_NE(wisp->GetKeyAttributeTable(), nullptr);
    EXPECT_NE(dynamic_cast<AttributeTable*>(wisp->FindPaneByID(82)), nullptr);
    ASSERT_NE(pane->GetTypingPane(), nullptr);
    EXPECT_EQ(pane->GetTypingPane()->Hint(), WispMapView::kTypingHint);
    EXPECT_EQ(pane->GetTypingPane()->EditorPaneID(), WispNoterPane::kTypingEditorID);
    EXPECT_NE(pane->GetTypingPane()->GetEditor(), nullptr);
    EXPECT_NE(pane->GetContainerPane()->GetEditor(), nullptr);
}

TEST_F(Noter, ForShowsTheNotesHeader) {
    // A top-level note shows the topic marker for its container, Plan the name of Project, and
    // Step, one deeper, a path. The null in Step's row stands for that path, asked of Plan at run
    // time.
    struct Case {
        Node* note;
        const char* container;
    } cases[] = {{nullptr, "Inbox"}, {project, "<topic>"}, {plan, "Project"}, {step, nullptr}};
    for (const Case& c : cases) {
        pane->For(c.note);
        EXPECT_EQ(pane->Current(), c.note);
        const std::string container = pane->GetContainerPane()->GetText();
        EXPECT_EQ(container, c.container ? c.container : plan->PathName());
        LarchTitlePane* title = pane->GetTitlePane();
        EXPECT_EQ(title->GetText(), c.note ? c.note->Name() : "");
        EXPECT_EQ(title->LView::IsEnabled(), c.note != nullptr);
        if (c.note) {
            EXPECT_EQ(title->Viewing(), c.note);
            EXPECT_LE(title->TextSize(), WispNoterPane::kTitleTextSize);
            EXPECT_GE(title->TextSize(), 9);
            EXPECT_EQ(pane->GetTypingPane()->GetText(), c.note->Name());
        }
    }
    // A long name is fitted below 36 points.
    project->SetName(std::string(120, 'W'));
    pane->For(project);
    EXPECT_LT(pane->GetTitlePane()->TextSize(), WispNoterPane::kTitleTextSize);
}

TEST_F(Noter, RelatedNotesStartWithTheNoteAndRepeatNone) {
    // With these nine notes the tree holds at least thirteen, more than the ten rows expected of
    // the recent list below.
    Node* dest = Make("Destination", inbox);
    for (int i = 0; i < 8; ++i)
        Make(("Other " + std::to_string(i)).c_str(), inbox);
    LinkRecord record;
    record.mSource = plan;
    record.mDest = dest;
    ASSERT_NE(larch.CreateLink(record), nullptr);
    const NodeVector related = pane->RelatedNotes(plan);
    ASSERT_FALSE(related.empty());
    EXPECT_EQ(related[0], plan);
    // The set drops repeats, so equal sizes mean that no note is listed twice.
    std::set<const Node*> seen(related.begin(), related.end());
    EXPECT_EQ(int(seen.size()), related.size());
    EXPECT_TRUE(related.Has(dest));
    EXPECT_FALSE(related.Has(root));
    EXPECT_LE(related.size(), 1 + 3 + 2 + 1 + 10);
    pane->UpdateRelatedNotes(plan);
    EXPECT_EQ(pane->GetRelatedPane()->GetCount(), UInt32(related.size()));
    EXPECT_TRUE(pane->Has(dest));
    EXPECT_EQ(pane->GetUTF8StaticText(WispNoterPane::kCaptionID), "Related Notes");
    // The word cloud is of the listed notes.
    auto* cloud = dynamic_cast<CloudPaneSet*>(pane->GetCloudPane());
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->Notes().size(), related.size());
    EXPECT_TRUE(cloud->Notes().Has(dest));
    // A typed text nothing resembles shows the recent notes.
    pane->UpdateRelatedNotes(std::string("zzqqxx"));
    EXPECT_EQ(pane->GetUTF8StaticText(WispNoterPane::kCaptionID), "Recent Notes");
    EXPECT_EQ(pane->GetRelatedPane()->GetCount(), 10u);
}

TEST_F(Noter, ReturnOpensANamedNoteOrMakesItInTheTypedContainer) {
    pane->CreateNote("Plan");
    EXPECT_EQ(Count("Plan"), 1);
    EXPECT_EQ(wisp->Current(), plan);
    // The rows run in turn on one tree, so each needs a new name, or CreateNote would only open
    // the earlier note. An empty text, the topic marker and a slash all mean the top level, a/b
    // and parent are plain names, and Archive is not among the fixture's own notes.
    struct Case {
        const char* container;
        const char* name;
        const char* parent; // none: the root
    } cases[] = {{"", "Fresh", nullptr},        {"<topic>", "Topic note", nullptr},
                 {"/", "Slash note", nullptr},  {"Project", "Inside", "Project"},
                 {"Inbox", "a/b", "Inbox"},     {"Inbox", "parent", "Inbox"},
                 {"Archive", "Kept", "Archive"}};
    for (const Case& c : cases) {
        // Set again for each row, because showing a note writes its own container into the field.
        Container(c.container);
        pane->CreateNote(c.name);
        ASSERT_EQ(Count(c.name), 1) << c.name;
        Node* made = larch.FindNodeNamed(c.name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Father()->IsRoot() ? std::string() : made->Father()->Name(),
                  c.parent ? c.parent : "")
            << c.name;
        EXPECT_EQ(wisp->Current(), made) << c.name;
        EXPECT_GE(made->GetDouble("Width"), 1) << c.name;
    }
    // "a/b" made no note "a" or "b".
    EXPECT_EQ(Count("a"), 0);
    EXPECT_EQ(Count("b"), 0);
}

TEST_F(Noter, InboxIsMadeWhenMissing) {
    inbox->SetName("Old inbox");
    Container("Inbox");
    pane->CreateNote("Errand");
    Node* made = larch.FindNodeNamed("Errand");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Father()->Name(), "Inbox");
    EXPECT_TRUE(made->Father()->Father()->IsRoot());
}

TEST_F(Noter, MovesIntoAContainerAreRefusedWhereTheyCannot) {
    auto* closed = new Adornment("Closed", root, root->YoungestSon(), 0, 0);
    closed->SetName("Closed");
    pane->For(plan);
    // MoveNoteTo moves the note on show. Project holds Plan already, Step lies inside Plan and
    // would close the tree into a loop, and an adornment takes no children.
    for (const char* refused : {"Project", "Project/Plan/Step", "Closed"}) {
        pane->MoveNoteTo(refused);
        EXPECT_EQ(plan->Father(), project) << refused;
    }
    pane->MoveNoteTo("Inbox");
    EXPECT_EQ(plan->Father(), inbox);
    EXPECT_EQ(inbox->YoungestSon(), plan);
}

TEST_F(Noter, WidthsRoundHalvesAwayFromZero) {
    struct Case {
        double w;
        long width;
    } cases[] = {{100, 4}, {28, 2}, {10, 1}, {0, 1}, {136, 5}};
    // The rows agree with (w + 26) / 36 rounded to a whole number: 136 gives 4.5 and so 5, where
    // rounding halves to even would give 4. A measure of 0 still gives 1.
    for (const Case& c : cases)
        EXPECT_EQ(WispNoterPane::WidthFor(c.w), c.width) << c.w;
}

TEST_F(Noter, TypingLeavesTheNoteAndTheListFollowsOnceATick) {
    if (Window* shown = wisp->GetWindow())
        shown->Show();
    ASSERT_TRUE(pane->IsVisible());
    pane->For(plan);
    EditorPane* typing = pane->GetTypingPane();
    typing->SetText("Pro");
    // An edit drops the current note and only marks the list as due. The refresh waits for the
    // next tick, so a run of keystrokes costs one.
    pane->ListenToMessage(msg_EditChanged, typing);
    EXPECT_EQ(pane->Current(), nullptr);
    EXPECT_TRUE(pane->RelatedPending());
    EXPECT_TRUE(pane->NameCompleter().Get());
    EventRecord tick{};
    // After the tick the mark is cleared and Pro stands completed as Project.
    pane->SpendTime(tick);
    EXPECT_FALSE(pane->RelatedPending());
    EXPECT_EQ(typing->GetText(), "Project");
    typing->CloseEditor();
    pane->ListenToMessage(msg_EditReturn, typing);
    EXPECT_EQ(wisp->Current(), project);
    EXPECT_EQ(Count("Project"), 1);
}

// A rename by the title is one step to undo, however often the title tells of its end.
TEST_F(Noter, OneRenameIsUndoneInOneStep) {
    wisp->DoGoTo(plan, 0);
    ASSERT_EQ(pane->Current(), plan);
    const std::string before = plan->Name();
    CMultipleUndoer* undoer = doc->Undoer();
    ASSERT_NE(undoer, nullptr);
    // Counted after the move to Plan, so that only steps added by the rename make a difference.
    const std::size_t steps = undoer->ActionCount();
    EditorPane* title = pane->GetTitlePane();
    title->SetText("Renamed plan");
    pane->ListenToMessage(msg_EditReturn, title);
    std::string text = "Renamed plan";
    // The same end of editing is told again, now with the text instead of the pane. The name
    // already matches, so no second step may be added.
    pane->ListenToMessage(msg_EditReturnText, text.data());
    EXPECT_EQ(plan->Name(), "Renamed plan");
    EXPECT_EQ(undoer->ActionCount(), steps + 1);
    undoer->UndoAction();
    EXPECT_EQ(plan->Name(), before);
}

TEST_F(Noter, DeletingTheNoteKeepsItsEditedTextForUndo) {
    plan->SetText("first words");
    wisp->DoGoTo(plan, 0);
    ASSERT_EQ(pane->Current(), plan);
    TextDisplay* display = wisp->GetTextDisplay();
    ASSERT_NE(display, nullptr);
    // The span covers "first", so the insertion makes "final words". The edit is made in the
    // display, and the delete has to carry it into the note.
    display->Select(TextSpan(0, 5));
    display->Insert("final");
    wisp->ListenToMessage(WispMapView::msg_TextEdited, nullptr);
    pane->ListenToMessage(WispNoterPane::kDeleteID, nullptr);
    EXPECT_EQ(pane->Current(), nullptr);
    EXPECT_EQ(pane->GetTitlePane()->GetText(), "");
    // The deleted note is hidden, not destroyed, so it can still be read here and brought back
    // with its edited text.
    EXPECT_TRUE(plan->IsHidden());
    EXPECT_EQ(plan->GetText(), "final words");
}

// The user's badges: "twotone", 24 pixels square, green on the left and magenta on the right;
// "quarters", 100 by 50, red above and blue below on the left, clear on the right.
struct NoterBadges : Noter {
    testsupport::StFakeHome home;
    LBevelButton* button = nullptr;
    void SetUp() override {
        // The pictures must be in place before Noter::SetUp opens the window. copy_file throws if
        // its target exists, so the folder has to start without them.
        const std::string folder = home.Home() + "/.local/share/Wisp/badges";
        std::filesystem::create_directories(folder);
        const std::string fixtures = QF_FIXTURES;
        std::filesystem::copy_file(fixtures + "/badges/twotone.png", folder + "/twotone.png");
        std::filesystem::copy_file(fixtures + "/quarters.png", folder + "/quarters.png");
        Noter::SetUp();
        if (Window* shown = wisp->GetWindow())
            shown->Show();
        button = pane->Get<LBevelButton>(WispNoterPane::kBadgeButtonID);
        ASSERT_NE(button, nullptr);
    }
    // The port's pixel at a point of the button, after drawing the window again.
    toolbox::RGBA8 At(int h, int v) {
        // The rectangle reaches past the window, so all of it is redrawn and no earlier badge's
        // pixels linger. The frame turns h and v, counted from the button's corner, into port
        // coordinates.
        LWindow* window = button->GetHostWindow();
        const Rect all{0, 0, 2000, 2000};
        window->InvalPortRect(all);
        window->UpdatePort();
        Rect frame;
        button->CalcPortFrameRect(frame);
        return button->GetMacPort()->GetCanvas()->PixelAt(frame.left + h, frame.top + v);
    }
};

TEST_F(NoterBadges, TheBadgeButtonShowsTheNotesBadgePicture) {
    const toolbox::RGBA8 green{0, 255, 0, 255}, magenta{255, 0, 255, 255},
        red{255, 0, 0, 255};
    plan->Set("Badge", std::string("twotone.png"));
    step->Set("Badge", std::string("quarters"));
    pane->For(plan);
    ASSERT_TRUE(pane->BadgeShowsImage());
    EXPECT_EQ(button->GetUTF8Descriptor(), "");
    // 48 pixels square: the 24-pixel picture lies at 12..35 each way.
    EXPECT_EQ(At(14, 20), green);
    // The margin of 12 is (48 - 24) / 2. Column 14 is thus the picture's column 2, in the green
    // half, and column 33 its column 21, in the magenta half.
    EXPECT_EQ(At(33, 20), magenta);
    // Beside the picture, the ground of the pane as it is with no badge.
    const toolbox::RGBA8 beside = At(6, 20);
    EXPECT_NE(beside, green);
    EXPECT_NE(beside, magenta);

    // Another note shows its own badge.
    pane->For(step);
    // The point 10, 5 falls in the red quarter. At 33, 20 the new picture is clear, so magenta
    // there would mean the old one was still drawn.
    EXPECT_EQ(At(10, 5), red);
    EXPECT_NE(At(33, 20), magenta);

    // No badge, a badge with no picture, and no note give the title back and draw none.
    for (Node* note : {inbox, project, static_cast<Node*>(nullptr)}) {
        if (note == project)
            project->Set("Badge", std::string("missing"));
        pane->For(note);
        EXPECT_FALSE(pane->BadgeShowsImage());
        EXPECT_EQ(button->GetUTF8Descriptor(), "badge");
        EXPECT_EQ(button->GetPicture(), nullptr);
        // The first point was green under twotone and the second red under quarters, so a leftover
        // of either picture would show here.
        EXPECT_EQ(At(14, 20), beside);
        EXPECT_EQ(At(10, 5), beside);
    }
}

} // namespace
