// The command policy every window shares: following links and wiki words, locking,
// indenting, going inside and up.

#include "hypertext/History.h"
#include "model/AliasNode.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "support/FakeOpener.h"
#include "support/TempFolder.h"
#include "text/Exploder.h"
#include "views/CommandFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct CommandPolicyTest : CommandTest {
    CommandPolicy* policy = nullptr;

    void SetUp() override {
        CommandTest::SetUp();
        policy = window->GetCommands();
    }

    Link* Join(Node* from, Node* to, long start = -1, long length = 0, std::string url = {}) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mSourceStart = start;
        r.mSourceLength = length;
        r.mURL = std::move(url);
        return model->CreateLink(r);
    }
};

// Following

enum class Case { WebLink, PlainLink, WikiFound, WikiNewOK, WikiNewCancel, NoWikiWord };

struct FollowRow {
    Case what;
    std::string word;
    bool answer;
    Lines heard;          // what the window was told, in order
    std::string selected; // afterwards; "-" for none
};

TEST_F(CommandPolicyTest, FollowingAPlainLinkOrAWikiWord) {
    const FollowRow rows[] = {
        {Case::WebLink, "", true, {}, "b"},
        {Case::PlainLink, "", true, {"do go to c"}, "c"},
        {Case::WikiFound, "WikiNote", true, {"do go to WikiNote"}, "WikiNote"},
        {Case::WikiNewOK, "NewIdea", true, {"do go to NewIdea"}, "NewIdea"},
        {Case::WikiNewCancel, "NewIdea", false, {}, "b"},
        {Case::NoWikiWord, "plain", false, {}, "b"},
    };
    for (const FollowRow& row : rows) {
        SCOPED_TRACE(row.word + " case " + std::to_string(int(row.what)));
        // A fresh model each time: links, wiki notes and made notes do not carry over.
        TearDown();
        model = std::make_unique<CommandModel>();
        root = model->Root();
        SetUp();
        testsupport::TempFolder dir;
        testsupport::StFakeOpener opener(dir);
        switch (row.what) {
        case Case::WebLink:
            Join(b, c, -1, 0, "https://example.org/a b");
            break;
        case Case::PlainLink:
            Join(b, c);
            break;
        case Case::WikiFound:
            Make("WikiNote", a2);
            break;
        case Case::WikiNewOK:
            Answer(true, 2);
            break;
        case Case::WikiNewCancel:
            Answer(false);
            break;
        case Case::NoWikiWord:
            break;
        }
        Select({b});
        Take();
        EXPECT_EQ(policy->FollowPlainLink(row.word), row.answer);
        EXPECT_EQ(Take(), row.heard);
        EXPECT_EQ(CommandWindow::NameOf(Selected()), row.selected);
        if (row.what == Case::WebLink) {
            EXPECT_EQ(opener.Log(), "https://example.org/a b\n");
        }
        if (row.what == Case::WikiNewOK) {
            EXPECT_EQ(root->YoungestSon()->Name(), "NewIdea"); // last in the window's note
            if (row.what == Case::WikiNewCancel) {
                EXPECT_EQ(model->FindNodeNamed("NewIdea"), nullptr);
            }
        }
    }
}

TEST_F(CommandPolicyTest, NoLinkFollowsNothing) {
    EXPECT_FALSE(policy->DoFollowLink(nullptr));
    EXPECT_FALSE(policy->FollowDefaultLink()); // nothing selected
    Select({b});
    EXPECT_FALSE(policy->Navigate()); // the empty word is no wiki word
    EXPECT_FALSE(policy->CanNavigate());
}

TEST_F(CommandPolicyTest, NavigateFollowsTheFirstLinkNeitherHiddenNorInText) {
    Node* hidden = Make("hidden", root);
    Join(b, a, 0, 3); // anchored in b's text
    Join(b, hidden);
    hidden->Hide(true);
    Join(b, c);
    Join(b, a1);
    Select({b});
    EXPECT_TRUE(policy->CanNavigate());
    Take();
    EXPECT_TRUE(policy->Navigate());
    EXPECT_EQ(Take(), Lines{"do go to c"});
    // Back into the tree, so that the model deletes it.
    hidden->Hide(false);
    hidden->DoMoveToInternal(root, root->YoungestSon(), 0, 0);
}

