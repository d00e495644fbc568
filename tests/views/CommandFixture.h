/*
 * Lets a test check what a command, key or message leads to by comparing lists of short strings.
 * CommandTest wires the parts: it installs the recording views in the model, builds a small tree
 * of notes and opens a window on the root that borrows the fixture's map and text panes. The
 * views, the window and a logging policy given the same list write to one log, so the order of
 * calls across them can be checked, while each pane keeps its own. Take hands over the shared log
 * and empties it, so that a test can check one step at a time.
 */
#pragma once
// An application model of its own (no document: what it posts runs at once) whose view
// factory records the windows asked for, a note text pane and a map pane that record what
// the command policies ask of them, a command policy that logs its operations, and a
// document window over the real window base that records its hooks.

#include "app/Prefs.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "model/CNode.h"
#include "model/NodeVector.h"
#include "platform/CAppleScript.h"
#include "support/Resources.h"
#include "support/NullTextDisplay.h"
#include "text/TextDisplay.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LPane.h"
#include "views/CommandPolicy.h"
#include "views/HypertextView.h"
#include "views/WindowFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The windows opened, as "kind name" ("-" for no note); a text window can be given.
struct RecordingViews : FablegroveViews {
    // Borrowed, so the list must outlive the views; the fixture declares its log before the model
    // for this reason.
    std::vector<std::string>* log;
    std::map<const Node*, HypertextView*> textWindows;
    RecordingViews(Hypertext* h, std::vector<std::string>* into) : FablegroveViews(h), log(into) {}

    // Logs the request and returns null, so a caller is told that no window was opened and must
    // cope with that. A request without a note is logged as "outline -", for example.
    HypertextView* Note(const char* kind, const Node* note) {
        log->push_back(std::string(kind) + " " + (note ? note->Name() : "-"));
        return nullptr;
    }
    HypertextView* Outline(Node* n, bool) override { return Note("outline", n); }
    HypertextView* Treemap(Node* n) override { return Note("treemap", n); }
    HypertextView* MapFor(Node* n) override { return Note("map", n); }
    HypertextView* Chart(Node* n) override { return Note("chart", n); }
    HypertextView* Roadmap(Node* n) override { return Note("roadmap", n); }
    HypertextView* GetInfo(Node* n) override { return Note("info", n); }
    HypertextView* LinkView(Node* n) override { return Note("links", n); }
    HypertextView* IrisView(Node* n) override { return Note("iris", n); }
    HypertextView* HTMLView(Node* n) override { return Note("html", n); }
    HypertextView* SmoothTextView(Node* n) override { return Note("smooth", n); }
    // The mode becomes part of the kind: mode 2 for note a is logged as "multimap2 a".
    HypertextView* MultiMapFor(Node* n, int mode) override {
        return Note(("multimap" + std::to_string(mode)).c_str(), n);
    }
    // The test's windows have no document to be listed in.
    bool HasView(HypertextView* v) const override { return v != nullptr; }
    // The request is logged whether or not a window was supplied. A note without an entry in
    // textWindows gets null, like the other kinds of view.
    HypertextView* TextSpace(Node* n) override {
        Note("text", n);
        auto found = textWindows.find(n);
        return found == textWindows.end() ? nullptr : found->second;
    }
};

// The application model with wiki words (letters only, a lower-case letter, and an
// upper-case one after the first) and a read-only switch.
struct CommandModel : Larch {
    bool readOnly = false;
    std::vector<std::string> aligned;
    std::vector<bool> toolbar;
    CommandModel() : Larch(nullptr) { SetSelectionPolicy(new LarchSelectionPolicy(this)); }
    int deliveries = 0;
    bool CanEdit() const override { return !readOnly; }
    // Counts the deliveries to the views, not the reports held back by a batch.
    void DoChanges() override {
        // The flag is read before the base class runs, so the count reflects the state at the time
        // of the call. The base class is called in both cases, since it still has to see the
        // reports made during a batch.
        if (!AccumulatingChanges())
            ++deliveries;
        Larch::DoChanges();
    }
    void AlignSelection(const std::string& how) override { aligned.push_back(how); }
    void ShowingToolbar(bool on) override { toolbar.push_back(on); }
    // "WikiWord" and "wikiWord" pass. "Wiki" fails because its one capital comes first, "WIKI"
    // because it has no lower-case letter, and "Wiki2Word" at the digit. An empty word leaves both
    // flags false and fails too.
    bool IsWikiWord(const std::string& word) const override {
        bool lower = false, upperAfterFirst = false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // The character functions are undefined for negative values, which a plain char can
            // hold, hence the unsigned type. The test against 127 rejects bytes of accented
            // letters even in a locale that counts them as letters.
            const unsigned char c = word[i];
            if (!std::isalpha(c) || c > 127)
                return false;
            lower |= std::islower(c) != 0;
            upperAfterFirst |= i > 0 && std::isupper(c);
        }
        return lower && upperAfterFirst;
    }
};

