/*
 * Drives the note commands of a hypertext window and checks the actions it posts, the hooks it
 * calls and the notes that result. The fixture opens a window on the root note and attaches a
 * recorder that takes posted actions without carrying them out, so a test that expects an action
 * looks in the recorder and not at the notes. Other commands change the notes at once and are
 * checked on the tree. Dialogs are answered from a queue, so an answer has to be queued before the
 * command that asks for it. The selection belongs to the model and is shared by the windows opened
 * on it.
 */
#include "actions/BundleAliasAction.h"
#include "actions/BundleAttributeAction.h"
#include "actions/BundleBorderWidthAction.h"
#include "actions/CreateLinkAction.h"
#include "actions/NodeCleanupAction.h"
#include "actions/NodeDemoteAction.h"
#include "actions/NodePromoteAction.h"
#include "actions/NoteAction.h"
#include "foundation/ArgList.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/SoundPolicy.h"
#include "platform/Clipboard.h"
#include "platform/SScrap.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/media/MediaFramework.h"
#include "toolbox/media/SoundResource.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/sys/CFString.h"
#include "toolbox/sys/Memory.h"
#include "views/MapPolicy.h"
#include "views/WindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using toolbox::DialogAnswer;

// Catches what the window posts and keeps it undone, for the test to look at.
struct RecordingUndoer : LAttachment {
    // Owns the actions it has caught; clearing the list destroys them, so pointers from Only must
    // not be used after that.
    std::vector<std::unique_ptr<LAction>> posted;
    RecordingUndoer() : LAttachment(msg_PostAction, false) {}
    void ExecuteSelf(MessageT, void* action) override {
        if (action)
            posted.emplace_back(static_cast<LAction*>(action));
    }
    // Gives null when nothing was posted, when more than one action was posted, or when the one
    // action is not a T. A class derived from T is accepted, so a test for the exact class needs
    // typeid as well. Since a second action makes the answer null, tests clear the list between
    // commands.
    template <typename T> T* Only() const {
        return posted.size() == 1 ? dynamic_cast<T*>(posted[0].get()) : nullptr;
    }
};

// A window that logs its hooks and answers the tool and picture questions as set.
struct NoteWindow : TestWindow {
    std::vector<std::string> log;
    Node* toolNote = nullptr;
    long anchorStart = -1;
    long anchorLength = 0;
    Rect pictureBounds{};
    int drawn = 0;

    // A hook can be called with a null note, for instance after a cancelled dialog, and the log
    // then shows a dash.
    static std::string NameOf(const Node* n) { return n ? n->Name() : "-"; }
    void Renamed(Node* n) override { log.push_back("renamed " + NameOf(n)); }
    void NewlyCreated(Node* n) override { log.push_back("new " + NameOf(n)); }
    void ScrollTo(Node* n) override { log.push_back("scroll " + NameOf(n)); }
    // This and the two overrides that follow answer from plain fields, so a test can set the
    // tool's note, its span and the picture's bounds without a text pane or a drawn map.
    Node* NodeForToolAction() const override { return toolNote; }
    void AnchorForToolAction(long& start, long& length) const override {
        start = anchorStart;
        length = anchorLength;
    }
    Rect ImageBoundsForPicture() const override { return pictureBounds; }
    void DrawIn(DC&) override { ++drawn; }
};

// A note whose lock is its "Lock" value, and one that cannot be aliased.
struct LockableNote : Node {
    LockableNote(const char* name, Node* parent)
        : Node(name, parent, parent->YoungestSon(), 0, 0) {}
    bool IsLocked() const override { return GetBoolean("Lock"); }
};
struct UnaliasableNote : Node {
    UnaliasableNote(const char* name, Node* parent)
        : Node(name, parent, parent->YoungestSon(), 0, 0) {}
    bool CanBeAliased() const override { return false; }
};

struct NoteOperations : WindowTest {
    ScriptedPane scripted;
    // Points to the recorder of the window that OpenWindow made last, not always that of w. After
    // a second window is opened, what w posts can no longer be seen through it.
    RecordingUndoer* undoer = nullptr;
    std::unique_ptr<NoteWindow> w;