TEST_F(CommandPolicyTest, GraphicsLinksGoToTheLinksDestinationOffset) {
    LinkRecord r;
    r.mSource = b;
    r.mDest = c;
    r.mDestStart = 12;
    r.mDestLength = 4;
    Link* link = model->CreateLink(r);
    Take();
    EXPECT_TRUE(policy->FollowGraphicsLink(link));
    EXPECT_EQ(Take(), Lines{"do go to c 12"});
}

// Locking

TEST_F(CommandPolicyTest, ToggleLockFollowsTheFirstNote) {
    c->SetBoolean("Lock", true);
    policy->ToggleLock(NodeVector());
    policy->ToggleLock([&] {
        NodeVector v;
        v.push_back(b); // unlocked first: all lock
        v.push_back(c);
        return v;
    }());
    EXPECT_TRUE(b->IsLocked());
    EXPECT_TRUE(c->IsLocked());
    a->SetBoolean("Lock", false);
    policy->ToggleLock([&] {
        NodeVector v;
        v.push_back(c); // locked first: all unlock
        v.push_back(a);
        v.push_back(b);
        return v;
    }());
    EXPECT_FALSE(a->IsLocked());
    EXPECT_FALSE(b->IsLocked());
    EXPECT_FALSE(c->IsLocked());
}

// Indenting

NodeVector List(std::initializer_list<Node*> notes) {
    NodeVector v;
    for (Node* n : notes)
        v.push_back(n);
    return v;
}

TEST_F(CommandPolicyTest, IndentingOneNote) {
    window->SetParent(a);
    // A first child has no elder sibling.
    policy->Indent(a1);
    EXPECT_EQ(Names(a), (Lines{"a1", "a2"}));
    // Into the elder sibling as its last child; the collapsed sibling is expanded and the
    // moved note selected.
    policy->Indent(a2);
    EXPECT_EQ(Names(a), Lines{"a1"});
    EXPECT_EQ(Names(a1), Lines{"a2"});
    EXPECT_TRUE(pane.IsExpanded(a1));
    EXPECT_EQ(Selected(), a2);
}

TEST_F(CommandPolicyTest, IndentingSkipsEldersThatCannotTakeChildren) {
    window->SetParent(a);
    Node* alias = AliasNode::CreateFor(b, a, a1, 0, 0, true);
    ASSERT_EQ(alias->Brother(), a2);
    EXPECT_FALSE(alias->CanReceiveChildren());
    // a2's nearest elder is the alias: it goes into a1 instead.
    policy->Indent(a2);
    EXPECT_EQ(Names(a1), Lines{"a2"});
    // An alias first in its container has no elder that takes children.
    Node* lone = AliasNode::CreateFor(c, b, nullptr, 0, 0, true);
    Node* after = Make("after", b);
    EXPECT_FALSE(policy->CanIndent(after));
    policy->Indent(after);
    EXPECT_EQ(after->Father(), b);
    EXPECT_EQ(lone->Brother(), after);
}

TEST_F(CommandPolicyTest, IndentingAnExpandedTargetLeavesTheSelection) {
    pane.expanded.insert(a1);
    Select({b});
    policy->Indent(a2);
    EXPECT_EQ(Names(a1), Lines{"a2"});
    EXPECT_EQ(Selected(), b);
}

TEST_F(CommandPolicyTest, IndentingAListOfNotes) {
    // Different parents: nothing at all.
    policy->Indent(List({a2, c}));
    EXPECT_EQ(Names(a), (Lines{"a1", "a2"}));
    EXPECT_EQ(Names(root), (Lines{"a", "b", "c"}));
    // One parent: in outline order whatever the list's order, so b goes into a first and
    // then c follows it there, its nearest elder now being a.
    model->UpdateOutlineOrder();
    policy->Indent(List({c, b}));
    EXPECT_EQ(Names(a), (Lines{"a1", "a2", "b", "c"}));
    EXPECT_EQ(Names(root), (Lines{"a"}));
    EXPECT_EQ(window->layouts.back(), nullptr);
}

TEST_F(CommandPolicyTest, UnIndentingNotes) {
    // A top-level note and the root stay.
    policy->UnIndent(b);
    policy->UnIndent(root);
    EXPECT_EQ(Names(root), (Lines{"a", "b", "c"}));
    // Mixed parents: the slide plays, nothing moves.
    policy->UnIndent(List({a21, a1}));
    EXPECT_EQ(Names(a), (Lines{"a1", "a2"}));
    EXPECT_EQ(Names(a2), Lines{"a21"});
    // One parent: after the old parent, in their former order.
    model->UpdateOutlineOrder();
    policy->UnIndent(List({a2, a1, b}));
    EXPECT_EQ(Names(root), (Lines{"a", "a1", "a2", "b", "c"}));
}

