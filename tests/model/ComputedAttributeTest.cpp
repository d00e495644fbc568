/*
 * Checks attributes whose values are worked out from a note's text, its place in the outline and
 * its links. The fixture builds a small outline with known links, and the tests register
 * attributes under "System" and ask them for values with ValueFor. Text, prototype and container
 * can also be written, and there Set and Remove change the note or the outline itself, which the
 * tests then inspect directly.
 */
#include "model/PrototypeAttribute.h"
#include "model/TextAttribute.h"
#include "model/WordCountAttribute.h"
#include "support/ErrorCode.h"
#include "support/LinkFixture.h"

#include <functional>
#include <memory>

namespace {

// A note that keeps the prototype it is given, as the concrete notes do through a link.
struct PrototypedNode : Node {
    using Node::Node;
    Node* prototype = nullptr;
    Node* GetPrototype() const override { return prototype; }
    void SetPrototype(Node* p, bool) override { prototype = p; }
};

// a (text "one two three", three basic links and a web link) holds b, which holds c;
// d is a's younger sibling; every computed kind hangs under "System".
struct ComputedAttributes : LinkTest {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    PrototypedNode* d = nullptr;
    Attribute* system = nullptr;

    void SetUp() override {
        // The base set-up runs before anything below uses root and model.
        LinkTest::SetUp();
        a = Make("a", root);
        b = Make("b", a);
        c = Make("c/slash", b);
        // Passing a as the elder sibling puts d second under root, which the SiblingOrder cases
        // rely on.
        d = new PrototypedNode("d", root, a, 0, 0);
        a->SetText("one two three");
        // Four links leave a, but the one to d gets a URL and counts as a web link, so a has three
        // outbound links and one web link. The link from b back to a is a's only inbound one.
        for (Node* to : {b, c, root})
            Join(a, to);
        Join(a, d)->SetURL("http://example.com/");
        Join(b, a);
        system = model->Attributes()->GetAttribute("System");
    }

    // Serves the kinds that share this constructor signature and answer numbers; the others are
    // built directly and passed to Add.
    template <typename Kind> Attribute* Counter(const char* name) {
        return Add(new Kind(name, system, false, Value::kNumber));
    }
    // Returns its argument so that an attribute can be created, registered and kept in one
    // expression.
    Attribute* Add(Attribute* attribute) {
        model->Attributes()->AddAttribute(attribute);
        return attribute;
    }
};

} // namespace