    void SetUp() override {
        WindowTest::SetUp();
        // The commands under test open dialogs, which come from the application's resources.
        LoadApplicationResourcesForTests();
        display().Reset();
        // The selection that holds several notes.
        model->SetSelectionPolicy(new LarchSelectionPolicy(model));
        Props* props = model->Attributes();
        // The tests set these attributes on notes by name, so they are added to the document
        // before any test body runs.
        for (const char* name : {"Pattern", "BorderBevel", "KeyAttributes"})
            props->CreateBasicAttribute(name, "User", true, Attribute::kStringType);
        props->CreateBasicAttribute("Border", "User", true, Attribute::kNumberType);
        for (const char* name : {"Lock", "NameBold", "NameStrike", "IsSeparator"})
            props->CreateBasicAttribute(name, "User", true, Attribute::kBooleanType);
        w = OpenWindow(root);
    }
    void TearDown() override {
        // The window refers to the model and the document's preferences, so it is destroyed before
        // the base fixture takes them down.
        w.reset();
        display().Reset();
        WindowTest::TearDown();
    }
    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }

    // Opens a window on the given note with a recorder of its own, and makes undoer point to that
    // recorder. The list of posted actions therefore starts empty for the new window.
    std::unique_ptr<NoteWindow> OpenWindow(Node* parent) {
        auto window = std::make_unique<NoteWindow>();
        window->SetPreferences(doc.GetPreferences());
        window->ForHypertext(model);
        window->SetParent(parent);
        undoer = new RecordingUndoer;
        window->AddAttachment(undoer);
        return window;
    }
    // Replaces the selection. It is emptied first because Select(true) adds a note to those
    // already selected; an empty list leaves nothing selected.
    void Select(std::initializer_list<Node*> notes) {
        model->Selection()->SetSelection(nullptr, false);
        for (Node* n : notes)
            n->Select(true);
    }
    // Queues the answer to one name dialog: the text goes into item 3 and OK is pressed. Call it
    // before the command that opens the dialog.
    void Name(const std::string& typed) {
        display().QueueAnswer(DialogAnswer().Type(3, typed).Press(msg_OK));
    }
    void Cancel() { display().QueueAnswer(DialogAnswer::PressCancel()); }
    // Lists the children from first to last and leaves out hidden ones, so a note that was cut or
    // hidden does not count.
    static std::vector<std::string> Names(const Node* parent) {
        std::vector<std::string> names;
        for (Node* n = parent->Son(); n; n = n->Brother())
            if (!n->IsHidden())
                names.push_back(n->Name());
        return names;
    }
};

} // namespace

TEST_F(NoteOperations, CleanupPostsTheActionOfItsKindAndAlwaysScrolls) {
    // Kinds 0 and 10 lie outside the range that does something and only scroll. For kinds 8 and 9
    // the number is the nudge factor, 0.8 or 1.2; for the others it is the spacing, and kinds 2
    // and 4 are 1 and 3 with staggering.
    const struct {
        int kind;
        const std::type_info* type; // null: nothing posted
        double number;
        bool stagger;
    } cases[] = {
        {0, nullptr, 0, false},
        {1, &typeid(NodeCleanupAction), 0.5, false},
        {2, &typeid(NodeCleanupAction), 0.5, true},
        {3, &typeid(NodeCleanupAction), 1.0, false},
        {4, &typeid(NodeCleanupAction), 1.0, true},
        {5, &typeid(NodeCleanupRowAction), 0.5, false},
        {6, &typeid(NodeCleanupColumnAction), 0.5, false},
        {7, &typeid(NodeCleanupBoxAction), 0.5, false},
        {8, &typeid(NodeNudgeAction), 0.8, false},
        {9, &typeid(NodeNudgeAction), 1.2, false},
        {10, nullptr, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        undoer->posted.clear();
        w->log.clear();
        w->Cleanup(c.kind);
        // Kinds that post nothing scroll as well. The note scrolled to is a, the first child of
        // the window's note.
        EXPECT_EQ(w->log, std::vector<std::string>{"scroll a"});
        if (!c.type) {
            EXPECT_TRUE(undoer->posted.empty());
            continue;
        }
        // The row, column, box and nudge actions all derive from NodeCleanupAction, so this finds
        // any of them, and the typeid check then tells them apart.
        auto* action = undoer->Only<NodeCleanupAction>();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(typeid(*action), *c.type);
        EXPECT_EQ(action->Target(), root);
        if (auto* nudge = dynamic_cast<NodeNudgeAction*>(action)) {
            EXPECT_DOUBLE_EQ(nudge->Factor(), c.number);
        } else {
            EXPECT_DOUBLE_EQ(action->Spacing(), c.number);
            EXPECT_EQ(action->Staggered(), c.stagger);
        }
    }
    // A window whose note has no children, or that may not edit, posts nothing.
    auto leaf = OpenWindow(b);
    leaf->Cleanup(1);
    EXPECT_TRUE(undoer->posted.empty());
    doc.readOnly = true;
    auto reader = OpenWindow(root);
    reader->Cleanup(1);
    EXPECT_TRUE(undoer->posted.empty());
}

TEST_F(NoteOperations, TheLockCommandNamesWhatTheSelectionNeeds) {
    auto* open = new LockableNote("open", root);
    auto* shut = new LockableNote("shut", root);
    shut->SetBoolean("Lock", true);
    // A mixed selection gets a text of its own, since neither Lock nor Unlock would describe both
    // notes.
    const struct {
        std::initializer_list<Node*> selected;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{open}, "Lock"},
        {{shut}, "Unlock"},
        {{open, shut}, "Change lock"},
    };
    for (const auto& c : cases) {
        Select(c.selected);
        EXPECT_EQ(w->LockMenuString(), c.text);
    }
}

