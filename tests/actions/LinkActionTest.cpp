/*
 * Runs the actions that create, edit, promote and delete links, and the one that deletes notes,
 * through posting, undo and redo. The tests start from the fixture's three links, whose types in
 * order are agree, example and an empty one, and the expected lists and positions rest on that
 * order. Some tests compare text pictures of the whole state taken between steps, others the order
 * of types or single values of a link. Undo and redo work on the last action posted, so the order
 * of the posts decides what a later check means.
 */
#include "actions/ActionFixture.h"
#include "actions/BundleDeleteAction.h"
#include "actions/CreateLinkAction.h"
#include "actions/DeleteLinkAction.h"
#include "actions/LinkEditAction.h"
#include "actions/LinkPromoteAction.h"
#include "model/CNode.h"
#include "toolbox/framework/LException.h"

namespace {

struct LinkActionTest : ActionTest {
    static LinkRecord Between(Node* from, Node* to, const std::string& type) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mName = type;
        return r;
    }
    // Follows the order of the link list, so one comparison shows both which links exist and where
    // they stand.
    std::vector<std::string> Types() const {
        std::vector<std::string> types;
        for (Link* l : links->All())
            types.push_back(l->Name());
        return types;
    }
};

} // namespace

// Deleting a link and undoing makes a new link object; the actions made before must find
// that one and never touch the one that was destroyed.
TEST_F(LinkActionTest, ActionsFindTheirLinkAgainAfterItWasMadeAnew) {
    LinkRecord r = Between(b, a, "new");
    auto* create = new CreateLinkAction(r);
    Post(create);
    const std::string made = Tree();
    Post(new LinkEditAction(create->Made(), "edited", "g", 0));
    const std::string edited = Tree();
    // Positions count from 1 and false means before the target, so the new link goes to the head
    // of the list, ahead of agree.
    Post(new LinkPromoteAction(create->Made(), LinkAt(1), false));
    const std::string promoted = Tree();
    ASSERT_EQ(LinkAt(1)->Name(), "edited");
    Post(new DeleteLinkAction(LinkAt(1)));
    const std::string deleted = Tree();
    Post(new BundleDeleteAction(Set({b})));
    const std::string noteGone = Tree();

    const std::vector<std::string> states = {made, edited, promoted, deleted, noteGone};
    // The second round works on links that the redos of the first one made, not on those the
    // actions were posted with.
    for (int round = 0; round < 2; ++round) {
        // Undoing action i must give the state after action i - 1: with i = 4 the note's deletion
        // is taken back and the fourth picture, deleted, must return.
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            Undo();
            EXPECT_EQ(Tree(), states[i - 1]) << round << ' ' << i;
        }
        // The fifth undo takes back the creation itself. No picture was kept from before it, so
        // the three starting types are compared instead.
        Undo();
        EXPECT_EQ(Types(), (std::vector<std::string>{"agree", "example", ""}));
        for (const std::string& state : states) {
            Redo();
            EXPECT_EQ(Tree(), state) << round;
        }
    }
    // The deleted note's links are hidden, not gone, and come back with it.
    EXPECT_EQ(links->size(), 3u);
    EXPECT_TRUE(LinkAt(1)->IsHidden());
    Undo();
    EXPECT_FALSE(LinkAt(1)->IsHidden());
    Redo();
    Undo();
    EXPECT_EQ(Tree(), deleted);
}

TEST_F(LinkActionTest, CreatingSelectsTheDestinationUnlessItIsAWebLink) {
    LinkRecord r;
    r.mSource = a;
    r.mDest = c;
    r.mSourceLength = -1;
    r.mDestLength = -1;
    // Selecting b, which is neither end of the link, lets the checks below tell whether the action
    // changed the selection.
    SelectOnly(Set({b}));
    auto* create = new CreateLinkAction(r);
    Post(create);
    // The lengths of -1 in the record must reach the link as 0.
    EXPECT_EQ(create->Made()->GetSourceLength(), 0);
    EXPECT_EQ(create->Made()->GetDestLength(), 0);
    EXPECT_TRUE(c->IsSelected());
    // Undo selects the source a, not b, which was selected before the creation.
    Undo();
    EXPECT_TRUE(a->IsSelected());
    EXPECT_EQ(links->size(), 3u);

    // The record still names c as its destination, but with a URL set the selection must stay on
    // b.
    r.mURL = "http://example.org/";
    SelectOnly(Set({b}));
    Post(new CreateLinkAction(r));
    EXPECT_TRUE(b->IsSelected());

    // Deleted by other means: undoing the creation leaves everything as it is.
    r.mTitle = "another";
    Post(create = new CreateLinkAction(r));
    create->Made()->Delete();
    const std::string before = Snapshot();
    Undo();
    EXPECT_EQ(Snapshot(), before);

    LinkRecord empty;
    EXPECT_THROW(Post(new CreateLinkAction(empty)), LException);
}