// A note text pane: its bounds as set, the occurrences a search finds in turn, and a log of
// what it was asked.
struct ScriptedText : LPane, testsupport::NullTextDisplay {
    Rect bounds{0, 0, 100, 200};
    std::vector<bool> finds; // the answers of Find, in turn; false once used up
    std::string word;        // the word at any offset
    std::vector<std::string> log;
    // Just the mode and the font number are logged; a change to another part of the style does not
    // show.
    void SetStyle(unsigned short mode, const TextStyle& style) override {
        log.push_back("style " + std::to_string(mode) + " " + std::to_string(style.tsFont));
    }
    Rect Bounds() const override { return bounds; }
    void ScrollPinnedImageBy(long dh, long dv, bool refresh) override {
        log.push_back("scroll " + std::to_string(dh) + " " + std::to_string(dv) +
                      (refresh ? " refresh" : ""));
    }
    // The search is logged before the answers are looked at, so one that finds nothing still
    // shows. Each call uses up one answer: with finds set to {true, false}, the first call
    // succeeds and every later one fails.
    bool Find(const std::string& text, bool matchCase, bool wrap) override {
        log.push_back("find " + text + (matchCase ? " case" : "") + (wrap ? " wrap" : ""));
        if (finds.empty())
            return false;
        const bool found = finds.front();
        finds.erase(finds.begin());
        return found;
    }
    // The offset is logged but does not affect the answer. An empty word means there is none at
    // that place: out is cleared and the result is false.
    bool FindWordAt(long offset, std::string& out, bool) override {
        log.push_back("word at " + std::to_string(offset));
        out = word;
        return !word.empty();
    }
};

// A map pane whose order is the document's pre-order and which can select every note but
// the ones it is told not to.
struct OrderedPane : ScriptedPane {
    std::set<const Node*> unselectable;
    int indentation = 12;
    std::vector<std::string> log;
    // Resizing may call back into the overrides below, so the log is cleared afterwards and a test
    // starts with an empty one.
    OrderedPane() {
        ResizeFrameTo(300, 200);
        log.clear();
    }
    void ScrollPinnedImageBy(long dh, long dv, bool refresh) override {
        log.push_back("scroll " + std::to_string(dh) + " " + std::to_string(dv) +
                      (refresh ? " refresh" : ""));
    }
    // In the fixture's tree the note after a2 is a21, and the one after a21 is b. Null gives null,
    // so a walk past either end stops there.
    Node* NodeAfter(const Node* n) const override { return n ? n->Next() : nullptr; }
    Node* NodeBefore(const Node* n) const override { return n ? n->Previous() : nullptr; }
    bool CanSelect(const Node* n) const override { return !unselectable.count(n); }
    int Indentation() const override { return indentation; }
    // The note must not be null, as its name is read for the log. The answer is always success.
    bool ScrollTo(const Node* n, bool) override {
        log.push_back("scroll to " + n->Name());
        return true;
    }
    void Refresh() override { log.push_back("refresh"); }
};