TEST_F(NoteOperations, DecorationAnswersGiveTheSharedValueOrNothing) {
    Node* c = Make("c", root);
    a->Set("Border", "2");
    b->Set("Border", "2");
    c->Set("Border", "3");
    a->Set("Pattern", "dots");
    b->Set("Pattern", "dots");
    c->Set("Pattern", "lines");
    a->Set("BorderBevel", "raised");
    b->Set("BorderBevel", "raised");
    EXPECT_EQ(w->BorderWidthOf(NodeVector({a, b})), 2);
    // The widths are 2, 2 and 3. One note that differs is enough to give 0, the same answer as for
    // no notes at all.
    EXPECT_EQ(w->BorderWidthOf(NodeVector({a, b, c})), 0);
    EXPECT_EQ(w->BorderWidthOf(NodeVector()), 0);
    EXPECT_EQ(w->PatternStyleOf(NodeVector({a, b})), "dots");
    EXPECT_EQ(w->PatternStyleOf(NodeVector({a, c})), "");
    EXPECT_EQ(w->PatternStyleOf(NodeVector()), "");
    EXPECT_EQ(w->BorderStyleOf(NodeVector({a, b})), "raised");
    // Only b has a bevel; a note without a value counts as different from one that has it.
    EXPECT_EQ(w->BorderStyleOf(NodeVector({b, c})), "");

    // The pattern items: checked for the shared pattern, enabled only with a selection.
    const struct {
        std::initializer_list<Node*> selected;
        const char* item;
        // What the caller passes in and what it must find afterwards. With a selection the item is
        // enabled whatever came in; without one the value is left alone, so false stays false and
        // true stays true.
        bool enabledBefore, enabled;
        UInt16 check;
    } items[] = {
        {{a, b}, "dots", false, true, 18}, {{a, b}, "lines", false, true, 0},
        {{a, c}, "dots", false, true, 0},  {{}, "dots", false, false, 0},
        {{}, "dots", true, true, 0},
    };
    for (const auto& i : items) {
        Select(i.selected);
        bool enabled = i.enabledBefore, usesCheck = false;
        // Starts at a value that no row expects, so a 0 afterwards shows that the call wrote it.
        UInt16 check = 99;
        w->EnablePatternChoice(i.item, enabled, usesCheck, check);
        EXPECT_EQ(enabled, i.enabled) << i.item;
        EXPECT_TRUE(usesCheck);
        EXPECT_EQ(check, i.check) << i.item;
    }

    // Setting them posts one bundle action for the selection, and nothing without one.
    Select({a, c});
    w->SetPatternStyle("waves");
    ASSERT_NE(undoer->Only<BundlePatternStyleAction>(), nullptr);
    // Only accepts exactly one action, so the pattern action has to go before the width action is
    // looked for.
    undoer->posted.clear();
    w->SetBorderWidth(4);
    ASSERT_NE(undoer->Only<BundleBorderWidthAction>(), nullptr);
    undoer->posted.clear();
    Select({});
    w->SetBorderStyle("sunk");
    w->SetPatternStyle("waves");
    EXPECT_TRUE(undoer->posted.empty());
}

TEST_F(NoteOperations, BoldAndStrikeToggleEveryNoteAndAnswerForAllOfThem) {
    Select({});
    EXPECT_FALSE(w->SelectionIsBold());
    Select({a, b});
    w->DoBold();
    EXPECT_TRUE(w->SelectionIsBold());
    EXPECT_FALSE(w->SelectionIsStrike());
    // Strike is set on b alone. The answer for a and b together must then be false, as it has to
    // hold for all the selected notes.
    Select({b});
    w->DoStrike();
    Select({a, b});
    EXPECT_FALSE(w->SelectionIsStrike());
    // Both notes are bold at this point, so the same command now takes bold away.
    w->DoBold();
    EXPECT_FALSE(a->GetBoolean("NameBold"));
    // Bold and strike are written straight into the notes; no action passes through the recorder.
    EXPECT_TRUE(undoer->posted.empty());
}

TEST_F(NoteOperations, KeyAttributesKeepOnlyTheDocumentsValidNames) {
    // Holds an unknown name and, between the two semicolons, an empty one. Both are dropped, and
    // the rest keep the order in which they were written, not that of the alphabet.
    a->Set("KeyAttributes", "Width;Nonesuch;Height;;Border");
    EXPECT_EQ(w->KeyAttributesFor(a).GetList(),
              (std::vector<std::string>{"Width", "Height", "Border"}));
    EXPECT_TRUE(w->KeyAttributesFor(b).empty());
    EXPECT_TRUE(w->KeyAttributesFor(nullptr).empty());
}

