/*
 * Checks how a document's link list orders, filters and drops links, and whom it tells of changes.
 * The tests on the link fixture share its notes a, b and c and its list, and inside a test each
 * expectation rests on the order left by the steps before it. The LinkManagerModel tests build a
 * bare Hypertext instead, whose overrides count the links reported as added and removed. Where
 * deletion matters, they compare Link::sCount before and after, since a link can leave the list
 * and still exist.
 */
#include "model/Path.h"
#include "support/LinkFixture.h"
#include "toolbox/framework/LException.h"

#include <stdexcept>

namespace {

struct Manager : NotesToLink {};

TEST_F(Manager, PrioritiesAreOneBasedPositionsAndInsertReorders) {
    Link* first = Join(a, b);
    Link* second = Join(a, c);
    Link* third = Join(a, b);
    EXPECT_EQ(links->PriorityOf(first), 1u);
    EXPECT_EQ(links->PriorityOf(second), 2u);
    EXPECT_EQ(links->PriorityOf(third), 3u);
    // Positions start at 1, so 0 is free to mean "not in the list", which is also the answer for
    // null.
    EXPECT_EQ(links->PriorityOf(nullptr), 0u);
    EXPECT_EQ(links->Get(0), first);
    // Get counts from 0 although priorities count from 1: with three links the last valid index is
    // 2.
    EXPECT_THROW(links->Get(3), std::out_of_range);
    EXPECT_EQ(links->ListLinksFrom(a, 0), (LinkBundle{first, second, third}));

    // Index 0 is the front. The third link goes from priority 3 to 1 and the other two move down
    // by one; the lists of a and b must show the new order as well.
    links->Insert(third, 0UL, 0);
    EXPECT_EQ(links->PriorityOf(third), 1u);
    EXPECT_EQ(links->PriorityOf(first), 2u);
    EXPECT_EQ(links->PriorityOf(second), 3u);
    EXPECT_EQ(links->ListLinksFrom(a, 0), (LinkBundle{third, first, second}));
    EXPECT_EQ(links->ListLinksTo(b, 0), (LinkBundle{third, first}));

    // The order was third, first, second. Taking second out and putting it before first gives
    // third, second, first.
    links->InsertBefore(second, first);
    EXPECT_EQ(links->All(), (LinkBundle{third, second, first}));
    // The error code matters here and not just the exception type, so the exception is caught by
    // hand; ADD_FAILURE covers the case where nothing is thrown.
    try {
        links->Insert(nullptr, 0UL, 0);
        ADD_FAILURE();
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
    }
}

TEST_F(Manager, HiddenEndsAndHiddenLinksStayOutOfTheVisibleLists) {
    Link* ab = Join(a, b);
    Link* ac = Join(a, c);
    EXPECT_EQ(links->ListLinksFrom(a, 0), (LinkBundle{ab, ac}));

    // A hidden source silences all its visible lists, text links included, while asking with 1
    // still gives both links in order.
    a->Hide(true);
    EXPECT_EQ(links->ListLinksFrom(a, 0), LinkBundle());
    EXPECT_EQ(links->ListLinksFrom(a, 1), (LinkBundle{ab, ac}));
    EXPECT_EQ(links->ListLinks(a, 0), LinkBundle());
    EXPECT_EQ(links->ListTextLinksFrom(a, 0), LinkBundle());
    EXPECT_EQ(links->HiddenLinks(), (LinkBundle{ab, ac}));
    a->Hide(false);

    // A link made to an already hidden note joins the whole list at once but counts as hidden, so
    // b, though visible itself, shows no links.
    c->Hide(true);
    Link* hidden = Join(b, c);
    EXPECT_EQ(links->All(), (LinkBundle{ab, ac, hidden}));
    EXPECT_EQ(links->HiddenLinks(), (LinkBundle{ac, hidden}));
    EXPECT_EQ(links->ListLinksFrom(b, 0), LinkBundle());
    EXPECT_EQ(links->ListLinksFrom(a, 0), (LinkBundle{ab}));
    c->Hide(false);
    // Shown again, its links are listed again.
    EXPECT_EQ(links->ListLinksFrom(b, 0), (LinkBundle{hidden}));
    EXPECT_EQ(links->ListLinksFrom(a, 0), (LinkBundle{ab, ac}));
    EXPECT_EQ(links->ListLinksTo(c, 0), (LinkBundle{ac, hidden}));
    // A note that has been hidden is not hooked back into the tree by showing it, so the test
    // deletes a and c itself.
    delete a;
    delete c;
}

TEST_F(Manager, ListsStayCompleteThroughAddsRemovesReordersAndEndChanges) {
    Link* ab = Join(a, b);
    Link* cb = Join(c, b);
    EXPECT_EQ(links->ListLinksTo(b, 0), (LinkBundle{ab, cb}));
    links->Insert(cb, 0UL, 0); // drops b's list
    Link* ab2 = Join(a, b);    // must not leave b's list holding only this link
    EXPECT_EQ(links->ListLinksTo(b, 0), (LinkBundle{cb, ab, ab2}));
    EXPECT_EQ(links->ListLinksFrom(a, 0), (LinkBundle{ab, ab2}));

    // Remove only takes the link off the lists and leaves the object alive, which is why it is
    // deleted separately below.
    links->Remove(ab);
    EXPECT_EQ(links->ListLinksTo(b, 0), (LinkBundle{cb, ab2}));
    delete ab;

    // Changing an end has to move the link from the old note's list to the new one's.
    ab2->SetDest(c);
    EXPECT_EQ(links->ListLinksTo(b, 0), (LinkBundle{cb}));
    EXPECT_EQ(links->ListLinksTo(c, 0), (LinkBundle{ab2}));
    // cb reached a after ab2 did, but it comes first because the lists follow the whole list,
    // where cb was put at the front earlier.
    cb->SetSource(a);
    EXPECT_EQ(links->ListLinksFrom(c, 0), LinkBundle());
    EXPECT_EQ(links->ListLinksFrom(a, 0), (LinkBundle{cb, ab2}));
    EXPECT_EQ(links->ListBasicLinksTo(b, 0), (LinkBundle{cb}));
}

TEST_F(Manager, KindQueriesAndPathsFilterTheWholeList) {
    // Only this link has a source anchor (start 0, length 4), so it alone is a text link.
    Link* text = Join(a, b, "next", 0, 4);
    Link* plain = Join(a, b, "");
    Link* web = Join(a, c, "next");
    web->SetURL("http://example.org/");
    EXPECT_EQ(links->ListTextLinksFrom(a, 0), (LinkBundle{text}));
    EXPECT_EQ(links->ListTextLinksTo(b, 0), (LinkBundle{text}));
    // The kinds overlap: the web link has no source anchor and so is listed as basic too.
    EXPECT_EQ(links->ListBasicLinksFrom(a, 0), (LinkBundle{plain, web}));
    EXPECT_EQ(links->ListWebLinksFrom(a, 0), (LinkBundle{web}));
    EXPECT_EQ(links->ListLinks(b, 0), (LinkBundle{text, plain}));
    const Path next("next");
    const Path untitled("");
    EXPECT_EQ(links->LinksOnPath(&next, 0), (LinkBundle{text, web}));
    // An empty path name selects the links without a type; a null path selects nothing, even when
    // hidden links are asked for.
    EXPECT_EQ(links->LinksOnPath(&untitled, 0), (LinkBundle{plain}));
    EXPECT_EQ(links->LinksOnPath(nullptr, 1), LinkBundle());
}

TEST_F(Manager, AddingAndRemovingTellBothEndsInOneBatch) {
    // Counting starts afresh here, so a count of 1 below means both ends were told in a single
    // delivery.
    Forget();
    Link* ab = Join(a, b);
    EXPECT_EQ(view.deliveries, 1);
    EXPECT_EQ(view.flags[a], Node::kChangeLinks);
    EXPECT_EQ(view.flags[b], Node::kChangeLinks);

    b->Hide(true); // b leaves the document's index
    Forget();
    // Only the end still in the index is told; b must have no entry at all.
    links->Remove(ab);
    EXPECT_FALSE(links->Has(ab));
    EXPECT_EQ(view.flags[a], Node::kChangeLinks);
    EXPECT_FALSE(view.flags.contains(b));
    delete ab;
    b->Hide(false);
    delete b;
}

// A view that, as a delivery reaches it, counts the links each named note has then.
struct LinkCounter : NoteRecorder {
    LinkManager* links = nullptr;
    std::vector<std::size_t> counted;
    bool IsLayoutNeeded(const Node* note, unsigned long f) override {
        // A delivery without a note has no list to count and goes straight to the base recorder.
        if (note)
            counted.push_back(links->ListLinks(note, true).size());
        return NoteRecorder::IsLayoutNeeded(note, f);
    }
};

TEST_F(Manager, ARemovedLinkIsOffTheListsWhenItsEndsHearOfIt) {
    Link* ab = Join(a, b);
    LinkCounter counter;
    counter.links = links;
    doc.Views()->Add(&counter);
    links->Remove(ab);
    // The counter is a local object, so it leaves the document's views before it goes out of
    // scope.
    doc.Views()->Remove(&counter);
    // One count for each end. Were the ends told before the link came off the lists, these would
    // be ones.
    EXPECT_EQ(counter.counted, (std::vector<std::size_t>{0, 0}));
    delete ab;
}

// The overrides only count and do not pass the call on to Hypertext.
struct CountingModel : Hypertext {
    int added = 0;
    int removed = 0;
    CountingModel() : Hypertext(nullptr) {}
    void LinkAdded(Link*) override { ++added; }
    void LinkRemoved(Link*) override { ++removed; }
};

LinkRecord Between(Node* from, Node* to, const std::string& type = std::string()) {
    LinkRecord r;
    r.mSource = from;
    r.mDest = to;
    r.mName = type;
    return r;
}

TEST(LinkManagerModel, TellsTheDocumentOfEveryLinkThatComesOrGoes) {
    CountingModel model;
    Node* a = Node::Create("a", model.Root(), nullptr, 0, 0);
    Node* b = Node::Create("b", model.Root(), a, 0, 0);
    Link* first = model.CreateLink(Between(a, b));
    model.CreateLink(Between(a, b));
    EXPECT_EQ(model.added, 2);
    // Deleting a link directly is reported like a removal, so the document hears of it without a
    // call to Remove.
    delete first;
    EXPECT_EQ(model.removed, 1);
    // Taken after the first deletion, with one link left. Clear must both report that link and
    // delete it, so the count falls by one.
    const int before = Link::sCount;
    model.Links()->Clear();
    EXPECT_EQ(model.removed, 2);
    EXPECT_EQ(model.Links()->size(), 0u);
    EXPECT_EQ(Link::sCount, before - 1);
}

// A document going away takes every link with it: those left after a removal, a prototype
// link and a link of a note to itself.
TEST(LinkManagerModel, ADocumentGoingAwayDeletesEveryLink) {
    // The count is shared by the links of all documents, so it is compared with its value at the
    // start and not with zero.
    const int before = Link::sCount;
    {
        CountingModel model;
        Node* a = Node::Create("a", model.Root(), nullptr, 0, 0);
        Node* b = Node::Create("b", model.Root(), a, 0, 0);
        Node* c = Node::Create("c", model.Root(), b, 0, 0);
        Link* removed = model.CreateLink(Between(a, b));
        model.CreateLink(Between(a, b));
        model.CreateLink(Between(a, a));
        model.CreateLink(Between(c, a, Link::kPrototype));
        delete removed;
        // Four links were made and one deleted, which leaves three for the model's destructor at
        // the end of this block.
        EXPECT_EQ(Link::sCount, before + 3);
    }
    EXPECT_EQ(Link::sCount, before);
}

TEST(LinkManagerModel, WithoutADocumentListsQuietly) {
    LinkManager manager(nullptr);
    CountingModel model;
    Node* a = Node::Create("a", model.Root(), nullptr, 0, 0);
    LinkRecord r;
    r.mSource = a;
    r.mDest = a;
    Link* link = model.CreateLink(r);
    // The link leaves the model's list first, so that it is listed only in the manager that has no
    // document.
    model.Links()->Remove(link);
    manager.Add(link);
    EXPECT_EQ(manager.ListLinksFrom(a, 0), LinkBundle{link});
    manager.Remove(link);
    EXPECT_EQ(manager.size(), 0u);
    // Still 1 from CreateLink: adding to the manager without a document told nobody.
    EXPECT_EQ(model.added, 1);
    delete link;
}

} // namespace

