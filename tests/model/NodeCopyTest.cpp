/*
 * Checks what a duplicated note takes from its original and what stays behind: name, text,
 * attribute values and links. The fixture joins a, b and c with four links before each of its
 * tests, and its helper clones a and hangs the clone under the root, since cloning and placing are
 * separate steps. Further tests build a note from a cell record, take text from handles, and shift
 * link anchors back past pictures.
 */
#include "model/Content.h"
#include "model/FgvPicDes.h"
#include "model/Link.h"
#include "support/ErrorCode.h"
#include "support/LinkFixture.h"
#include "toolbox/sys/Memory.h"

#include <memory>

TEST(NodeCopy, NamesACopyAfterTheLastCopyInTheName) {
    // The last " copy" counts only when the name ends there or a number follows. "Plan copy  3x"
    // reads 3, drops the "x" and gives 4, while "draft" is no number, so that name gets a fresh "
    // copy" at its end.
    const std::pair<const char*, const char*> cases[] = {
        {"Plan", "Plan copy"},
        {"Plan copy", "Plan copy 1"},
        {"Plan copy 9", "Plan copy 10"},
        {"Plan copy 1 copy 4", "Plan copy 1 copy 5"},
        {"Plan copy  3x", "Plan copy 4"},
        {"Plan copy draft", "Plan copy draft copy"},
        {"", " copy"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(Node::MakeNameForCopy(name), expected) << name;
}

namespace {

// a links to b, to c by a text anchor, and is c's prototype; b links back to a.
struct CopyTest : NotesToLink {
    Link* toB = nullptr;
    Link* toC = nullptr;
    Link* prototype = nullptr;
    Link* fromB = nullptr;

    void SetUp() override {
        // The base has to run first: a, b, c and links are not declared here, and the joins below
        // use them.
        NotesToLink::SetUp();
        toB = Join(a, b, "agree");
        // The anchor starts at 2 and is 3 long, which is "pha" in "alpha text".
        toC = Join(a, c, "", 2, 3);
        prototype = Join(a, c, Link::kPrototype);
        fromB = Join(b, a);
        a->SetText("alpha text");
        a->Set("Width", "7");
    }

    // The copy, placed in the tree as the duplicate actions place it.
    Node* Copy(bool withLinks) {
        Node* copy = a->Clone(withLinks);
        root->AddSon(copy);
        return copy;
    }
};

} // namespace

TEST_F(CopyTest, DuplicatedLinksStartAtTheCopyAndLeaveTheOriginalsListsAlone) {
    // Snapshots from before the copy; the checks below compare against them to show that a's own
    // lists did not change.
    const LinkBundle fromA = links->ListLinksFrom(a, 1);
    const LinkBundle toA = links->ListLinksTo(a, 1);
    const LinkBundle toCBefore = links->ListLinksTo(c, 1);
    // The visible lists asked for before the copy must take in the clones too.
    const LinkBundle visibleFromA = links->ListLinksFrom(a, 0);
    const LinkBundle visibleToB = links->ListLinksTo(b, 0);
    // Counts the text link and the prototype link, and also makes sure c's visible list has been
    // asked for before the clone arrives.
    ASSERT_EQ(links->ListLinksTo(c, 0).size(), 2u);
    Node* copy = Copy(true);

    EXPECT_EQ(links->ListLinksFrom(a, 1), fromA);
    EXPECT_EQ(links->ListLinksTo(a, 1), toA);
    const LinkBundle fromCopy = links->ListLinksFrom(copy, 1);
    // Two of a's three outgoing links are cloned: the one to b and the text link to c. The
    // prototype link is left out.
    ASSERT_EQ(fromCopy.size(), 2u);
    for (Link* link : fromCopy) {
        EXPECT_EQ(link->Source(), copy);
        EXPECT_FALSE(link->IsPrototype());
    }
    EXPECT_EQ(fromCopy[0]->Dest(), b);
    EXPECT_EQ(fromCopy[0]->Name(), "agree");
    EXPECT_EQ(fromCopy[1]->GetSourceStart(), 2);
    EXPECT_EQ(fromCopy[1]->GetSourceLength(), 3);
    // The link from b to a is not duplicated, so nothing points at the copy.
    EXPECT_TRUE(links->ListLinksTo(copy, 1).empty());
    EXPECT_EQ(links->ListLinksTo(c, 1).size(), toCBefore.size() + 1);
    for (Link* link : links->All())
        EXPECT_TRUE(link->Source() != a || fromA.Has(link))
            << "a clone stayed filed under the original";

    EXPECT_EQ(links->ListLinksFrom(copy, 0), fromCopy);
    EXPECT_EQ(links->ListLinksFrom(a, 0), visibleFromA);
    // The clone is appended after the link that was already there. Order matters in these
    // comparisons, not just membership.
    EXPECT_EQ(links->ListLinksTo(b, 0), (LinkBundle{visibleToB[0], fromCopy[0]}));
    EXPECT_EQ(links->ListLinksTo(c, 0), (LinkBundle{toC, prototype, fromCopy[1]}));
    // The clone of "agree" was joined without an anchor, so it is missing from the text links.
    EXPECT_EQ(links->ListTextLinksFrom(copy, 0), (LinkBundle{fromCopy[1]}));
    EXPECT_EQ(links->ListLinks(copy, 0), fromCopy);
}

TEST_F(CopyTest, ACopyIsANewNoteWithClonedValuesAndNoLinksUnlessAsked) {
    Node* copy = Copy(false);
    EXPECT_EQ(copy->Name(), "a copy");
    EXPECT_NE(copy->GetFablegroveID(), a->GetFablegroveID());
    EXPECT_EQ(copy->GetText(), "alpha text");
    EXPECT_EQ(copy->GetDouble("Width"), 7.0);
    // The copy is stamped as new; setting its text and values during cloning must not push the
    // modified date past the created one.
    EXPECT_EQ(copy->Created(), copy->Modified());
    EXPECT_TRUE(links->ListLinksFrom(copy, 1).empty());
    EXPECT_TRUE(model->HasNode(copy));
    // Changing the copy and then reading the original shows that neither values nor text are
    // shared between them.
    copy->Set("Width", "9");
    copy->SetText("changed");
    EXPECT_EQ(a->GetDouble("Width"), 7.0);
    EXPECT_EQ(a->GetText(), "alpha text");
}

// Each attribute isolates one reason: "Own" is visible and not inheritable, so it is copied;
// "Secret" differs from it only by being hidden; "Shared" differs only by being inheritable.
TEST_F(CopyTest, CopiesOnlyTheOwnValuesThatAreNeitherHiddenNorInherited) {
    Props* props = model->Attributes();
    Attribute* own = props->CreateBasicAttribute("Own", "System", true, Value::kNumber);
    own->CanInherit(false);
    Attribute* hidden = props->CreateBasicAttribute("Secret", "System", true, Value::kString);
    hidden->CanInherit(false);
    hidden->Hide(true);
    Attribute* inherited = props->CreateBasicAttribute("Shared", "System", true, Value::kString);
    a->Set(own, "42");
    a->Set(hidden, "kept back");
    a->Set(inherited, "from prototypes");

    b->CopyAttributesFrom(*a);
    EXPECT_EQ(b->GetLong("Own"), 42);
    EXPECT_FALSE(b->HasImmediate(hidden));
    EXPECT_FALSE(b->HasImmediate(inherited));
}

TEST_F(CopyTest, ANoteFromARecordTakesNameScriptsPlaceAndAlignment) {
    FgvCellStruct record;
    record.id = 77;
    record.creator = "maker";
    record.name = "Caf\x8E";
    record.entryScript = "go";
    // Record coordinates are fixed-point, in 65536ths of a unit. They are snapped to half units on
    // the way in, so 3.3 becomes 3.5 and 7.7 becomes 7.5.
    record.x = SInt32(3.3 * 65536);
    record.y = SInt32(7.7 * 65536);
    // With both bits set, centring wins and gives 1; flush right alone gives -1 further down.
    record.alignment = FgvCellStruct::kCentered | FgvCellStruct::kFlushRight;
    std::unique_ptr<Node> note(Node::Create(model, &record));
    EXPECT_EQ(note->GetFablegroveID(), 77u);
    EXPECT_EQ(note->GetFablegroveCreator(), "maker");
    EXPECT_EQ(note->Name(), "Caf\xC3\xA9");
    EXPECT_EQ(note->GetString(Node::kEntryScript), "go");
    // The record's exit script was not filled in, so the note stores no value for it instead of an
    // empty one.
    EXPECT_FALSE(note->HasImmediate(Node::kExitScript));
    double x = 0, y = 0;
    note->GetPosition(x, y);
    EXPECT_EQ(x, 3.5);
    EXPECT_EQ(y, 7.5);
    EXPECT_EQ(note->GetContent()->Justification(), 1);
    // A note made from a record is not indexed in the model, which is why a unique_ptr can own it
    // here.
    EXPECT_FALSE(model->HasNode(note.get()));

    record.alignment = FgvCellStruct::kFlushRight;
    std::unique_ptr<Node> right(Node::Create(model, &record));
    EXPECT_EQ(right->GetContent()->Justification(), -1);
}

TEST_F(CopyTest, TextInHandlesIsTakenAsMacRomanAndWrittenBackOnlyWhenEditable) {
    // 0x8F is è in Mac Roman and becomes the two bytes C3 A8 in UTF-8.
    StHandleBlock text(NewHandleFrom(std::string("na\x8Fve")));
    b->SetText(text.Get(), nullptr, nullptr);
    EXPECT_EQ(b->GetText(), "na\xC3\xA8ve");

    StHandleBlock again(NewHandleFrom(std::string("written back")));
    doc.readOnly = true;
    b->Inscribe(again.Get(), nullptr, nullptr, 1.0);
    EXPECT_EQ(b->GetText(), "na\xC3\xA8ve");
    doc.readOnly = false;
    b->Inscribe(again.Get(), nullptr, nullptr, 1.0);
    EXPECT_EQ(b->GetText(), "written back");
}

TEST_F(CopyTest, RestoringLinksMovesAnchorsBackPastPicturesOnce) {
    // A picture takes up one position, so an offset drops by one for each picture before it. The
    // anchor from 15 to 25 has one picture before its start and two before its end: it becomes 14
    // to 23, and its length falls from 10 to 9.
    b->SetText(std::string(40, 'x'));
    b->GetContent()->AddPicture(10, Rect{0, 0, 4, 4}, nullptr, false);
    b->GetContent()->AddPicture(20, Rect{0, 0, 4, 4}, nullptr, false);
    Link* after = Join(b, c, "", 25, 5);
    Link* across = Join(b, a, "", 15, 10);
    Link* inbound = Join(c, b, "", 0, 0);
    inbound->SetDestStart(25);
    inbound->SetDestLength(5);

    b->RestoreLinks(1); // not asked for: nothing moves
    EXPECT_EQ(after->GetSourceStart(), 25);

    b->LinksNeedToBeRestored(true);
    b->RestoreLinks(1);
    EXPECT_EQ(after->GetSourceStart(), 23);
    EXPECT_EQ(after->GetSourceLength(), 5);
    EXPECT_EQ(across->GetSourceStart(), 14);
    EXPECT_EQ(across->GetSourceLength(), 9);
    EXPECT_EQ(inbound->GetDestStart(), 23);
    // The first restore used up the request. A second shift would have given 21.
    b->RestoreLinks(1);
    EXPECT_EQ(after->GetSourceStart(), 23);
}