TEST_F(NoteOperations, AliasesAreMadeOnlyOfNotesThatMayHaveThem) {
    Node* gone = Make("gone", root);
    gone->Hide(true);
    Node* fixed = new UnaliasableNote("fixed", root);
    // Mixes notes that may have an alias with three that may not: the root, a hidden note and one
    // that refuses. The answer keeps the order asked for, so a comes before a1.
    const NodeVector asked({root, a, gone, fixed, a1});
    const NodeVector aliasable = w->Aliasable(asked);
    ASSERT_EQ(aliasable.size(), 2);
    EXPECT_EQ(aliasable[0], a);
    EXPECT_EQ(aliasable[1], a1);
    EXPECT_TRUE(w->CanMakeAliases(asked));
    EXPECT_FALSE(w->CanMakeAliases(NodeVector({root, gone, fixed})));

    // With no suitable note left there is no action at all, not an action with an empty list.
    w->MakeAliasFor(NodeVector({root, fixed}));
    EXPECT_TRUE(undoer->posted.empty());
    // The unsuitable notes are passed over and do not stop the others; one action covers the rest.
    w->MakeAliasFor(asked);
    EXPECT_NE(undoer->Only<BundleAliasAction>(), nullptr);

    doc.readOnly = true;
    EXPECT_FALSE(w->CanMakeAliases(asked));
    // The list asked for holds a plain pointer to this note, so it is deleted only after the last
    // use of that list.
    delete gone;
}

TEST_F(NoteOperations, PastingGoesAfterTheSelectionIntoItsContainerOrIntoTheWindowsNote) {
    // The note copied is a child of b, so a copy that turns up anywhere else must come from a
    // paste. The clipboard is filled once and serves all the pastes that follow.
    Node* copied = Make("copied", b);
    Select({copied});
    w->Copy();

    Select({a1});
    w->Paste();
    EXPECT_EQ(Names(a), (std::vector<std::string>{"a1", "copied"}));

    // The root takes the paste itself.
    Select({root});
    w->Paste();
    // The root has no container to paste into, so the copy goes inside it, before its first child.
    EXPECT_EQ(Names(root), (std::vector<std::string>{"copied", "a", "b"}));

    // With nothing selected the note the window shows takes it.
    auto inside = OpenWindow(a11);
    Select({});
    // The selection is empty for this window too, so the note it shows, a11, takes the copy, while
    // w would have pasted into root.
    inside->Paste();
    EXPECT_EQ(Names(a11), std::vector<std::string>{"copied"});

    doc.readOnly = true;
    Select({a1});
    w->Paste();
    // The two are a1 and the copy from the first paste; a document that may not be edited gets no
    // third.
    EXPECT_EQ(Names(a).size(), 2u);
}

TEST_F(NoteOperations, ANewChildIsSelectedAndRenamedOnlyWhenOneWasMade) {
    w->pane = &scripted;
    Select({a});
    Name("child");
    w->CreateChildFor(a);
    // A new child becomes the first one, so it stands before a1.
    ASSERT_EQ(Names(a), (std::vector<std::string>{"child", "a1"}));
    Node* child = a->Son();
    EXPECT_TRUE(child->IsSelected());
    EXPECT_EQ(w->log, std::vector<std::string>{"renamed child"});
    // The parent is opened in the map, as a child in a collapsed note would not be seen.
    EXPECT_TRUE(w->GetMapPolicy()->IsExpanded(a));

    // Refused: nothing new, nothing renamed, even when another note is selected.
    for (Node* selected : {a, b}) {
        w->log.clear();
        Select({selected});
        Cancel();
        w->CreateChildFor(a);
        EXPECT_EQ(Names(a).size(), 2u);
        EXPECT_TRUE(w->log.empty()) << selected->Name();
    }
}

TEST_F(NoteOperations, ASiblingTakesTheNameGivenAndTheWindowScrollsToIt) {
    Select({a});
    Name("plain");
    w->CreateSiblingFor(a);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"a", "plain", "b"}));
    // A name typed in the dialog logs no rename here, only the scroll.
    EXPECT_EQ(w->log, std::vector<std::string>{"scroll plain"});

    w->log.clear();
    Select({a});
    Name("typed");
    // The name passed in wins over the one typed, and the hook for renaming is called before the
    // scroll. The new note goes directly after a and so before plain.
    w->CreateSiblingFor(a, "given");
    EXPECT_EQ(Names(root), (std::vector<std::string>{"a", "given", "plain", "b"}));
    EXPECT_EQ(w->log, (std::vector<std::string>{"renamed given", "scroll given"}));

    // Refused: neither the note nor its neighbour takes the name.
    w->log.clear();
    Select({a});
    Cancel();
    // The note after a is the one called given. It must not become lost when no new note was made.
    w->CreateSiblingFor(a, "lost");
    EXPECT_EQ(Names(root), (std::vector<std::string>{"a", "given", "plain", "b"}));
    EXPECT_TRUE(w->log.empty());
}

TEST_F(NoteOperations, NotesMadeAtAPointOrAfterANoteAreAnnounced) {
    Name("here");
    w->CreateNode(b, 3.0, 4.0);
    ASSERT_EQ(Names(b), std::vector<std::string>{"here"});
    // The order matters: the rename is told before the new note is announced.
    EXPECT_EQ(w->log, (std::vector<std::string>{"renamed here", "new here"}));

    w->log.clear();
    Cancel();
    w->CreateNode(a11, 1.0, 1.0);
    // The announcement comes even when the dialog was cancelled, with a null note, so an override
    // of NewlyCreated has to accept null.
    EXPECT_EQ(w->log, std::vector<std::string>{"new -"});

    w->log.clear();
    Name("after");
    // Given a parent and the note to follow, this form logs no rename, unlike the form that takes
    // a point.
    w->CreateNode(root, b);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"a", "b", "after"}));
    EXPECT_EQ(w->log, std::vector<std::string>{"new after"});
}

