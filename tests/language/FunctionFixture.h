#pragma once
// A document for the function families:
//   Top: Apple (text "a ripe pear"), Banana, Cherry
//   Shelf: an alias of Apple
//   Board: an adornment at 0,0 4x4; Near at 1,1 (overlapping it); Far at 20,20
//   Ghost (hidden)
// Apple links to Banana (type "agrees") and to Cherry (untyped), has a web link, and has Shelf
// as its prototype; the document has the macro "pair", "$1-$2".

#include "language/Action.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkRecord.h"
#include "support/ConcreteFixture.h"

struct FunctionTest : ConcreteTest {
    CNode* top = Make("Top");
    CNode* apple = Make("Apple", top);
    CNode* banana = Make("Banana", top);
    CNode* cherry = Make("Cherry", top);
    CNode* shelf = Make("Shelf");
    Node* alias = AliasNode::CreateFor(apple, shelf, nullptr, 0, 0, true);
    CNode* board = Make("Board");
    Adornment* pad = Adorn(board, 0, 0, 4, 4);
    CNode* near = Make("Near", board, 1, 1, 2, 1);
    CNode* far = Make("Far", board, 20, 20, 2, 1);
    CNode* ghost = Make("Ghost");

    FunctionTest() {
        apple->SetText("a ripe pear");
        Join(apple, banana, "agrees");
        Join(apple, cherry, "");
        LinkRecord web;
        web.mSource = apple;
        web.mDest = root;
        web.mURL = "http://example.org/";
        larch.CreateLink(web);
        apple->SetPrototype(shelf, false);
        ghost->Hide(true);
        larch.SetMacro("pair", "$1-$2");
    }

    // A hidden note is out of the tree, and the document does not delete it.
    ~FunctionTest() override { delete ghost; }

    void Join(Node* from, Node* to, const std::string& type) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mName = type;
        larch.CreateLink(r);
    }

    // The types of the links from one note to another, in list order; "-" for an untyped one.
    static std::string Types(const Node* from, const Node* to) {
        std::string out;
        for (const Link* link : from->OutboundLinks()) {
            if (link->DestNode() != to)
                continue;
            if (!out.empty())
                out += ',';
            out += link->Name().empty() ? "-" : link->Name();
        }
        return out;
    }

    static std::string Eval(Node* note, const std::string& text) {
        return Action::Evaluate(note, text);
    }

    struct Case {
        const char* expression;
        const char* result;
    };
    void ExpectAll(Node* note, std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(Eval(note, c.expression), c.result) << c.expression;
    }
};