TEST_F(CommandPolicyTest, ListsNeedAMapPane) {
    window->pane = nullptr;
    policy->Indent(List({a2}));
    policy->UnIndent(List({a1}));
    EXPECT_EQ(Names(a), (Lines{"a1", "a2"}));
}

// Going inside and up

TEST_F(CommandPolicyTest, GoingInside) {
    Node* alias = AliasNode::CreateFor(b, root, c, 0, 0, true);
    policy->GoInside(alias);
    policy->GoInside(root); // shown already
    policy->GoInside(nullptr);
    EXPECT_EQ(window->GetParentNode(), root);

    Select({a});
    policy->GoInside(a);
    EXPECT_EQ(window->GetParentNode(), a);
    EXPECT_EQ(model->Selection()->SelectionCount(), 0);
    EXPECT_EQ(model->GetHistory()->GetHistoryList().back()->GetNode(), a);
}

TEST_F(CommandPolicyTest, GoingUpFromTheSelectionOrTheWindowsNote) {
    policy->GoUp(); // the root's window: no parent to go to
    EXPECT_TRUE(Take().empty());
    window->SetParent(a2);
    policy->GoUp();
    EXPECT_EQ(Take(), Lines{"do go to a"});
    EXPECT_EQ(Selected(), a);
    Select({a21});
    policy->GoUp();
    EXPECT_EQ(Selected(), a2);
}

TEST_F(CommandPolicyTest, ArrowMovesAlongTheTree) {
    Select({a2});
    policy->GoLeft();
    EXPECT_EQ(Selected(), a1);
    policy->GoRight();
    EXPECT_EQ(Selected(), a2);
    policy->GoNext();
    EXPECT_EQ(Selected(), a21);
    policy->GoPrevious();
    EXPECT_EQ(Selected(), a2);
    policy->GoDown();
    EXPECT_EQ(window->GetParentNode(), a2);
}

TEST_F(CommandPolicyTest, BackupGoesToTheNoteReadBefore) {
    model->GetHistory()->Remember(b);
    model->GetHistory()->Remember(c);
    Take();
    policy->Backup();
    EXPECT_EQ(Take(), Lines{"do go to b"});
}

TEST_F(CommandPolicyTest, SetFontNeedsAnEditableWindowWithText) {
    policy->SetFont(7);
    model->readOnly = true;
    policy->SetFont(8);
    EXPECT_EQ(text.log, Lines{"style 1 7"});
}

TEST_F(CommandPolicyTest, OpeningTextWindowsOfOriginals) {
    Node* alias = AliasNode::CreateFor(b, root, c, 0, 0, true);
    policy->OpenTextSpaces(List({alias, a}));
    Select({c});
    policy->OpenView();
    EXPECT_EQ(Take(), (Lines{"text b", "text a", "text c"}));
}

// An exploder that logs the notes it is asked to split.
struct LoggingExploder : Exploder {
    Lines* log;
    explicit LoggingExploder(Lines* into) : log(into) {}
    void DoExplode(Node* note) override { log->push_back("explode " + note->Name()); }
};

TEST_F(CommandPolicyTest, ExplodingUsesTheRegisteredExploderThenSelectsTheNote) {
    Exploder::SetMaker([this](HypertextView*) { return std::make_unique<LoggingExploder>(&log); });
    policy->Explode(root);
    policy->Explode(nullptr);
    model->readOnly = true;
    policy->Explode(b);
    model->readOnly = false;
    policy->Explode(c);
    Exploder::SetMaker(nullptr);
    EXPECT_EQ(Take(), Lines{"explode c"});
    EXPECT_EQ(Selected(), c);
    // With no exploder the note is only selected.
    policy->Explode(b);
    EXPECT_EQ(Selected(), b);
}

TEST_F(CommandPolicyTest, BrowsingLinksGoesToThePickedLinksNote) {
    EXPECT_FALSE(policy->BrowseLinks()); // nothing selected
    Join(b, a);
    Join(b, c);
    Select({b});
    Answer(false);
    EXPECT_FALSE(policy->BrowseLinks());
    toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer().DoubleClickRow(2000, 1));
    Take();
    EXPECT_TRUE(policy->BrowseLinks());
    EXPECT_EQ(Take(), Lines{"do go to c"});
}

} // namespace
