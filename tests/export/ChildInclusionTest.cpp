// Other notes rendered into the page: the children, every note inside, and one child drawn at
// random, each through its own template or the one named, with the limits that keep a
// circular or a very deep document from running away.

#include "NavigationFixture.h"
#include "foundation/Change.h"

#include <set>
#include <vector>

namespace {

struct ChildInclusion : NavigationTest {
    CNode* own = Make("own");
    ChildInclusion() {
        own->SetBoolean("IsTemplate", true);
        own->SetBoolean("HTMLDontExport", true);
        own->SetText("<^title^>");
        for (CNode* note : {a, a1, a2, b, inner, quotes, q1})
            note->Set("HTMLExportTemplate", "/own");
    }
};

} // namespace

TEST_F(ChildInclusion, ChildrenAndDescendantsRenderTheExportableNotesUpToTheLimit) {
    const struct {
        const Node* page;
        const char* text;
        std::string expected;
    } cases[] = {
        {root, "^children(item)^", "[A][B][Quotes][A]"},
        {root, "^justchildren^", "<A><B><Quotes><A>"},
        {alias, "^children(item)^", "[A1][A2]"},
        {root, "^children(,3)^", "<A><B><Quotes>"},
        {root, "^children(item,2)^", "[A][B]"},
        // The limit is tested after a note is rendered.
        {root, "^children(item,0)^", "[A]"},
        {root, "^children(item,-2)^", "[A]"},
        {root, "^children(item,-1)^", "[A][B][Quotes][A]"},
        {root, "^children(item,all)^", "[A][B][Quotes][A]"},
        {root, "^children(item,99999999999)^", "[A][B][Quotes][A]"},
        {root, "^children(item,-99999999999)^", "[A][B][Quotes][A]"},
        {root, "^children(\"item\",1)^", "[A]"},
        // Outline order; a note kept out is skipped, what it holds is not.
        {root, "^descendants(item)^", "[A][A1][A2][B][Inner][Quotes][Q1][A]"},
        {b, "^descendents(item)^", "[Inner]"},
        {root, "^descendants(item,4)^", "[A][A1][A2][B]"},
        // Only children kept out: true, yet nothing is written.
        {b, "^if(^children^)^yes^else^no^endif^[^children^]", "yes[]"},
        {a1, "^if(^children^)^yes^else^no^endif^[^children^]", "no[]"},
        {a, "^children(nosuchtemplate)^", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Page(c.text, c.page), c.expected) << c.page->Name() << ": " << c.text;
    // A note whose template is not found is passed over and not counted.
    b->Set("HTMLExportTemplate", "/Quotes/Q1");
    EXPECT_EQ(Page("^children(,2)^", root), "<A><Quotes>");
}

TEST_F(ChildInclusion, ANoteAlreadyIncludedTooOftenReplacesEverythingTheCodeWrote) {
    std::string text, expected;
    for (int i = 0; i < 100; ++i) {
        text += "^include(B,item)^";
        expected += "[B]";
    }
    EXPECT_EQ(Page(text + "^children(item)^", root),
              expected + "<^include(B,):: circular include>");
}

TEST_F(ChildInclusion, RandomChildOfFindsTheNoteByItsNameAsWritten) {
    EXPECT_EQ(Page("^randomchildof(\"Quotes\",item)^", a1), "");
    EXPECT_EQ(Page("^randomchildof(Nowhere,item)^", a1), "");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Page("^randomchildof(Quotes,item)^", a1), "[Q1]");
    // Without children the named note itself is rendered.
    EXPECT_EQ(Page("^randomchildof(A1,item)^", b), "[A1]");
    EXPECT_EQ(Page("^randomchildof(A1)^", b), "<A1>");
    std::set<std::string> drawn;
    for (int i = 0; i < 64; ++i)
        drawn.insert(Page("^randomchildof(A,item)^", b));
    EXPECT_EQ(drawn, (std::set<std::string>{"[A1]", "[A2]"}));
}

// A chain far deeper than the stack, each note rendering its children: the renderings inside
// one another end at their limit with the circular-include text, and the walk over every
// note inside costs one step a note.
TEST(DeepInclusion, AChainOfAHundredThousandEndsAtTheRenderingLimit) {
    Larch larch{nullptr};
    std::vector<CNode*> notes;
    {
        StChanges batch(&larch);
        Node* father = larch.Root();
        for (int i = 0; i < 100000; ++i) {
            CNode* n =
                CNode::Create(("n" + std::to_string(i)).c_str(), father, nullptr, 0, 0, false);
            notes.push_back(n);
            father = n;
        }
    }
    CNode* chain = CNode::Create("chain", larch.Root(), nullptr, 0, 0, true);
    chain->SetBoolean("IsTemplate", true);
    chain->SetBoolean("HTMLDontExport", true);
    chain->SetText("<^title^>^children(chain)^");
    CNode* dot = CNode::Create("dot", larch.Root(), nullptr, 0, 0, true);
    dot->SetBoolean("IsTemplate", true);
    dot->SetBoolean("HTMLDontExport", true);
    dot->SetText(".");
    HTMLExporter exporter(&larch);
    exporter.IsExporting(notes[0]);
    ExportTemplate page("^children(chain)^", &exporter, nullptr);
    std::ostringstream out;
    page.Export(out, notes[0], notes[0], nullptr);
    std::string expected;
    for (int i = 1; i < ExportTemplate::kRenderingLimit; ++i)
        expected += "<n" + std::to_string(i) + ">";
    expected +=
        "<^include(n" + std::to_string(ExportTemplate::kRenderingLimit) + ",):: circular include>";
    EXPECT_EQ(out.str(), expected);

    // Every note inside, walked in one pass.
    ExportTemplate all("^descendants(dot)^", &exporter, nullptr);
    std::ostringstream dots;
    all.Export(dots, notes[0], notes[0], nullptr);
    EXPECT_EQ(dots.str(), std::string(notes.size() - 1, '.'));
}
