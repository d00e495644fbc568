/*
 * Checks what a copied note, adornment or alias carries over and what it leaves behind, and how
 * colours resolve through prototypes. Copies of notes and adornments start outside the tree and
 * are adopted into it, while the clone of an alias is already in place. The colour cases add the
 * attributes they need to the document, then follow the word "normal" from a note to its prototype
 * and round a cycle.
 */
#include "document/Colors.h"
#include "model/FgvPicDes.h"
#include "model/LinkRecord.h"
#include "model/Value.h"
#include "platform/PColor.h"
#include "support/ConcreteFixture.h"
#include "toolbox/sys/Memory.h"

namespace {

// Compares the three channels one by one, each 16 bits wide, so "#ff0000" is expected as 0xFFFF,
// 0, 0.
bool SameColour(const PColor& a, const RGBColor& b) {
    const RGBColor& c = a.GetRGBColor();
    return c.red == b.red && c.green == b.green && c.blue == b.blue;
}

} // namespace

// Adopt places a copy after the root's last child. A copy that is never adopted would stay with
// the test to delete.
struct Copies : ConcreteTest {
    // Copies start outside the tree; the document deletes them once they are in it.
    template <typename T> T* Adopt(T* n) {
        n->DoMoveTo(root, root->YoungestSon());
        return n;
    }
};

TEST_F(Copies, ACopyTakesNoPrototypeLinkOfTheOriginal) {
    CNode* prototype = Make("prototype");
    CNode* note = Make("note");
    note->SetPrototype(prototype, false);
    CNode* copy = Adopt(CNode::Create(*note, 0));
    EXPECT_EQ(copy->GetPrototype(), nullptr);
    // The link that ended at the original goes; the copy never pointed at it.
    note->SetPrototype(nullptr, false);
    EXPECT_EQ(copy->GetPrototype(), nullptr);
    EXPECT_EQ(copy->Name(), "note copy");
}

TEST_F(Copies, AnUnnamedAdornmentsCopyStaysUnnamedAndHasItsOwnPicture) {
    Adornment* unnamed = Adorn(root, 0, 0, 4, 4);
    Handle picture = NewHandleFrom(std::string("PICT"));
    unnamed->ForPicture(picture);
    // Disposed at once: the adornment must have taken its own copy of the bytes, since they are
    // read again below.
    DisposeHandle(picture);
    Adornment* named = Adorn(root, 10, 0, 4, 4);
    named->SetName("frame");

    auto* copy = Adopt(dynamic_cast<Adornment*>(unnamed->Clone(true)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "");
    // Clearing the original's picture first shows that the copy does not share it. The handle
    // GetPicture then returns belongs to the caller, who disposes of it.
    unnamed->ForPicture(nullptr);
    Handle kept = copy->GetPicture();
    EXPECT_EQ(HandleToString(kept), "PICT");
    DisposeHandle(kept);
    EXPECT_EQ(Adopt(named->Clone(false))->Name(), "frame copy");
}

// No Adopt here: the clone already has the alias's father and position, and it stands for the
// original itself, not for the alias it was cloned from.
TEST_F(Copies, AnAliasCloneIsAnotherAliasBesideIt) {
    CNode* original = Make("original");
    CNode* box = Make("box");
    CNode* first = Make("first", box);
    AliasNode* alias = AliasNode::CreateFor(original, box, first, 3, 4, true);
    Node* clone = alias->Clone(false);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsAliasFor(original));
    EXPECT_EQ(clone->Father(), box);
    double x = 0, y = 0;
    clone->GetPosition(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(3.0, 4.0));
}

TEST_F(Copies, ANoteReadFromARecordTakesTheRecordsIdentity) {
    FgvCellStruct record;
    record.id = 4242;
    record.creator = "ann";
    record.name = "from record";
    // The identity has to show in three places: the node's ID object, the "ID" and "Creator"
    // attributes, and the document's lookup, which is given both number and creator.
    Node* note = Adopt(larch.MakeNode(&record));
    ASSERT_NE(dynamic_cast<CNode*>(note), nullptr);
    EXPECT_EQ(note->GetID().GetID(), 4242u);
    EXPECT_EQ(note->GetUnsignedLong("ID"), 4242u);
    EXPECT_EQ(note->GetString("Creator"), "ann");
    EXPECT_EQ(larch.FindNode(4242, "ann"), note);
}

struct Colours : ConcreteTest {
    CNode* note = Make("note");
    CNode* prototype = Make("prototype");
    // The two notes are made before this body runs, so the attributes are added to a document that
    // already has them.
    Colours() {
        larch.Attributes()->CreateBasicAttribute("Color", "System", true, Attribute::kColorType);
        larch.Attributes()->CreateBasicAttribute("TextColor", "System", true,
                                                 Attribute::kColorType);
        note->SetPrototype(prototype, false);
    }
};

TEST_F(Colours, NormalAsksThePrototypeAndACycleEnds) {
    note->SetColor(std::string("#ff0000"));
    EXPECT_TRUE(SameColour(note->GetColor("Color"), RGBColor{0xFFFF, 0, 0}));
    prototype->SetColor(PColor(RGBColor{0, 0, 0xFFFF}));
    // Through SetColor the word removes the note's own value; written with Set below, it must
    // still lead to the prototype's blue.
    note->SetColor(std::string("normal"));
    EXPECT_FALSE(note->HasImmediate("Color"));
    note->Set("Color", std::string("normal"));
    EXPECT_TRUE(SameColour(note->GetColor("Color"), RGBColor{0, 0, 0xFFFF}));
    EXPECT_TRUE(SameColour(note->GetColor(), RGBColor{0, 0, 0xFFFF}));

    // Both "normal" and each the other's prototype, as a file can have it; the cycle ends at
    // the attribute's default, a colour of the document's table.
    larch.GetColorTable()->Add("ink", PColor::Black());
    larch.GetAttribute("Color")->SetDefault("ink");
    prototype->Set("Color", std::string("normal"));
    // The source of a prototype link is the prototype and the destination the note that inherits.
    // Creating the link directly avoids the refusal that SetPrototype gives to a cycle.
    LinkRecord back;
    back.mSource = note;
    back.mDest = prototype;
    back.mName = "prototype";
    larch.CreateLink(back);
    EXPECT_TRUE(SameColour(note->GetColor("Color"), RGBColor{0, 0, 0}));

    note->Set("TextColor", std::string("#00ff00"));
    PColor text, background;
    note->GetTextColors(text, background);
    EXPECT_TRUE(SameColour(text, RGBColor{0, 0xFFFF, 0}));
}