namespace {

TEST_F(NotesToLink, ANoteMovedToAnotherDocumentTakesOnlyTheLinksWithinItsSubtree) {
    TestDoc otherDoc;
    Hypertext* other = otherDoc.GetHypertext();
    Node* child = Make("child", a);
    Join(a, child, "inner", 0, 3);
    Join(child, b);
    Join(c, a);
    Join(b, c);
    // Of the four links only a to child has both ends in the moved subtree. The links child to b
    // and c to a cross its edge and end up in neither document, while b to c stays behind.
    a->DoMoveTo(other->Root(), nullptr);
    ASSERT_EQ(links->size(), 1ul);
    EXPECT_EQ(links->Get(0)->Source(), b);
    EXPECT_TRUE(b->InboundLinks().empty());
    LinkManager* moved = other->Links();
    ASSERT_EQ(moved->size(), 1ul);
    const Link* inner = moved->Get(0);
    EXPECT_EQ(inner->Source(), a);
    EXPECT_EQ(inner->Dest(), child);
    EXPECT_EQ(inner->Name(), "inner");
    EXPECT_EQ(inner->GetHypertext(), other);
    // Nothing of the old document points at the moved notes once they are gone.
    delete a;
    EXPECT_EQ(moved->size(), 0ul);
    // What c has left is the link from b; its own link to a went with the move.
    EXPECT_TRUE(c->InboundLinks().size() == 1 && c->OutboundLinks().empty());
}

} // namespace
