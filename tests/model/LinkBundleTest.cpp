/*
 * Checks the operations on a list of links: inserting, filtering, searching by pattern and writing
 * out the links of copied text. The filters return new bundles in the order of the original, so a
 * test can run many of them on one list of all links. Tests that hide a note show it again and
 * delete it themselves before they end.
 */
#include "model/TextSpan.h"
#include "support/LinkFixture.h"
#include "toolbox/framework/LException.h"

#include <sstream>

namespace {

struct Bundle : NotesToLink {};

TEST_F(Bundle, InsertTakesTheLinkOutFirstAndPlacesItOnce) {
    Link* x = Join(a, b);
    Link* y = Join(a, b);
    Link* z = Join(a, b);
    Link* w = Join(a, b);
    struct Case {
        LinkBundle start;
        unsigned long index;
        bool after;
        LinkBundle expected;
    };
    // Insert removes every copy of w and then counts the index in what is left. {w, x, w, y}
    // becomes {x, y}, index 2 is past its end, and w is appended. Index 99 appends too, although
    // it asks for a place before.
    const Case cases[] = {
        {LinkBundle{w}, 0, true, LinkBundle{w}},
        {LinkBundle{x, y, z}, 99, false, LinkBundle{x, y, z, w}},
        {LinkBundle{x, y, z}, 1, true, LinkBundle{x, y, w, z}},
        {LinkBundle{x, y, z}, 1, false, LinkBundle{x, w, y, z}},
        {LinkBundle{w, x, w, y}, 2, true, LinkBundle{x, y, w}},
    };
    for (const Case& c : cases) {
        LinkBundle bundle = c.start;
        bundle.Insert(w, c.index, c.after);
        EXPECT_EQ(bundle, c.expected) << c.index << ' ' << c.after;
    }
    LinkBundle bundle{{x, y}};
    // z is not in the bundle, so w goes to the end.
    bundle.Insert(w, z, true);
    EXPECT_EQ(bundle, (LinkBundle{x, y, w}));
    bundle.Insert(w, x, false);
    EXPECT_EQ(bundle, (LinkBundle{w, x, y}));
    bundle.Insert(w, y, true);
    EXPECT_EQ(bundle, (LinkBundle{x, y, w}));
    // Absence is reported as the size, one past the last valid index.
    EXPECT_EQ(bundle.IndexOf(z), bundle.size());
    // Adding x again leaves it at the front, and one Remove leaves no x behind.
    bundle.Add(LinkBundle{x});
    EXPECT_EQ(bundle.IndexOf(x), 0u);
    bundle.Remove(x);
    EXPECT_EQ(bundle, (LinkBundle{y, w}));
}

TEST_F(Bundle, FiltersByEndKindAndVisibility) {
    // A link from a to itself counts both as from a and as to a, but ListLinks names it once.
    Link* self = Join(a, a);
    // The anchor of three characters makes this a text link, which the basic filters leave out.
    Link* text = Join(a, b, "", 0, 3);
    Link* plain = Join(b, a);
    Link* web = Join(a, c);
    web->SetURL("http://example.org/");
    Link* proto = Join(c, a, "prototype");
    const LinkBundle all = links->All();

    EXPECT_EQ(all.ListLinks(a, false), (LinkBundle{self, text, plain, web, proto}));
    EXPECT_EQ(all.ListLinksFrom(a, false), (LinkBundle{self, text, web}));
    EXPECT_EQ(all.ListLinksTo(a, false), (LinkBundle{self, plain, proto}));
    EXPECT_EQ(all.ListTextLinksFrom(a, false), (LinkBundle{text}));
    EXPECT_EQ(all.ListTextLinksTo(b, false), (LinkBundle{text}));
    EXPECT_EQ(all.ListBasicLinksFrom(a, false), (LinkBundle{self, web}));
    EXPECT_EQ(all.ListBasicLinksTo(b, false), LinkBundle());
    EXPECT_EQ(all.ListWebLinksFrom(a, false), (LinkBundle{web}));
    EXPECT_EQ(all.OmitPrototypes(), (LinkBundle{self, text, plain, web}));
    EXPECT_EQ(all.OmitWebLinks(), (LinkBundle{self, text, plain, proto}));
    // The first link of each source is kept: self for a, plain for b and proto for c.
    EXPECT_EQ(all.WithUniqueSources(), (LinkBundle{self, plain, proto}));

    c->Hide(true);
    EXPECT_EQ(all.ListLinks(c, false), (LinkBundle{web})); // a web link stays visible
    // The flag asks for hidden links as well; without it proto drops out because its source c is
    // hidden.
    EXPECT_EQ(all.ListLinks(c, true), (LinkBundle{web, proto}));
    EXPECT_EQ(all.OmitHidden(), (LinkBundle{self, text, plain, web}));
    c->Hide(false);
    delete c;
}

TEST_F(Bundle, ListingMeetsANullEntryAsABrokenExpectation) {
    LinkBundle broken;
    broken.push_back(nullptr);
    // Both filters have the same signature, so member pointers run them through one check. A null
    // entry must raise the assertion error, not be skipped.
    for (auto list : {&LinkBundle::ListLinks, &LinkBundle::ListLinksFrom}) {
        try {
            (broken.*list)(a, true);
            ADD_FAILURE();
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
        }
    }
}

TEST_F(Bundle, PatternsSearchTheTypeCaseSensitively) {
    Node* hiddenEnd = Make("h", root);
    Link* next = Join(a, b, "next");
    Link* nextOne = Join(a, b, "next one");
    Link* untitled = Join(a, b, "");
    Link* hidden = Join(a, hiddenEnd, "next");
    hiddenEnd->Hide(true);
    const LinkBundle all = links->All();
    struct Case {
        const char* pattern;
        LinkBundle expected;
    };
    // A working pattern also drops links to hidden notes, so "next" does not give hidden. An empty
    // type is searched as "untitled". "(" and "*" are not valid expressions and, like the empty
    // pattern, give back the whole bundle, hidden link included.
    const Case cases[] = {
        {"^next$", LinkBundle{next}},
        {"Next", LinkBundle()},
        {"next", LinkBundle{next, nextOne}},
        {"untitled", LinkBundle{untitled}},
        {"(", LinkBundle{next, nextOne, untitled, hidden}},
        {"*", LinkBundle{next, nextOne, untitled, hidden}},
        {"", LinkBundle{next, nextOne, untitled, hidden}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(all.OnPath(c.pattern), c.expected) << c.pattern;
    hiddenEnd->Hide(false);
    delete hiddenEnd;
}

TEST_F(Bundle, ClipsTheLinksOfCopiedTextToTheSpan) {
    a->SetID(1, "c");
    b->SetID(2, "c");
    Link* inside = Join(a, b, "in", 15, 10);
    Link* atEnd = Join(a, b, "edge", 20, 2);
    Link* within = Join(a, b, "whole", 11, 2);
    // The span covers 10 up to but not including 20, and starts are written relative to it. inside
    // runs from 15 to 25 and is cut to start 5, length 5; atEnd begins at 20 and is left out;
    // within becomes start 1, length 2.
    const std::string text = LinkBundle{inside, atEnd, within}.ToString(TextSpan(10, 10));

    std::istringstream in(text);
    LinkRecord first, second, third;
    first.FromStream(in, model);
    second.FromStream(in, model);
    // The stream has already failed here, so no record follows the second.
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(first.mName, "in");
    EXPECT_EQ(first.mSourceStart, 5);
    EXPECT_EQ(first.mSourceLength, 5);
    EXPECT_EQ(second.mName, "whole");
    EXPECT_EQ(second.mSourceStart, 1);
    EXPECT_EQ(second.mSourceLength, 2);
    // The links themselves are untouched.
    EXPECT_EQ(inside->GetSourceLength(), 10);
}

} // namespace
