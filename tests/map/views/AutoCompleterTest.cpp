#include "map/views/AutoCompleter.h"
#include "map/views/TopLevelAutoCompleter.h"

#include "model/Adornment.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "support/TestDocument.h"
#include "toolbox/text/TextUnits.h"
#include "windows/text/EditorPane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An editor pane whose text and selection the test sets, and which records what the
// completer puts into it; the selection is in the editor's units, as a real editor's.
struct ScriptedEditor : EditorPane {
    std::string text;
    long from = 0, to = 0;
    std::vector<std::string> set;
    ScriptedEditor() : EditorPane(1, Rect{0, 0, 20, 200}) {}
    void SetText(const std::string& t) override {
        text = t;
        set.push_back(t);
        from = to = long(toolbox::text::TextUnits::FromUTF8(t).size());
    }
    std::string GetText() const override { return text; }
    void Select(long f, long t) override {
        from = f;
        to = t < 0 ? long(toolbox::text::TextUnits::FromUTF8(text).size()) + 1 + t : t;
    }
    TextSpan Selection() const override { return TextSpan(from, (unsigned long)(to - from)); }
    // What the user sees: the text with its selected part in brackets.
    std::string Shown() const {
        const std::u16string units = toolbox::text::TextUnits::FromUTF8(text);
        using toolbox::text::TextUnits;
        return TextUnits::ToUTF8(units.substr(0, from)) + "[" +
               TextUnits::ToUTF8(units.substr(from, to - from)) + "]" +
               TextUnits::ToUTF8(units.substr(to));
    }
    // The user types a text over the selection.
    void Type(const std::string& typed) {
        const std::u16string units = toolbox::text::TextUnits::FromUTF8(text);
        using toolbox::text::TextUnits;
        text =
            TextUnits::ToUTF8(units.substr(0, from)) + typed + TextUnits::ToUTF8(units.substr(to));
        from = to = from + long(TextUnits::FromUTF8(typed).size());
    }
};

struct Completion : ::testing::Test {
    TestDocument document;
    ScriptedEditor editor;
    AutoCompleter completer;
    Node* Note(const char* name, Node* parent = nullptr) {
        Node* n =
            parent ? Node::Create(name, parent, parent->YoungestSon(), 0, 0) : document.NewNote();
        n->SetName(name);
        return n;
    }
    void SetUp() override {
        document.NewNote()->SetName("Notes");
        completer.Editing(&editor);
    }
    // Types, and lets a tick pass.
    std::string TypeAndTick(const std::string& typed) {
        editor.Type(typed);
        completer.Set(true);
        completer.Do(&document);
        return editor.Shown();
    }
    // The editor's text after a tick with the text typed in full, the caret at its end.
    std::string Completed(const std::string& typed) {
        editor.text = typed;
        editor.from = editor.to = long(typed.size());
        completer.Set(true);
        completer.Do(&document);
        return editor.text;
    }
    std::string Step(bool down) {
        down ? completer.NextChoice() : completer.PreviousChoice();
        completer.Do(&document);
        return editor.Shown();
    }
};

TEST_F(Completion, ChoicesStepThroughTheMatchesInDocumentOrderAndWrap) {
    Node* project = Note("Project");
    Note("Prose");
    Note("Plan", project); // a descendant comes before the next sibling
    Note("Prologue", project);
    EXPECT_EQ(TypeAndTick("Pro"), "Pro[ject]");
    EXPECT_FALSE(completer.Get());
    EXPECT_EQ(Step(true), "Pro[logue]");
    EXPECT_EQ(Step(true), "Pro[se]");
    EXPECT_EQ(Step(true), "Pro[ject]");
    EXPECT_EQ(completer.Choice(), 0);
    // Up at the first match stays there.
    EXPECT_EQ(Step(false), "Pro[ject]");
}

TEST_F(Completion, OnlyAnExactPrefixMatches) {
    Note("Project");
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"pro", "pro[]"}, {"Project", "Project[]"}, {"Projects", "Projects[]"}, {"", "[]"}};
    for (const Case& c : cases) {
        editor.text.clear();
        editor.from = editor.to = 0;
        EXPECT_EQ(TypeAndTick(c.typed), c.shown) << c.typed;
    }
    // The root's own name is never offered.
    document.Root()->SetName("Root");
    editor.text.clear();
    editor.from = editor.to = 0;
    EXPECT_EQ(TypeAndTick("Ro"), "Ro[]");
}