TEST_F(NoteOperations, ASeparatorGoesAfterTheNoteOrLastInTheWindowsNote) {
    Name("rule");
    w->MakeSeparator(a);
    ASSERT_EQ(Names(root), (std::vector<std::string>{"a", "rule", "b"}));
    // The separator is an ordinary note, found here as the next brother of a, whose IsSeparator
    // value is true.
    EXPECT_TRUE(a->Brother()->GetBoolean("IsSeparator"));

    Name("last");
    // Without a note to follow, the separator goes to the end of the window's own note, which is
    // root here.
    w->MakeSeparator(nullptr);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"a", "rule", "b", "last"}));
    EXPECT_TRUE(root->YoungestSon()->GetBoolean("IsSeparator"));

    // Refused: the note that stands after it stays as it was.
    Cancel();
    w->MakeSeparator(a);
    EXPECT_FALSE(b->GetBoolean("IsSeparator"));
    Cancel();
    w->MakeSeparator(root);
    EXPECT_EQ(Names(root).size(), 4u);
    // With adornments the map makes one, which the base model does not.
    struct AdornedMap : MapPolicy {
        using MapPolicy::MapPolicy;
        bool HasAdornments() const override { return true; }
    };
    // Changes only the answer of HasAdornments, on which the command chooses between an adornment
    // and a separator.
    w->SetMapPolicy(new AdornedMap(w.get()));
    w->MakeAdornmentOrSeparator(a);
    EXPECT_EQ(Names(root).size(), 4u);
}

TEST_F(NoteOperations, ALinkIsMadeOnlyBetweenNotesOfOneDocumentThatTheUserConfirms) {
    TestDoc other;
    Node* stranger = Node::Create("stranger", other.GetHypertext()->Root(), nullptr, 0, 0);
    struct Case {
        const char* what;
        Linked* source;
        Linked* dest;
        // A start of -1 stands for no span. A link from a note to itself needs a source span that
        // is not empty and does not begin where the destination begins: start 2 with length 3 and
        // no destination span is accepted, but start 2 to start 2 is not.
        long sourceStart, sourceLength, destStart;
        bool confirm;
        bool made;
    };
    const Case cases[] = {
        {"no source", nullptr, b, -1, 0, -1, true, false},
        {"no destination", a, nullptr, -1, 0, -1, true, false},
        {"a plain link", a, b, -1, 0, -1, true, true},
        {"cancelled", a, b, -1, 0, -1, false, false},
        {"to itself without a span", a, a, -1, 0, -1, true, false},
        {"to itself from an empty span", a, a, 2, 0, -1, true, false},
        {"to itself onto its own span", a, a, 2, 3, 2, true, false},
        {"to itself from a span", a, a, 2, 3, -1, true, true},
        {"into another document", a, stranger, -1, 0, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        undoer->posted.clear();
        // A case refused before the dialog opens leaves its answer unused. The display is reset
        // before the next answer is queued, so that each case meets its own.
        display().Reset();
        display().QueueAnswer(c.confirm ? DialogAnswer().Type(100, "supports").Press(msg_OK)
                                        : DialogAnswer::PressCancel());
        LinkRecord record;
        record.mSource = c.source;
        record.mDest = c.dest;
        record.mSourceStart = c.sourceStart;
        record.mSourceLength = c.sourceLength;
        record.mDestStart = c.destStart;
        w->CreateLink(record);
        auto* action = undoer->Only<CreateLinkAction>();
        // Checks both directions: an action where a link is expected, and none for a refusal or a
        // cancelled dialog.
        EXPECT_EQ(action != nullptr, c.made);
        if (c.made) {
            EXPECT_EQ(record.mName, "supports");
            // The recorder does not carry out what it catches, so the link exists only after Redo,
            // and Made is asked for after that.
            action->Redo();
            ASSERT_NE(action->Made(), nullptr);
            EXPECT_EQ(action->Made()->Name(), "supports");
        }
    }
    doc.readOnly = true;
    undoer->posted.clear();
    LinkRecord record;
    record.mSource = a;
    record.mDest = b;
    w->CreateLink(record);
    EXPECT_TRUE(undoer->posted.empty());
    // The display was last reset at the start of the final row. No dialog was shown since, so
    // neither the link into another document nor the one in a read-only document got as far as
    // asking the user.
    EXPECT_TRUE(display().Shown().empty());
}

TEST_F(NoteOperations, TheNoteToolMakesANoteFromTheToolNotesSelection) {
    a->SetText("alpha beta gamma");
    // Without a tool note nothing happens.
    w->NoteTool(false);
    // The container for notes is made only when a note goes into it, so it must not exist yet.
    EXPECT_EQ(root->FindChildNamed(NoteAction::NoteContainerName), nullptr);

    w->toolNote = a;
    w->anchorStart = 0;
    w->anchorLength = 5;
    w->NoteTool(true);
    Node* notes = root->FindChildNamed(NoteAction::NoteContainerName);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(Names(notes), std::vector<std::string>{"alpha"});

    // Characters 6 to 9 of the text are beta. The new note goes into the container that is already
    // there, after alpha.
    w->anchorStart = 6;
    w->anchorLength = 4;
    w->NoteTool(false);
    EXPECT_EQ(Names(notes), (std::vector<std::string>{"alpha", "beta"}));

    // The text pane counts a picture as a character; the note's text has none.
    a->GetContent()->AddPicture(2, Rect{0, 0, 4, 4}, nullptr, false);
    // In the text gamma begins at 11. The picture put in at 2 comes before it and takes one
    // position in the pane, so the pane reports 12, and the window has to subtract one to get the
    // right five characters.
    w->anchorStart = 12;
    w->anchorLength = 5;
    w->NoteTool(false);
    EXPECT_EQ(Names(notes), (std::vector<std::string>{"alpha", "beta", "gamma"}));

    doc.readOnly = true;
    w->NoteTool(false);
    EXPECT_EQ(Names(notes).size(), 3u);
}

TEST_F(NoteOperations, TheMapPictureGoesToTheClipboardAsOnePDFPageOfItsBounds) {
    w->pictureBounds = Rect{10, 20, 110, 220}; // top, left, bottom, right
    // The width is 220 - 20 = 200 and the height 110 - 10 = 100, which gives the page box looked
    // for below, moved so that it starts at 0, 0.
    w->MapImageToScrap();
    EXPECT_EQ(w->drawn, 1);
    SScrap scrap;
    ASSERT_EQ(scrap.Count(), 1);
    SScrapItem item = scrap.Item(1);
    CFStringRef pdfType = CFStringCreateWithBytes(reinterpret_cast<const UInt8*>("com.adobe.pdf"),
                                                  13, kCFStringEncodingUTF8);
    ASSERT_TRUE(item.HasFlavor(pdfType));
    const std::string pdf = item.GetFlavorDataAsString(pdfType);
    // A CFString from a Create function belongs to the caller, so it is released here, after its
    // last use.
    CFRelease(pdfType);
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 200 100 ]"), std::string::npos);

    // An empty picture leaves the clipboard empty.
    w->pictureBounds = Rect{};
    w->CopyMapImage();
    // The PDF from the first copy must be gone too: an empty picture still clears what the
    // clipboard held. It is not drawn, so the count stays at 1.
    EXPECT_EQ(SScrap().Count(), 0);
    EXPECT_EQ(w->drawn, 1);
}

