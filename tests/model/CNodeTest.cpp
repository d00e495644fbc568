/*
 * Tests inheritance between notes and some behaviour of single notes: naming, settings, export
 * names and hiding with aliases. The inheritance cases start from a chain in which note inherits
 * from first, first from second and second from third, and look at lookup order, hidden or deleted
 * prototypes, cycles and replaced links. The rest build their own notes, and cover what a new
 * prototype hands over, namely its text and its children.
 */
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "support/ConcreteFixture.h"

// SetPrototype is called on the inheriting note, so the chain is searched in the order note,
// first, second, third.
struct PrototypeChain : ConcreteTest {
    CNode* first = Make("first");
    CNode* second = Make("second");
    CNode* third = Make("third");
    CNode* note = Make("note");
    PrototypeChain() {
        note->SetPrototype(first, false);
        first->SetPrototype(second, false);
        second->SetPrototype(third, false);
    }
};

TEST_F(PrototypeChain, LooksUpOwnValueThenEachPrototypeThenDefault) {
    struct Case {
        const char* holders; // which of note, first, second, third hold "Colour"
        const char* expected;
    };
    // For holders "23" the search finds nothing on note or first and stops at second, never
    // reaching third. With no holder the attribute's empty default answers.
    for (const Case& c : {Case{"", ""}, Case{"3", "third"}, Case{"23", "second"},
                          Case{"123", "first"}, Case{"n123", "note"}}) {
        CNode* all[] = {note, first, second, third};
        const char* names[] = {"note", "first", "second", "third"};
        // Every note is either set or cleared, because values from the case before are still
        // there.
        for (int i = 0; i < 4; ++i) {
            const char key = i == 0 ? 'n' : char('0' + i);
            if (std::string(c.holders).find(key) != std::string::npos)
                all[i]->Set("Colour", std::string(names[i]));
            else
                all[i]->Remove("Colour");
        }
        EXPECT_EQ(note->GetString("Colour"), c.expected) << "held by " << c.holders;
    }
}

// Hiding only masks the link: once first is shown, the value is inherited again without another
// SetPrototype.
TEST_F(PrototypeChain, HiddenPrototypeCountsAsNoneUntilShownAgain) {
    first->Set("Colour", std::string("blue"));
    first->Hide(true);
    EXPECT_EQ(note->GetPrototype(), nullptr);
    EXPECT_EQ(note->GetString("Colour"), "");
    Show(first);
    EXPECT_EQ(note->GetString("Colour"), "blue");
}

TEST_F(PrototypeChain, AttributeThatMayNotBeInheritedSkipsThePrototypes) {
    third->SetDouble("Width", 9);
    // Clears any width of the note's own, which would answer before the default could.
    note->Remove("Width");
    EXPECT_EQ(note->GetDouble("Width"), 3.0); // the default, not the prototype's
}

TEST_F(PrototypeChain, RefusesAPrototypeThatWouldCloseACycle) {
    // third inherits from note through the chain: making note third's prototype, or note
    // itself, would make a note its own ancestor.
    EXPECT_FALSE(third->CanBePrototype(note));
    EXPECT_FALSE(note->CanBePrototype(note));
    // A refused prototype raises no error; the note is simply left without one.
    third->SetPrototype(note, false);
    EXPECT_EQ(third->GetPrototype(), nullptr);
    // Null is allowed, since that is how a prototype is taken away.
    EXPECT_TRUE(note->CanBePrototype(nullptr));
}

TEST_F(PrototypeChain, LookupEndsOnACycleReadFromAFile) {
    // A file can hold prototype links in a circle; the link bypasses the check.
    LinkRecord r;
    // The link runs from prototype to heir, so this makes note the prototype of third and closes
    // the circle.
    r.mSource = note;
    r.mDest = third;
    r.mName = "prototype";
    larch.CreateLink(r);
    ASSERT_EQ(third->GetPrototype(), note);
    // No note in the circle holds a colour, so the search has to notice it has come round and give
    // the default. CanBePrototype walks the same circle and must end too.
    EXPECT_EQ(note->GetString("Colour"), "");
    EXPECT_FALSE(note->CanBePrototype(first));
}

TEST_F(PrototypeChain, NewPrototypeReplacesTheOldLinkAndRemovalForgetsIt) {
    note->SetPrototype(third, false);
    EXPECT_EQ(note->GetPrototype(), third);
    int prototypeLinks = 0;
    // Counts by adding booleans: a replaced link left behind would make it 2.
    for (Link* link : larch.Links()->ListLinksTo(note, true))
        prototypeLinks += link->IsPrototype();
    EXPECT_EQ(prototypeLinks, 1);
    note->SetPrototype(nullptr, false);
    EXPECT_EQ(note->GetPrototype(), nullptr);
    EXPECT_EQ(larch.Links()->ListLinksTo(note, true).size(), 0);
}

TEST_F(PrototypeChain, DeletingThePrototypeClearsTheCache) {
    // The note leaves the tree before it is deleted. Afterwards first has no prototype at all; it
    // does not move on to third.
    second->Unhook();
    delete second;
    EXPECT_EQ(first->GetPrototype(), nullptr);
    EXPECT_EQ(first->PrototypeLink(), nullptr);
}

