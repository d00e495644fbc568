/*
 * Checks a single link: when it counts as hidden, how its name and anchors decide its kind, what a
 * clone takes over, and what is written into the sibling format's record. Links made through Join
 * are also in the document's list, so the tests can look there for clones and deletions.
 * Link::sCount, compared before and after a step, shows whether links were really created or
 * destroyed.
 */
#include "model/FgvPicDes.h"
#include "support/LinkFixture.h"
#include "toolbox/framework/LException.h"

namespace {

struct Links : LinkTest {};

TEST_F(Links, HiddenFollowsTheSourceThenWebThenTheDestination) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Link* web = Join(a, b);
    web->SetURL("http://example.org/");
    Link* plain = Join(a, b);
    LinkRecord noDest;
    noDest.mSource = a;
    Link* dangling = model->CreateLink(noDest);

    EXPECT_FALSE(web->IsHidden());
    EXPECT_FALSE(plain->IsHidden());
    // A link with neither a destination nor an address is hidden even though its source is
    // visible.
    EXPECT_TRUE(dangling->IsHidden());

    b->Hide(true);
    // A web link leads to its address, so hiding the destination note does not hide it, while the
    // plain link beside it goes.
    EXPECT_FALSE(web->IsHidden());
    EXPECT_TRUE(plain->IsHidden());
    EXPECT_FALSE(plain->EndsAt(b));
    b->Hide(false);

    a->Hide(true);
    EXPECT_TRUE(web->IsHidden());
    // A hidden link answers false for its ends too, although a is still its source.
    EXPECT_FALSE(web->StartsAt(a));
    a->Hide(false);
    EXPECT_TRUE(web->StartsAt(a));
    EXPECT_FALSE(web->StartsAt(nullptr));
    delete b; // not hooked back into the tree by showing
    delete a;
}

TEST_F(Links, TypeNamesAnswerPrototypeAndFullName) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Link* link = Join(a, b);
    EXPECT_EQ(link->FullName(), "---");
    // The type name is compared with case, so a capital P makes an ordinary link.
    link->SetName("Prototype");
    EXPECT_FALSE(link->IsPrototype());
    link->SetName("prototype");
    EXPECT_TRUE(link->IsPrototype());
    EXPECT_EQ(link->FullName(), "prototype");
    EXPECT_EQ(link->Label(), "prototype");
    EXPECT_EQ(link->GetColorString(), "black");
    EXPECT_TRUE(link->GetStyle().IsNormal());
}

TEST_F(Links, AnchorsDecideTextGraphicAndPlainLinks) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Link* none = Join(a, b, "", -1, 0);
    EXPECT_FALSE(none->IsTextLink());
    EXPECT_FALSE(none->IsGraphicLink());

    // A start of 0 is an anchor even with length 0, unlike -1 above. Such a link is a text link
    // and a plain link at once.
    Link* empty = Join(a, b, "", 0, 0);
    EXPECT_TRUE(empty->IsTextLink());
    EXPECT_TRUE(empty->IsPlainLink());
    EXPECT_FALSE(empty->IsGraphicLink()); // the record's rectangle has right edge -1

    Link* text = Join(a, b, "", 10, 5);
    EXPECT_FALSE(text->IsPlainLink());
    // Both edges count: start 10 and length 5 cover offsets 10 to 15, while 9 and 16 fall outside.
    for (long offset : {9L, 10L, 15L, 16L})
        EXPECT_EQ(text->IsTextLinkFor(offset), offset == 10 || offset == 15) << offset;
    text->BeGraphicLink(10, 5, 3, 4, Rect{0, 0, 20, 20});
    EXPECT_TRUE(text->IsGraphicLink());
    // A graphic link is matched differently from a text link: offset 9, one before the start, now
    // counts and 15 no longer does.
    EXPECT_TRUE(text->IsGraphicLinkFor(9));
    EXPECT_FALSE(text->IsGraphicLinkFor(15));
    // The destination anchor starts at 3 with length 4, hence 7.
    EXPECT_EQ(text->GetDestEnd(), 7);
    // Moving the end keeps the start at 10 and changes the length to 12 - 10 = 2.
    text->SetSourceEnd(12);
    EXPECT_EQ(text->GetSourceLength(), 2);
}

TEST_F(Links, ANegativeRecordLengthIsTakenAsNone) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Link* link = Join(a, b, "", 4, -3);
    EXPECT_EQ(link->GetSourceLength(), 0);
}