TEST_F(Completion, AnInhibitedStepDropsTheCompletionOnce) {
    Note("Project");
    EXPECT_EQ(TypeAndTick("Pro"), "Pro[ject]");
    // Backspace over the selection: the editor deletes it and tells the completer.
    editor.Type("");
    completer.Inhibit();
    completer.Set(true);
    completer.Do(&document);
    EXPECT_EQ(editor.Shown(), "Pro[]");
    EXPECT_FALSE(completer.Inhibited());
    EXPECT_EQ(TypeAndTick("j"), "Proj[ect]");
}

TEST_F(Completion, WholeCharactersAreCompletedInTheEditorsUnits) {
    Note("Café au lait");
    Note("Ca\xF0\x9F\x8C\xB5 garden"); // a character outside the basic plane
    EXPECT_EQ(TypeAndTick("Caf"), "Caf[é au lait]");
    editor.Type("");
    completer.Inhibit();
    completer.Set(true);
    completer.Do(&document);
    EXPECT_EQ(editor.Shown(), "Caf[]");
    editor.text.clear();
    editor.from = editor.to = 0;
    EXPECT_EQ(TypeAndTick("Ca\xF0\x9F\x8C\xB5"), "Ca\xF0\x9F\x8C\xB5[ garden]");
}

TEST_F(Completion, NothingHappensUntilActivated) {
    Note("Project");
    editor.Type("Pro");
    completer.Do(&document);
    EXPECT_TRUE(editor.set.empty());
    AutoCompleter unbound;
    unbound.Set(true);
    unbound.Do(&document);
    EXPECT_TRUE(unbound.Get());
}

TEST_F(Completion, ContainersAreTopLevelNotesThatHoldChildren) {
    Node* inbox = Note("Inbox");
    Note("Index", inbox); // deeper: never offered
    auto* adornment = new Adornment("Ink", document.Root(), document.Root()->YoungestSon(), 0, 0);
    adornment->SetName("Ink");
    Note("Inkwell");
    TopLevelAutoCompleter containers;
    EXPECT_EQ(containers.Suggest(&document, "In"), inbox);
    EXPECT_EQ(containers.Suggest(&document, "Ind"), nullptr);
    EXPECT_EQ(containers.Suggest(&document, "Ink")->Name(), "Inkwell");
    EXPECT_EQ(containers.Suggest(&document, ""), nullptr);
    // The choice is not used.
    containers.NextChoice();
    EXPECT_EQ(containers.Suggest(&document, "In"), inbox);
}

TEST_F(Completion, TheNamesFollowEveryChangeOfTheDocument) {
    Node* project = Note("Project");
    Node* prose = Note("Prose");
    const auto complete = [&] { return Completed("Pro"); };
    EXPECT_EQ(complete(), "Project");
    const unsigned long builds = completer.Names().Builds();
    EXPECT_EQ(complete(), "Project");
    EXPECT_EQ(completer.Names().Builds(), builds); // nothing changed: kept
    project->SetName("Plan");
    EXPECT_EQ(complete(), "Prose");
    Node* probe = Note("Probe");
    document.Root()->AddFirstSon(probe); // moved ahead of every note
    EXPECT_EQ(complete(), "Probe");
    delete probe;
    EXPECT_EQ(complete(), "Prose");
    delete prose;
    EXPECT_EQ(complete(), "Pro");
    Note("Prompt", project); // made inside a note
    EXPECT_EQ(complete(), "Prompt");
}

TEST_F(Completion, TheNamesAreKeptWhileOtherValuesChange) {
    Node* project = Note("Project");
    Node* unnamed = Note("Unnamed");
    const auto complete = [&] { return Completed("Pro"); };
    EXPECT_EQ(complete(), "Project");
    const unsigned long builds = completer.Names().Builds();
    project->Set("Color", std::string("red"));
    project->SetText("Prose of the project");
    unnamed->Set("Color", std::string("blue"));
    EXPECT_EQ(complete(), "Project");
    EXPECT_EQ(completer.Names().Builds(), builds);
    // A note without a name of its own shows the names' default.
    unnamed->Remove("Name");
    project->SetName("Plan");
    EXPECT_EQ(complete(), "Pro");
    document.GetNameAttribute()->SetDefault(std::string("Progress"));
    EXPECT_EQ(complete(), "Progress");
}

} // namespace
