/*
 * Checks how a note keeps, searches, counts and displays its text, and what a change of text
 * reports to the view. The tests make notes under the fixture's root, edit them through their
 * setters and read the result back from the note, its content or the model's search. The view
 * gathers flags and deliveries across edits, so Forget comes before an edit whose reports are to
 * be seen alone.
 */
#include "foundation/UnicodeString.h"
#include "model/Content.h"
#include "model/NodeVector.h"
#include "model/Value.h"
#include "support/ModelFixture.h"

namespace {

struct NoteText : ModelTest {};

TEST_F(NoteText, TextChangesReportTheTextFlagAndRTFAloneReportsNothing) {
    Node* n = Make("n", root);
    Forget();
    n->SetText("alpha beta");
    EXPECT_EQ(view.flags[n], Node::kChangeText);
    n->AppendText(" gamma");
    EXPECT_EQ(n->GetText(), "alpha beta gamma");
    EXPECT_EQ(n->WordCount(), 3);
    Forget();
    n->SetRTF(std::string("{\\rtf1 alpha}"));
    // The two text edits above would have counted here without the second Forget.
    EXPECT_EQ(view.deliveries, 0);
    EXPECT_TRUE(n->GetContent()->HasRTF());
    // A new text drops the RTF form that no longer matches it.
    n->SetText("other");
    EXPECT_FALSE(n->GetContent()->HasRTF());
}

TEST_F(NoteText, UnicodeTextCountsCharactersAndAHiddenNoteHasNoText) {
    Node* n = Make("n", root);
    EXPECT_FALSE(n->HasText());
    n->SetText("caf\xC3\xA9");
    // In UTF-8 the é takes two bytes, so "café" has 3 + 2 = 5 bytes but 3 + 1 = 4 characters.
    EXPECT_EQ(n->TextSize(), 5);
    EXPECT_EQ(n->UnicodeTextSize(), 4);
    EXPECT_TRUE(n->HasText());
    n->Hide(true);
    EXPECT_FALSE(n->HasText());
    delete n;
}

TEST_F(NoteText, FindsTextWithOrWithoutCase) {
    Node* n = Make("n", root);
    Node* empty = Make("empty", root);
    n->SetText("The Quick fox");
    // A null target is not found, while an empty one is found even in a note without text.
    const struct {
        Node* note;
        const char* target;
        bool caseSensitive;
        bool found;
    } cases[] = {
        {n, nullptr, false, false}, {n, "", true, true},       {empty, "", true, true},
        {empty, "x", false, false}, {n, "quick", false, true}, {n, "quick", true, false},
        {n, "Quick f", true, true}, {n, "slow", false, false},
    };
    for (const auto& c : cases) {
        long position = -1;
        EXPECT_EQ(c.note->Find(c.target, position, c.caseSensitive), c.found)
            << (c.target ? c.target : "null");
    }
}

TEST_F(NoteText, CountsWordsThroughTheSubtreeAndNamesFromText) {
    Node* top = Make("top", root);
    Node* child = Make("child", top);
    Node* grandchild = Make("grandchild", child);
    top->SetText("one two");
    child->SetText("three");
    grandchild->SetText("four five six");
    EXPECT_EQ(top->RecursiveWordCount(), 6);
    grandchild->SetText("abcd efgh ijkl mnop qrst uvwx");
    grandchild->SetNameFromText();
    // The text has 29 characters; the name keeps the first 24, which end with a whole word, and
    // adds three dots.
    EXPECT_EQ(grandchild->Name(), "abcd efgh ijkl mnop qrst...");
}

TEST_F(NoteText, TheDocumentFindsNotesByTextNeverTheRoot) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Node* c = Make("c", root);
    a->SetText("red apple");
    b->SetText("green pear");
    root->SetText("apple tree");
    c->AddKeyword("red");

    NodeVector found;
    // An empty target with no attribute matches the three notes, and the root is still left out.
    EXPECT_EQ(model->Find("", nullptr, false, found), 3);
    EXPECT_EQ(found, NodeVector({a, b, c}));
    found.clear();
    // The root's "apple tree" would match as well, so a count of 1 shows that it is skipped.
    EXPECT_EQ(model->Find("APPLE", nullptr, false, found), 1);
    EXPECT_EQ(found, NodeVector({a}));
    found.clear();
    EXPECT_EQ(model->Find("APPLE", nullptr, true, found), 0);
    found.clear();
    // The attribute narrows the search: c has the keyword but no text, while a merely has "red" in
    // its text.
    EXPECT_EQ(model->Find("", model->GetAttribute("red"), false, found), 1);
    EXPECT_EQ(found, NodeVector({c}));
}

TEST_F(NoteText, DisplaysItsExpressionOrElseItsName) {
    model->Attributes()->CreateBasicAttribute("DisplayExpression", "System", true, Value::kString);
    Node* n = Make("Plain", root);
    EXPECT_EQ(n->DisplayName(), "Plain");
    n->Set("DisplayExpression", std::string("\"Plain\"+\" (draft)\""));
    EXPECT_EQ(n->DisplayName(), "Plain (draft)");
    // This expression evaluates to an empty string, so the name is shown instead.
    n->Set("DisplayExpression", std::string("\"\""));
    EXPECT_EQ(n->DisplayName(), "Plain");
}

} // namespace