TEST_F(NoteOperations, SoundsTravelThroughTheClipboardAndFilesAreCleared) {
    Select({a});
    {
        Handle data = NewHandleFrom(std::string("sound bytes"));
        w->SetSound(data);
        // The handle still belongs to the caller after SetSound. The note's sound is copied and
        // compared further on, so it cannot depend on this handle.
        DisposeHandle(data);
    }
    w->CopySound();
    Select({b});
    w->PasteSound();
    ASSERT_TRUE(b->GetSoundPolicy()->HasSound());
    // Compares the sound itself, as merely having one would not show that it is the one from a.
    EXPECT_TRUE(b->GetSoundPolicy()->HasSound(a->GetSoundPolicy()->GetSound()));
    w->ClearSound();
    EXPECT_FALSE(b->GetSoundPolicy()->HasSound());
    // Recording keeps what the input gave (the tests' four buffers of 1,024 samples) as a
    // 16-bit sound resource of format 1; without an input one alert says so and the note
    // keeps its sound.
    display().Reset();
    w->RecordSound();
    ASSERT_TRUE(b->GetSoundPolicy()->HasSound());
    const std::string recorded = HandleToString(b->GetSoundPolicy()->GetSound());
    // The length has to be given, because the text starts with a zero byte and would otherwise end
    // there. The two bytes are the number 1, high byte first.
    EXPECT_EQ(recorded.substr(0, 2), std::string("\0\1", 2));
    toolbox::SoundSamples samples;
    ASSERT_EQ(toolbox::DecodeSoundResource(recorded, samples), noErr);
    // Four buffers of 1,024 samples make 4 * 1,024 = 4,096 frames in one channel.
    EXPECT_EQ(samples.Frames(), 4096u);
    EXPECT_EQ(samples.channels, 1);
    ASSERT_EQ(display().Shown().size(), 1u); // the recording's own
    {
        // The input is a setting outside the fixture, so it is kept here and put back after the
        // failing recording; otherwise later tests would record from the missing file.
        const std::string input = toolbox::media::AudioInput();
        toolbox::media::SetAudioInput("filesrc location=/nonexistent-folder/sound ! wavparse");
        w->RecordSound();
        toolbox::media::SetAudioInput(input);
    }
    ASSERT_EQ(display().Shown().size(), 2u);
    EXPECT_NE(display().Shown()[1].texts[0].find("No sound input"),
              std::string::npos);
    // The failed recording must not have replaced or emptied the sound made before.
    EXPECT_EQ(HandleToString(b->GetSoundPolicy()->GetSound()), recorded);
    w->ClearSound();
    // Nothing selected: nothing to play, keep or copy.
    Select({});
    // There is nothing to compare here; the three calls only have to return when no note is
    // selected.
    w->PlaySound();
    w->CopySound();
    w->PasteSound();
}