// Text equal to the old prototype's counts as inherited and is replaced, as is missing text. Text
// that differs is the note's own and stays.
TEST_F(ConcreteTest, NewPrototypeTakesOverTextOnlyWhereTheInheritedTextShows) {
    CNode* old = Make("old");
    CNode* fresh = Make("fresh");
    old->SetText("old text");
    fresh->SetText("fresh text");
    CNode* blank = Make("blank");
    CNode* showing = Make("showing");
    CNode* own = Make("own");
    showing->SetPrototype(old, false);
    showing->SetText("old text");
    own->SetPrototype(old, false);
    own->SetText("mine");
    for (CNode* n : {blank, showing, own})
        n->SetPrototype(fresh, false);
    EXPECT_EQ(blank->GetText(), "fresh text");
    EXPECT_EQ(showing->GetText(), "fresh text");
    EXPECT_EQ(own->GetText(), "mine");
}

TEST_F(ConcreteTest, BequeathsAtMostTheFirst251ChildrenAtTheirPlaces) {
    CNode* prototype = Make("prototype");
    prototype->SetBoolean("PrototypeBequeathsChildren", true);
    // More children than may be handed down. The last one taken is c250, made at 250 and 2 * 250 =
    // 500, which is where its copy must be.
    for (int i = 0; i < 300; ++i)
        Make(("c" + std::to_string(i)).c_str(), prototype, i, 2 * i);
    CNode* note = Make("note");
    note->SetPrototype(prototype, true);
    ASSERT_EQ(note->ChildCount(), 251);
    Node* last = note->YoungestSon();
    EXPECT_EQ(last->Name(), "c250");
    EXPECT_EQ(last->GetDouble("Xpos"), 250);
    EXPECT_EQ(last->GetDouble("Ypos"), 500);

    // A note inside the prototype gets no children, as they would be copied into the very subtree
    // they come from.
    CNode* inside = Make("inside", prototype);
    inside->SetPrototype(prototype, true);
    EXPECT_EQ(inside->ChildCount(), 0);
}

TEST(CNodeName, ComesFromTheFirstLineOrSentence) {
    EXPECT_EQ(CNode::MakeName("  One sentence. Another one.  "), "One sentence.");
    EXPECT_EQ(CNode::MakeName("first line\nsecond"), "first line");
    EXPECT_EQ(CNode::MakeName("tab\tcut"), "tab");
    std::string words;
    // Each word takes 5 bytes with its space, giving 600. The cut falls between words: 102 words
    // without the final space make 509 bytes, while 103 would make 514 and pass the limit of 512.
    while (words.size() < 600)
        words += "word ";
    const std::string name = CNode::MakeName(words);
    const std::string ellipsis = "\xE2\x80\xA6";
    ASSERT_TRUE(name.ends_with(ellipsis));
    const std::string body = name.substr(0, name.size() - ellipsis.size());
    EXPECT_LE(body.size(), 512u);
    EXPECT_GT(body.size(), 500u);
    EXPECT_TRUE(body.ends_with("word"));
}

TEST_F(ConcreteTest, SettingsReadFromAttributes) {
    CNode* n = Make("n");
    // The value is matched without regard to case.
    n->Set("NameAlignment", std::string("CENTER"));
    EXPECT_EQ(n->GetNameAlignment(), 1);
    n->Set("NameAlignment", std::string("left"));
    EXPECT_EQ(n->GetNameAlignment(), -2);
    // The attribute is a percentage and the result the extra share above single spacing: (150 -
    // 100) / 100 = 0.5.
    n->SetDouble("LineSpacing", 150);
    EXPECT_DOUBLE_EQ(n->LineSpacing(), 0.5);
    n->SetDouble("LineSpacing", 100);
    EXPECT_DOUBLE_EQ(n->LineSpacing(), 0.0);
}

TEST_F(ConcreteTest, ExportFileNameNeverLeavesTheExportFolder) {
    CNode* n = Make("My Note!");
    // Names with a path separator, and the two dot names, are refused. The note's name then
    // serves, without its space and exclamation mark.
    for (const char* unsafe : {"../../x", "a/b", "a:b", ".", ".."}) {
        n->Set("HTMLExportFileName", std::string(unsafe));
        EXPECT_EQ(n->ExportFileName(), "MyNote") << unsafe;
    }
    // The length is given because a string built from the literal alone would end at the zero byte
    // and be the harmless "a".
    n->Set("HTMLExportFileName", Value::Create(std::string("a\0b", 3)));
    EXPECT_EQ(n->ExportFileName(), "MyNote");
    n->Set("HTMLExportFileName", std::string("chosen-name"));
    EXPECT_EQ(n->ExportFileName(), "chosen-name");
}

TEST_F(ConcreteTest, HidingANoteHidesItsAliasesAndShowingBringsThoseBack) {
    CNode* original = Make("original");
    CNode* box = Make("box");
    AliasNode* a = AliasNode::CreateFor(original);
    AliasNode* b = AliasNode::CreateFor(original, box, nullptr, 3, 4, true);
    original->Hide(true);
    EXPECT_TRUE(a->IsHidden());
    EXPECT_TRUE(b->IsHidden());
    // Hiding an alias that its original has already hidden must not keep it from coming back, or
    // make it lose its father and position.
    b->Hide(true);
    Show(original);
    EXPECT_FALSE(a->IsHidden());
    EXPECT_FALSE(b->IsHidden());
    EXPECT_EQ(b->Father(), box);
    EXPECT_EQ(b->GetDouble("Xpos"), 3);
}