// A command policy that logs every operation the window's commands, keys and messages call.
struct LoggingCommands : CommandPolicy {
    std::vector<std::string>* log;
    LoggingCommands(HypertextView* view, std::vector<std::string>* into)
        : CommandPolicy(view), log(into) {}
    void Say(const std::string& what) { log->push_back(what); }
    static std::string NameOf(const Node* n) { return n ? n->Name() : "-"; }
    // Lists of notes are logged by their size, so a test of two selected notes expects "lock 2",
    // whichever notes they are.
    void ToggleLock(const NodeVector& notes) override {
        Say("lock " + std::to_string(notes.size()));
    }
    void OpenTextSpaces(const NodeVector& notes) override {
        Say("open texts " + std::to_string(notes.size()));
    }
    void Backup() override { Say("backup"); }
    bool Navigate() override {
        Say("navigate");
        return true;
    }
    // The base declares this operation const while Say is not, hence the cast. The object itself
    // is unchanged, as the list lies outside it.
    void OpenView() const override { const_cast<LoggingCommands*>(this)->Say("open view"); }
    bool FollowTextLink(long offset) override {
        Say("text link " + std::to_string(offset));
        return true;
    }
    bool FollowPlainLink(const std::string& word) override {
        Say("plain link " + word);
        return true;
    }
    bool FollowGraphicsLink(const Link* link) override {
        Say(link ? "graphics link" : "graphics link -");
        return true;
    }
    void SetFont(long font) override { Say("font " + std::to_string(font)); }
    bool BrowseLinks() override {
        Say("browse links");
        return true;
    }
    void Rename(Node* n, bool separators) override {
        Say("rename " + NameOf(n) + (separators ? " +separators" : ""));
    }
    void GoInside(Node* n) override { Say("inside " + NameOf(n)); }
    void PageUp() override { Say("page up"); }
    void PageDown() override { Say("page down"); }
    void GoLeft() override { Say("left"); }
    void GoRight() override { Say("right"); }
    void GoUp() override { Say("up"); }
    void GoDown() override { Say("down"); }
};

// A document window that records the hooks the commands, keys and messages reach.
struct CommandWindow : TestWindow {
    // Null until Open sets it, so hooks reached while the window is being constructed are dropped
    // by Say.
    std::vector<std::string>* log = nullptr;
    LPane* textPane = nullptr;
    // Left empty, the window gets the real command policy. It is consulted when a policy is
    // created, so setting it later does not replace one already made.
    std::function<CommandPolicy*(HypertextView*)> makePolicy;
    bool separators = false;
    bool mapActive = true;

    void Say(const std::string& what) {
        if (log)
            log->push_back(what);
    }
    static std::string NameOf(const Node* n) { return n ? n->Name() : "-"; }
    LPane* GetTextPane() const override { return textPane; }
    CommandPolicy* CreateCommandPolicy() override {
        return makePolicy ? makePolicy(this) : HypertextView::CreateCommandPolicy();
    }
    bool AllowSeparators() const override { return separators; }
    bool MapIsActive() const override { return mapActive; }
    void MouseWheel(int v) override { Say("wheel " + std::to_string(v)); }
    void MouseWheelShift(int v) override { Say("wheel shift " + std::to_string(v)); }
    void MouseWheelHorizontal(int v) override { Say("wheel horizontal " + std::to_string(v)); }
    void MouseWheelHorizontalShift(int v) override {
        Say("wheel horizontal shift " + std::to_string(v));
    }
    void Renamed(Node* n) override { Say("renamed " + NameOf(n)); }
    void CloseEditor() override { Say("close editor"); }
    // An offset of 5 in note a is logged as "do go to a 5"; zero or a negative offset leaves the
    // number out.
    void DoGoTo(Node* n, long offset) override {
        Say("do go to " + NameOf(n) + (offset > 0 ? " " + std::to_string(offset) : ""));
    }
    void SelectTextPane() override { Say("select text pane"); }
    void TrackLinkTool() override { Say("link tool"); }
    void NoteTool(bool inside) override { Say(inside ? "note tool inside" : "note tool"); }
    void PlaySound() override { Say("play sound"); }
    void StopSound() override { Say("stop sound"); }
    void CopySound() override { Say("copy sound"); }
    void PasteSound() override { Say("paste sound"); }
    void ClearSound() override { Say("clear sound"); }
    void RecordSound() override { Say("record sound"); }
    void SetSound(Handle h) override { Say(h ? "set sound" : "set sound -"); }
    void PlayScript() override { Say("play script"); }
    void ClearScript() override { Say("clear script"); }
    // The window takes ownership of the script and deletes it after logging, so the caller must
    // not use it again. Deleting null does nothing.
    void SetScript(CAppleScript* script) override {
        Say(script ? "set script" : "set script -");
        delete script;
    }
    void LaunchFile() override { Say("launch file"); }
    void ClearFile() override { Say("clear file"); }
    void BrowseFile() override { Say("browse file"); }
    // Unlike the hooks around it, this one goes on to the base class, so the view really expands
    // after the call is logged.
    void ExpandView() override {
        Say("expand view");
        TestWindow::ExpandView();
    }
    void MakeAdornmentOrSeparator(Node* n) override { Say("adornment or separator " + NameOf(n)); }
};