TEST_F(LinkActionTest, ADeletedLinkComesBackAtItsPriority) {
    Join(a, c, "four");
    Join(b, a, "five");
    // With two links joined there are five, so these are the middle, the last and the first
    // position.
    for (unsigned long priority : {3UL, 5UL, 1UL}) {
        const std::vector<std::string> before = Types();
        Post(new DeleteLinkAction(LinkAt(priority)));
        EXPECT_EQ(links->size(), 4u);
        Undo();
        EXPECT_EQ(Types(), before) << priority;
    }
}

TEST_F(LinkActionTest, APromotedLinkGoesBackAfterTheLinkBeforeIt) {
    Post(new LinkPromoteAction(LinkAt(1), LinkAt(3), true));
    EXPECT_EQ(Types(), (std::vector<std::string>{"example", "", "agree"}));
    // The link agree had none before it, so this undo must return it to the head; the second undo
    // below returns a link to the end, after example.
    Undo();
    EXPECT_EQ(Types(), (std::vector<std::string>{"agree", "example", ""}));
    Post(new LinkPromoteAction(LinkAt(3), LinkAt(1), false));
    EXPECT_EQ(Types(), (std::vector<std::string>{"", "agree", "example"}));
    Undo();
    EXPECT_EQ(Types(), (std::vector<std::string>{"agree", "example", ""}));
}

TEST_F(LinkActionTest, EditingTypeGuardAndStyleKeepsTheOtherValues) {
    Link* l = LinkAt(2);
    l->SetURL("http://example.org/");
    l->SetTarget("_top");
    l->SetTitle("T");
    Forget();
    // Only type, guard and style are passed, so the URL, target and title set above must survive.
    Post(new LinkEditAction(l, "other", "if", 0));
    l = LinkAt(2);
    EXPECT_EQ(l->Name(), "other");
    EXPECT_EQ(l->Guard(), "if");
    EXPECT_EQ(l->URL(), "http://example.org/");
    EXPECT_EQ(l->Title(), "T");
    EXPECT_TRUE(view.flags[b] & Node::kChangeLinks);
    Undo();
    EXPECT_EQ(l->Name(), "example");
    EXPECT_EQ(l->Guard(), "");
    EXPECT_EQ(l->Target(), "_top");
}

TEST_F(LinkActionTest, AnEditedPrototypeLinkIsForgottenByItsDestinationAndRecalledOnUndo) {
    CNode* prototype = CNode::Create("P", root, root->YoungestSon(), 0, 0, false);
    Link* l = Join(a, prototype, Link::kPrototype);
    prototype->SetPrototypeCache(l);
    Post(new LinkEditAction(l, "example", "", 0));
    // The link no longer has the prototype type, so its destination must drop the pointer cached
    // above.
    EXPECT_EQ(prototype->PrototypeLink(), nullptr);
    Undo();
    EXPECT_EQ(prototype->PrototypeLink(), l);

    Post(new LinkEditAction(l, "example", "", 0));
    Undo();
    // Two edits in a row: the first takes the prototype type away, the second gives it back and
    // the link is cached again. One undo returns to the type other, so the cache must be empty.
    Post(new LinkEditAction(LinkAt(4), "other", "", 0));
    Post(new LinkEditAction(LinkAt(4), Link::kPrototype.c_str(), "", 0));
    EXPECT_EQ(prototype->PrototypeLink(), l);
    Undo();
    EXPECT_EQ(prototype->PrototypeLink(), nullptr);
}

// An end destroyed outside the undo list (as an agent destroys the aliases it gathered) is
// never reached again: redo makes no link and undo selects nothing.
TEST_F(LinkActionTest, ALinkWhoseEndWasDestroyedIsNotMadeAgain) {
    for (bool sourceGoes : {true, false}) {
        SCOPED_TRACE(sourceGoes);
        Node* end = Make("End", root, 20, 0);
        LinkRecord r = sourceGoes ? Between(end, b, "gone") : Between(a, end, "gone");
        Post(new CreateLinkAction(r));
        Undo();
        delete end;
        // Taken after the end is destroyed, so the comparisons show only what redo and undo
        // change.
        const std::string before = Snapshot();
        Redo();
        EXPECT_EQ(Snapshot(), before);
        Undo();
        EXPECT_EQ(Snapshot(), before);
        doc.PostAction(nullptr);
    }
}

// A provisional note, hidden until a move places it, is out of the document's index but alive:
// a link from it is made, undone and made again.
TEST_F(LinkActionTest, ALinkFromAProvisionalNoteIsMadeAndRedone) {
    Node* provisional = Make("Provisional", root, 20, 0);
    provisional->Hide(true);
    LinkRecord r = Between(provisional, b, "early");
    auto* create = new CreateLinkAction(r);
    Post(create);
    ASSERT_NE(create->Made(), nullptr);
    Undo();
    // The action holds no link while undone, so a pointer from Made() must be fetched again after
    // a redo.
    EXPECT_EQ(create->Made(), nullptr);
    Redo();
    ASSERT_NE(create->Made(), nullptr);
    EXPECT_EQ(create->Made()->Name(), "early");
    doc.PostAction(nullptr);
    delete provisional;
}