TEST_F(Links, ACloneIsASecondListedLinkWithTheSameEndsAnchorsAndRectangle) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Link* link = Join(a, b, "next", 2, 3);
    link->SetGuard("yes");
    link->SetGraphicRect(Rect{1, 2, 3, 4});
    link->SetURL("http://example.org/");
    link->SetTitle("title");
    link->SetTarget("frame");
    const int before = Link::sCount;

    Link* copy = link->Clone();
    EXPECT_EQ(Link::sCount, before + 1);
    EXPECT_TRUE(links->Has(copy));
    // The clone is listed behind the original, at the end.
    EXPECT_EQ(links->PriorityOf(copy), 2u);
    EXPECT_EQ(copy->Name(), "next");
    EXPECT_EQ(copy->Guard(), "yes");
    EXPECT_EQ(copy->Source(), a);
    EXPECT_EQ(copy->DestNode(), b);
    EXPECT_EQ(copy->GetSourceStart(), 2);
    EXPECT_EQ(copy->GetSourceLength(), 3);
    EXPECT_TRUE(copy->GetGraphicRect() == link->GetGraphicRect());
    // The address, title and target are not taken over, so a clone of a web link is no web link
    // until it is given an address.
    EXPECT_TRUE(copy->URL().empty() && copy->Title().empty() && copy->Target().empty());

    // Deleting through the link itself takes it off the list as well; the static form accepts
    // null.
    copy->Delete();
    EXPECT_EQ(Link::sCount, before);
    EXPECT_FALSE(links->Has(copy));
    Link::Delete(nullptr);
}

TEST_F(Links, FgvLinksEvaluateTheirGuards) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Link* link = Join(a, b);
    // Either word satisfies the guard, and case does not matter: "south" matches "South".
    link->SetGuard("North | South");
    EXPECT_TRUE(link->GuardSatisfied(std::string("south")));
    EXPECT_FALSE(link->GuardSatisfied("East"));
}

TEST_F(Links, DestroyingANoteDeletesEveryLinkThatTouchesIt) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Node* c = Make("c", root);
    Join(a, b);
    Join(c, a);
    Link* kept = Join(b, c);
    Join(a, a);
    const int before = Link::sCount;
    delete a;
    // The links a to b, c to a and a to a go. The last touches the note at both ends and must be
    // deleted only once.
    EXPECT_EQ(Link::sCount, before - 3);
    ASSERT_EQ(links->size(), 1u);
    EXPECT_EQ(links->Get(0), kept);
}

TEST(LinkRecordless, ARecordWithoutASourceMakesNoLink) {
    LinkRecord record;
    // The braces make this a temporary object; with parentheses the statement could be read as
    // declaring a variable named record.
    EXPECT_THROW(FgvLink{record}, LException);
}

} // namespace

TEST_F(NotesToLink, SiblingRecordHoldsBothEndsAnchorsAndRectangle) {
    a->SetID(12, "creator9");
    b->SetID(34, "dst");
    Link* link = Join(a, b, "", 70000, 5);
    link->SetDestStart(3);
    link->SetDestLength(4);
    link->SetGraphicRect(Rect{1, 2, 3, 4});
    FgvLinkStruct record;
    link->GetFablegroveLinkData(record);
    EXPECT_EQ(record.sourceID, 12u);
    // The record has room for seven characters of the creator, so the final 9 is cut off.
    EXPECT_EQ(record.sourceCreator, "creator");
    EXPECT_EQ(record.sourceStart, 32767); // held at the 16-bit limit, never wrapped
    EXPECT_EQ(record.sourceLength, 5);
    EXPECT_EQ(record.destID, 34u);
    EXPECT_EQ(record.destCreator, "dst");
    EXPECT_EQ(record.destStart, 3);
    EXPECT_EQ(record.destLength, 4);
    EXPECT_EQ(record.graphicRect.right, 4);

    Link* dangling = Join(a, nullptr);
    // The record needs the identity of both ends, so a link without a destination is refused with
    // an exception.
    EXPECT_THROW(dangling->GetFablegroveLinkData(record), LException);
}

TEST_F(NotesToLink, AnchorsMovedByTheirEndsNeverTakeANegativeLength) {
    Link* link = Join(a, b, "", 10, 5);
    // 4 - 10 would be -6. The length is held at 0 instead and the start stays, so the end reads
    // back as 10.
    link->SetSourceEnd(4); // before the start
    EXPECT_EQ(link->GetSourceLength(), 0);
    EXPECT_EQ(link->GetSourceEnd(), 10);
    link->SetDestStart(8);
    link->SetDestLength(-3);
    EXPECT_EQ(link->GetDestLength(), 0);
    link->SetDestEnd(12);
    EXPECT_EQ(link->GetDestLength(), 4);
    EXPECT_TRUE(link->IsTextLink());
    EXPECT_TRUE(link->IsPlainLink()); // an empty source anchor
}