// The model: root > a (a1, a2 > a21), b, c; a window showing the root's contents.
struct CommandTest : ::testing::Test {
    // Declared first and so destroyed last, because the views and the window keep pointers to it.
    std::vector<std::string> log;
    std::unique_ptr<CommandModel> model = std::make_unique<CommandModel>();
    Node* root = model->Root();
    // A raw pointer to the factory handed to the model, kept so that a test can fill textWindows.
    RecordingViews* views = nullptr;
    Node* a = nullptr;
    Node* a1 = nullptr;
    Node* a2 = nullptr;
    Node* a21 = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    std::unique_ptr<Prefs> prefs = std::make_unique<Prefs>();
    std::unique_ptr<CommandWindow> window;
    OrderedPane pane;
    ScriptedText text;

    void SetUp() override {
        toolbox::HeadlessDisplay::Get().Reset();
        // Installed before the notes and the window are made, so that a request for a view from
        // then on reaches the log.
        views = new RecordingViews(model.get(), &log);
        model->SetViewPolicy(views);
        a = Make("a", root);
        a1 = Make("a1", a);
        a2 = Make("a2", a);
        a21 = Make("a21", a2);
        b = Make("b", root);
        c = Make("c", root);
        prefs->mAllowViews = 1;
        prefs->mMapEnacted = 0;
        window = Open(root);
    }
    void TearDown() override {
        // The window borrows the two panes, which are declared after it and would be destroyed
        // first. Closing it here, while they still exist, keeps it from holding dead pointers.
        window.reset();
        toolbox::HeadlessDisplay::Get().Reset();
    }

    // The log goes in first so that hooks reached by the later steps are recorded, and the parent
    // last, once the panes, preferences and document it may need are in place. The caller owns the
    // window, but every window opened here shares the same two panes and their logs.
    std::unique_ptr<CommandWindow> Open(Node* parent) {
        auto w = std::make_unique<CommandWindow>();
        w->log = &log;
        w->pane = &pane;
        w->textPane = &text;
        w->SetPreferences(prefs.get());
        w->ForHypertext(model.get());
        w->SetParent(parent);
        return w;
    }
    // Passing the present youngest son places the new note after it, so sons stand in the order
    // they are made; a first son gets null there.
    Node* Make(const std::string& name, Node* parent) {
        return CNode::Create(name.c_str(), parent, parent->YoungestSon(), 0, 0, true);
    }
    void Select(std::initializer_list<Node*> notes) {
        // The old selection is dropped first, so the result depends on the list alone; an empty
        // list leaves nothing selected.
        model->Selection()->SetSelection(nullptr, false);
        for (Node* n : notes)
            n->Select(true);
    }
    // The next dialogs shown end with OK (or Cancel).
    static void Answer(bool ok, int times = 1) {
        // SetUp does not load the resources, so a test that shows a dialog gets them from here.
        // Call this before the dialog opens: the answers wait in a queue, and Answer(false, 2)
        // cancels the next two.
        LoadApplicationResourcesForTests();
        for (int i = 0; i < times; ++i)
            toolbox::HeadlessDisplay::Get().QueueAnswer(ok ? toolbox::DialogAnswer::PressOK()
                                                           : toolbox::DialogAnswer::PressCancel());
    }
    Node* Selected() const { return model->Selection()->GetSelectedCell(); }
    // The list is emptied in place, so the pointers that the views and the window hold to it stay
    // valid.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    // Goes through the direct sons alone: for the root as set up it gives a, b, c and not a1 or
    // a21.
    static std::vector<std::string> Names(const Node* parent) {
        std::vector<std::string> names;
        for (Node* n = parent->Son(); n; n = n->Brother())
            names.push_back(n->Name());
        return names;
    }
};
