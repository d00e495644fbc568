// The per-end link lists answer exactly what a pass over every link of the document answers,
// in the same order, through adds, removes, reorders, end changes, hides, prototype changes
// and aliases.

#include "model/FgvLink.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "support/ConcreteFixture.h"

#include <vector>

namespace {

struct LinkLists : ConcreteTest {
    LinkManager* links = larch.Links();
    std::vector<Node*> ends;

    Link* Join(Node* from, Node* to, const std::string& type = "", long start = -1) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mName = type;
        r.mSourceStart = start;
        r.mSourceLength = start >= 0 ? 2 : 0;
        return larch.CreateLink(r);
    }

    // What a pass over the whole list answers: hidden links only when asked for, and nothing
    // for a hidden end unless hidden ones are asked for.
    void ExpectListsAsTheWholeList() {
        const LinkBundle all = links->All();
        for (const Node* end : ends) {
            for (unsigned char hidden : {0, 1}) {
                SCOPED_TRACE(end->Name() + (hidden ? " with hidden" : ""));
                const bool none = !hidden && end->IsHidden();
                auto expect = [&](const LinkBundle& answer, const LinkBundle& whole) {
                    EXPECT_EQ(answer, none ? LinkBundle() : whole);
                };
                expect(links->ListLinksFrom(end, hidden), all.ListLinksFrom(end, hidden));
                expect(links->ListLinksTo(end, hidden), all.ListLinksTo(end, hidden));
                expect(links->ListLinks(end, hidden), all.ListLinks(end, hidden));
                expect(links->ListTextLinksFrom(end, hidden), all.ListTextLinksFrom(end, hidden));
                expect(links->ListTextLinksTo(end, hidden), all.ListTextLinksTo(end, hidden));
                expect(links->ListBasicLinksFrom(end, hidden), all.ListBasicLinksFrom(end, hidden));
                expect(links->ListBasicLinksTo(end, hidden), all.ListBasicLinksTo(end, hidden));
                expect(links->ListWebLinksFrom(end, hidden), all.ListWebLinksFrom(end, hidden));
                // Appended after a list that ends with the end's first link, which stays.
                using Add = void (LinkManager::*)(const Linked*, unsigned char, LinkBundle&) const;
                auto appended = [&](Add add, const LinkBundle& whole) {
                    LinkBundle into;
                    into.assign(whole.rbegin(), whole.rend());
                    LinkBundle expected = into;
                    if (!none)
                        expected.Add(whole);
                    (links->*add)(end, hidden, into);
                    EXPECT_EQ(into, expected);
                };
                appended(&LinkManager::AddLinks, all.ListLinks(end, hidden));
                appended(&LinkManager::AddLinksFrom, all.ListLinksFrom(end, hidden));
            }
        }
        for (unsigned long i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(links->Has(all[i]));
            EXPECT_EQ(links->PriorityOf(all[i]), i + 1);
        }
    }
};

TEST_F(LinkLists, AnswerAsTheWholeListThroughEveryKindOfChange) {
    CNode* a = Make("a");
    CNode* b = Make("b");
    CNode* c = Make("c", a);
    CNode* p = Make("p");
    CNode* q = Make("q");
    AliasNode* alias = AliasNode::CreateFor(a);
    ends = {a, b, c, p, q, alias};

    Link* ab = Join(a, b, "next", 0);
    Link* ba = Join(b, a);
    Link* self = Join(c, c, "loop");
    Link* toAlias = Join(b, alias, "see");
    Link* web = Join(a, q);
    web->SetURL("http://example.org/");
    Link* ca = Join(c, a, "up", 1);
    ExpectListsAsTheWholeList();

    // Prototype links come and go with prototype changes, among the note's other links.
    a->SetPrototype(p, false);
    b->SetPrototype(p, false);
    ExpectListsAsTheWholeList();
    a->SetPrototype(q, false);
    ExpectListsAsTheWholeList();
    EXPECT_EQ(links->ListLinksTo(a, 1).size(), 3u);

    // Reordering, then the order the per-end lists give follows.
    links->Insert(ca, 0UL, 0);
    links->InsertBefore(self, ab);
    ExpectListsAsTheWholeList();
    EXPECT_EQ(links->ListLinksTo(a, 0).front(), ca);

    // An end changed, a link removed and listed again at its old place.
    toAlias->SetDest(c);
    ba->SetSource(c);
    ExpectListsAsTheWholeList();
    const unsigned long at = links->PriorityOf(ab);
    links->Remove(ab);
    EXPECT_FALSE(links->Has(ab));
    ExpectListsAsTheWholeList();
    links->Insert(ab, at - 1, 0);
    ExpectListsAsTheWholeList();

    // Hiding a note with a child hides the links of both, and of its alias.
    a->Hide(true);
    ExpectListsAsTheWholeList();
    EXPECT_FALSE(links->ListLinksFrom(c, 1).empty());
    EXPECT_TRUE(links->ListLinksFrom(c, 0).empty());
    Link* whileHidden = Join(b, c, "late");
    ExpectListsAsTheWholeList();
    b->SetPrototype(nullptr, false);
    ExpectListsAsTheWholeList();
    Show(a);
    ExpectListsAsTheWholeList();
    EXPECT_EQ(links->ListLinksTo(c, 0).back(), whileHidden);

    delete self;
    delete web;
    ExpectListsAsTheWholeList();
    // A note that goes takes every link at it, hidden or not.
    const unsigned long before = links->size();
    const LinkBundle atB = links->ListLinks(b, 1);
    ends.erase(std::find(ends.begin(), ends.end(), b));
    b->Unhook();
    delete b;
    EXPECT_EQ(links->size(), before - atB.size());
    ExpectListsAsTheWholeList();
}

} // namespace