namespace {

// A document model that records what the window asks it to create, and creates nothing.
struct CreationRecorder : Hypertext {
    std::vector<std::string> asked;
    std::string defaultType = "proposed";
    CreationRecorder() : Hypertext(nullptr) {}
    std::string GetDefaultPathname() const override { return defaultType; }
    void SetDefaultPathname(const std::string& type) override { defaultType = type; }
    static std::string NameOf(const Node* n) { return n ? n->Name() : "-"; }
    void CreateAt(int kind, Node* parent, double x, double y, bool first, bool second) override {
        asked.push_back(std::to_string(kind) + " in " + NameOf(parent) + " at " +
                        std::to_string(int(x)) + "," + std::to_string(int(y)) + " " +
                        std::to_string(first) + std::to_string(second));
    }
    void CreateAt(int kind, Node* parent, Node* after, bool first, bool second) override {
        asked.push_back(std::to_string(kind) + " in " + NameOf(parent) + " after " + NameOf(after) +
                        " " + std::to_string(first) + std::to_string(second));
    }
};

// A window whose operations reach the recording model.
struct RecordedWindow : NoteWindow {
    CreationRecorder* recorder = nullptr;
    // The notes in these tests still belong to the fixture's model; only what the window asks of
    // its hypertext goes to the recorder.
    Hypertext* GetHypertext() const override { return recorder; }
};

} // namespace

TEST_F(NoteOperations, EachKindOfNoteIsAskedOfTheModelWhereItBelongs) {
    // Declared before the window, and so destroyed after it, because the window keeps a plain
    // pointer to it.
    CreationRecorder recorder;
    auto window = std::make_unique<RecordedWindow>();
    window->recorder = &recorder;
    window->SetParent(a);
    window->CreateNode(a, 2.0, 3.0);
    window->CreateNode(a, a1);
    window->MakeAdornment(a1);
    window->MakeAdornment(nullptr);
    window->MakeAdornment(root);
    window->MakeSeparator(a1);
    window->MakeSeparator(nullptr);
    // Notes and separators are both kind 0, and a separator differs by its two true flags;
    // adornments are kind 2. An adornment for null or for root, which has no place among the
    // children of a, goes into a with no note to follow. A separator for null follows a1, the last
    // child of a, so its line equals the one before.
    EXPECT_EQ(recorder.asked, (std::vector<std::string>{
                                  "0 in a at 2,3 00",
                                  "0 in a after a1 00",
                                  "2 in a after a1 00",
                                  "2 in a after - 00",
                                  "2 in a after - 00",
                                  "0 in a after a1 11",
                                  "0 in a after a1 11",
                              }));
}

namespace {

// A view policy that records the windows it is asked to open.
struct OpenedViews : FablegroveViews {
    std::vector<std::string>* opened;
    OpenedViews(Hypertext* h, std::vector<std::string>* o) : FablegroveViews(h), opened(o) {}
    // Notes the request and returns no view, so the window's commands have to get by with a null
    // result.
    HypertextView* Note(const char* kind, const Node* n) {
        opened->push_back(std::string(kind) + " " + (n ? n->Name() : "-"));
        return nullptr;
    }
    HypertextView* TextSpace(Node* n) override { return Note("text", n); }
    HypertextView* Outline(Node* n, bool) override { return Note("outline", n); }
    HypertextView* GetInfo(Node* n) override { return Note("info", n); }
    HypertextView* IrisView(Node* n) override { return Note("iris", n); }
};

} // namespace

TEST_F(NoteOperations, OtherViewsOfANoteOpenThroughTheDocumentsFactory) {
    std::vector<std::string> opened;
    model->SetViewPolicy(new OpenedViews(model, &opened));
    root->SetName("top");
    // The outline opened is that of the parent, a, with a1 selected in it. The root has no parent,
    // so its own outline is opened.
    w->OpenOutline(a1);
    EXPECT_TRUE(a1->IsSelected());
    w->OpenOutline(root);
    w->OpenOutline(nullptr);
    // The factory returned null for this view, yet the answer is true: it tells that there was a
    // note to ask for, not that a view was opened.
    EXPECT_TRUE(w->GetInfoFor(b));
    EXPECT_FALSE(w->GetInfoFor(nullptr));
    w->NewlyCreatedNote(a11);
    w->TextWindowForNewNote(b);
    w->TextWindowForNewNote(nullptr);
    Node* gone = Make("gone", root);
    gone->Hide(true);
    w->TextWindowForNewNote(gone);
    delete gone;
    // The neighbourhood of the selected note, or else of the note the window shows.
    Select({a1});
    w->EasterEgg();
    Select({});
    w->EasterEgg();
    // Eleven calls leave seven entries: the three with a null note and the one with a hidden note
    // open nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{"outline a", "outline top", "info b", "text a11",
                                                "text b", "iris a1", "iris top"}));
}