TEST_F(ComputedAttributes, AnswerFromTheNoteItsPlaceAndItsLinks) {
    struct Case {
        Attribute* attribute;
        Node* note;
        std::string expected;
    };
    Attribute* path = Add(new PathAttribute("Path", system));
    Attribute* container = Add(new ParentAttribute("Container", system));
    Attribute* text = Add(new TextAttribute("Text", system));
    Attribute* words = Counter<WordCountAttribute>("WordCount");
    Attribute* children = Counter<ChildCountAttribute>("ChildCount");
    Attribute* descendants = Counter<DescendantCountAttribute>("DescendantCount");
    Attribute* length = Counter<TextLengthAttribute>("TextLength");
    Attribute* sibling = Counter<SiblingOrderAttribute>("SiblingOrder");
    Attribute* depth = Counter<OutlineDepthAttribute>("OutlineDepthCount");
    Attribute* inbound = Counter<InboundLinksAttribute>("InboundLinkCount");
    Attribute* outbound = Counter<OutboundLinksAttribute>("OutboundLinkCount");
    Attribute* web = Counter<WebLinksAttribute>("WebLinkCount");
    Attribute* alias = Add(new AliasAttribute("IsAlias", system));
    // Some answers traced: "one two three" has 3 + 1 + 3 + 1 + 5 = 13 characters; root's four
    // descendants are a, b, c and d; c lies at depth 3 below b, a and root, which itself is at 0.
    // A container path ends in a slash, a note's own path does not, and root gives empty text for
    // both. The slash inside the name "c/slash" is not escaped.
    const Case cases[] = {
        {path, c, "/a/b/c/slash"},
        {path, root, ""},
        {container, c, "/a/b/"},
        {container, a, "/"},
        {container, root, ""},
        {text, a, "one two three"},
        {words, a, "3"},
        {length, a, "13"},
        {children, a, "1"},
        {descendants, a, "2"},
        {descendants, root, "4"},
        {sibling, a, "1"},
        {sibling, d, "2"},
        {depth, a, "1"},
        {depth, c, "3"},
        {depth, root, "0"},
        {inbound, a, "1"},
        {inbound, b, "1"},
        {outbound, a, "3"},
        {web, a, "1"},
        {web, b, "0"},
        {alias, a, "false"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.attribute->ValueFor(k.note)->AsString(), k.expected)
            << k.attribute->GetName() << " of " << k.note->Name();
}

TEST_F(ComputedAttributes, EachRequestAnswersAFreshValue) {
    Attribute* children = Counter<ChildCountAttribute>("ChildCount");
    const Value* first = children->ValueFor(a);
    // The value is read before the next request; nothing here relies on the earlier pointer
    // afterwards.
    EXPECT_EQ(first->AsLong(), 1);
    Make("b2", a);
    // The count is taken at the time of the request, so the note added after the first answer is
    // included.
    EXPECT_EQ(children->ValueFor(a)->AsLong(), 2);
    Attribute* path = Add(new PathAttribute("Path", system));
    EXPECT_EQ(path->ValueFor(b)->AsString(), "/a/b");
    EXPECT_EQ(path->ValueFor(c)->AsString(), "/a/b/c/slash");
}

TEST_F(ComputedAttributes, TextIsWrittenThroughAndRemovedToEmpty) {
    Attribute* text = model->Attributes()->CreateTextAttribute("Text", "System");
    ASSERT_NE(text, nullptr);
    text->Set(b, Value::Create("new words"));
    EXPECT_EQ(b->GetText(), "new words");
    // Removing this attribute changes the note's own text, because the value has no separate
    // storage.
    text->Remove(b);
    EXPECT_EQ(b->GetText(), "");
}

TEST_F(ComputedAttributes, PrototypeIsSetByNameOfAVisibleNote) {
    Attribute* prototype = model->Attributes()->CreatePrototypeAttribute("Prototype", "System");
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->ValueFor(d)->AsString(), "");
    prototype->Set(d, Value::Create("b"));
    EXPECT_EQ(d->prototype, b);
    EXPECT_EQ(prototype->ValueFor(d)->AsString(), "b");
    prototype->Set(d, Value::Create("no such note"));
    // An unknown name leaves the previous prototype in place; only empty text, as below, clears
    // it.
    EXPECT_EQ(d->prototype, b);
    prototype->Set(d, Value::Create(""));
    EXPECT_EQ(d->prototype, nullptr);
    EXPECT_EQ(ErrorCodeOf([&] { prototype->Set(nullptr, Value::Create("b")); }), err_AssertFailed);
    EXPECT_EQ(ErrorCodeOf([&] { prototype->Set(d, nullptr); }), err_AssertFailed);
}

TEST_F(ComputedAttributes, ContainerMovesTheNoteToTheEndOfThePathNamed) {
    Attribute* container = model->Attributes()->CreateParentAttribute("Container", "System");
    ASSERT_NE(container, nullptr);
    container->Set(d, Value::Create("/a/b"));
    EXPECT_EQ(d->Father(), b);
    // b already holds c, so finding d as the youngest shows that a moved note goes to the end.
    EXPECT_EQ(b->YoungestSon(), d);
    // Into its own subtree, or where it already is: nothing.
    container->Set(a, Value::Create("/a/b"));
    // b lies inside a, so carrying out this move would cut the subtree off from root in a loop.
    EXPECT_EQ(a->Father(), root);
    container->Set(d, Value::Create("/a/b"));
    EXPECT_EQ(b->YoungestSon(), d);
    container->Set(d, Value::Create(""));
    EXPECT_EQ(d->Father(), root);
    container->Set(c, Value::Create("/a"));
    // Removing the container value sends the note to the end of root's children, here after d,
    // which moved there just before.
    container->Remove(c);
    EXPECT_EQ(c->Father(), root);
    EXPECT_EQ(root->YoungestSon(), c);
    container->Set(c, Value::Create("/a/new/newer"));
    ASSERT_NE(c->Father(), nullptr);
    // Notes missing from the path are created on the way: the result is a, then new, then newer,
    // then c.
    EXPECT_EQ(c->Father()->Name(), "newer");
    EXPECT_EQ(c->Father()->Father()->Name(), "new");
    EXPECT_EQ(c->Father()->Father()->Father(), a);
    EXPECT_EQ(ErrorCodeOf([&] { container->Set(c, nullptr); }), err_AssertFailed);
}