TEST_F(NoteOperations, CuttingCopiesAndDeletesAndClearingAFileAlwaysTellsTheWindow) {
    struct FileWindow : NoteWindow {
        int cleared = 0;
        void DoClearFile() override { ++cleared; }
    };
    // Set up by hand, because OpenWindow makes a plain NoteWindow. It also gets no recorder, so
    // nothing that it posts is held back undone.
    auto window = std::make_unique<FileWindow>();
    window->SetPreferences(doc.GetPreferences());
    window->ForHypertext(model);
    window->SetParent(root);
    Select({b});
    window->Cut();
    // Cutting hides the note and does not destroy it, so the pointer b can still be used here.
    EXPECT_TRUE(b->IsHidden());
    EXPECT_TRUE(Clipboard().HasFlavor(model->ScrapFlavor()));

    model->Attributes()->CreateBasicAttribute("File", "User", true, Attribute::kStringType);
    // Names a file that does not exist; launching it only has to return.
    a->Set("File", "/no/such/file");
    Select({a});
    window->LaunchFile();
    window->ClearFile();
    EXPECT_EQ(a->GetString("File"), "");
    Select({});
    window->ClearFile();
    // One call is for the selected note a and one is for the empty selection, so the hook does not
    // depend on a file having been cleared.
    EXPECT_EQ(window->cleared, 2);
}

TEST_F(NoteOperations, TheLinkDialogProposesTheDefaultTypeAndTheChosenOneBecomesIt) {
    CreationRecorder recorder;
    auto window = std::make_unique<RecordedWindow>();
    window->recorder = &recorder;
    // The fixture's recorder is attached to w, so this window needs one of its own to catch the
    // action.
    auto* caught = new RecordingUndoer;
    window->AddAttachment(caught);
    LinkRecord record;
    record.mSource = a;
    record.mDest = b;
    display().QueueAnswer(DialogAnswer().Type(100, "chosen").Press(msg_OK));
    window->CreateLink(record);
    ASSERT_FALSE(display().Shown().empty());
    // Refers to the dialog shown last, so it is read before the next CreateLink shows another.
    const auto& texts = display().Shown().back().texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "proposed"), texts.end());
    EXPECT_EQ(recorder.defaultType, "chosen");
    EXPECT_NE(caught->Only<CreateLinkAction>(), nullptr);

    // Cancelled, the default stays.
    display().QueueAnswer(DialogAnswer::PressCancel());
    window->CreateLink(record);
    EXPECT_EQ(recorder.defaultType, "chosen");
    // The one action is that of the confirmed link; the cancelled dialog added none.
    EXPECT_EQ(caught->posted.size(), 1u);
}

TEST_F(NoteOperations, OutlineStructureChangesOnlyWhereThereIsSomethingToMove) {
    // Promoting needs a child, which a has in a1 and b lacks. Demoting needs a sibling after the
    // note: b follows a, and nothing follows b. The recorder leaves the actions undone, so every
    // row meets the same tree.
    const struct {
        const char* what;
        Node* note;
        bool promote; // else demote
        bool posted;
    } cases[] = {
        {"children to promote", a, true, true}, {"no children", b, true, false},
        {"no note", nullptr, true, false},      {"a sibling to demote", a, false, true},
        {"no next sibling", b, false, false},   {"no note to demote", nullptr, false, false},
    };
    for (const auto& c : cases) {
        undoer->posted.clear();
        if (c.promote)
            w->PromoteChildren(c.note);
        else
            w->DemoteSiblings(c.note);
        // Stops the test on a wrong count, as posted[0] is read next.
        ASSERT_EQ(undoer->posted.size(), c.posted ? 1u : 0u) << c.what;
        if (c.posted) {
            // Through a reference typeid gives the class of the action itself; applied to the
            // pointer it would only give that of LAction.
            const LAction& action = *undoer->posted[0];
            EXPECT_EQ(typeid(action),
                      c.promote ? typeid(NodePromoteAction) : typeid(NodeDemoteAction));
        }
    }
    doc.readOnly = true;
    undoer->posted.clear();
    w->PromoteChildren(a);
    w->DemoteSiblings(a);
    EXPECT_TRUE(undoer->posted.empty());
}

TEST_F(NoteOperations, TheWordCountIsThatOfTheShownNotesText) {
    a->SetText("one two three");
    auto shown = OpenWindow(a);
    EXPECT_EQ(shown->WordCount(), 3);
    // The window on root does not add up the words of the notes inside it, so the three words of a
    // do not count here.
    EXPECT_EQ(w->WordCount(), 0);
}
