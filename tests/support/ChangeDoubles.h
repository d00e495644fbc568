#pragma once
// Views and a toolbar that record what a change delivery tells them, and note handles that
// are only ever compared, never used as notes.

#include "platform/Window.h"
#include "toolbox/framework/LWindow.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/Toolbar.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Distinct addresses standing for notes, in increasing order.
inline const Node* FakeNote(int i) {
    static char storage[64];
    return reinterpret_cast<const Node*>(&storage[i]);
}

// A map policy that records what it is asked into its view's list of calls.
struct RecordingMapPolicy : MapPolicy {
    explicit RecordingMapPolicy(const HypertextView* view) : MapPolicy(view) {}
    std::vector<std::string>* calls = nullptr;
    std::vector<const Node*>* notes = nullptr;
    SPoint32 scroll;
    void ScrollTo(const Node* note) override { Record("scroll", note); }
    void ExpandNode(Node* note, bool expand) override {
        Record(expand ? "expand" : "collapse", note);
    }
    void GetMapScrollPosition(SPoint32& p) const override { p = scroll; }
    void SetMapScrollPosition(const SPoint32& p) override {
        scroll = p;
        Record("map position", nullptr);
    }
    void Record(const char* what, const Node* note) {
        calls->push_back(what);
        notes->push_back(note);
    }
};

// A view that records what it is told and asked to do; as a window it has a wrapper of its
// own (below).
struct RecordingView : HypertextView {
    std::set<const Node*> updateFor;
    std::set<const Node*> layoutFor;
    bool ignoring = false;
    std::vector<std::string> calls;
    std::vector<const Node*> notes;
    std::function<void()> whileUpdating;
    // What the view was told to do as a window (validate, inscribe, close ...), apart from
    // the change deliveries above, with the note each call named.
    std::vector<std::string> told;
    std::vector<const Node*> toldNotes;
    // Run after each of those calls is recorded.
    std::function<void()> whileTold;
    // Run when the view is closed, after the call is recorded.
    std::function<void()> onClose;
    RecordingMapPolicy map{this};
    int kind = 0;
    Node* viewing = nullptr;
    // Where the view says it belongs; every document when null.
    HypertextDoc* document = nullptr;
    Window* window = nullptr;
    const Prefs* preferences = nullptr;
    std::vector<long> commands;
    std::vector<std::string> expansionStates;

    explicit RecordingView(ResIDT windowID = 0, const std::string& title = {}, Rect bounds = {})
        : HypertextView(windowID, title, bounds) {
        map.calls = &calls;
        map.notes = &notes;
    }
    RecordingView(const RecordingView&) = delete;

    MapPolicy* GetMapPolicy() override { return &map; }
    void TextWindowForNewNote(Node* note) override { map.Record("text window", note); }

    bool IgnoringChanges() override { return ignoring; }
    void RefreshLayout(const Node* note) override { Record("layout", note); }
    void Update(const Node* note) override { Record("update", note); }
    bool IsUpdateNeeded(const Node* note, unsigned long) override {
        return updateFor.count(note) != 0;
    }
    bool IsLayoutNeeded(const Node* note, unsigned long) override {
        return layoutFor.count(note) != 0;
    }

    int GetType() const override { return kind; }
    Node* Viewing() const override { return viewing; }
    Window* GetWindow() const override { return window; }
    bool IsIn(HypertextDoc* doc) const override { return !doc || !document || doc == document; }
    void ValidateMe() override { Told("validate", viewing); }
    void Inscribe() override { Told("inscribe", viewing); }
    void SetPreferences(const Prefs* prefs) override {
        preferences = prefs;
        Told("preferences", nullptr);
    }
    void SetModified(bool on) override { Told(on ? "modified" : "saved", nullptr); }
    void UpdateAfterRules(const Node* note) override { Record("rules", note); }
    void LayoutIfNeeded() override { Told("deferred layout", nullptr); }
    void DoClose() override {
        Told("close", viewing);
        if (onClose)
            onClose();
    }
    void ScrollTo(Node* note) override { Told("scroll to", note); }
    void SetExpansionState(const std::string& state) override {
        expansionStates.push_back(state);
        Told("expansion state", viewing);
    }
    void GoTo(Node* note, long, bool) override {
        viewing = note;
        Told("go to", note);
    }
    bool ObeyCommand(CommandT command, void*) override {
        commands.push_back(command);
        return true;
    }

private:
    void Record(const char* what, const Node* note) {
        calls.push_back(what);
        notes.push_back(note);
        if (whileUpdating)
            whileUpdating();
    }
    void Told(const char* what, const Node* note) {
        told.push_back(what);
        toldNotes.push_back(note);
        if (whileTold)
            whileTold();
    }
};

// A recording view that is a framework window, shown at the bounds given; as a palette its
// window shows and hides when toggled.
struct RecordingWindow : RecordingView {
    explicit RecordingWindow(int viewKind, Node* note = nullptr, bool palette = false,
                             Rect bounds = Rect{100, 100, 300, 400})
        : RecordingView(1, "view", bounds), wrapper(palette ? std::make_unique<PaletteWindow>(this)
                                                            : std::make_unique<Window>(this)) {
        kind = viewKind;
        viewing = note;
        window = wrapper.get();
        Show();
    }
    std::unique_ptr<Window> wrapper;
};

struct RecordingToolbar : Toolbar {
    std::vector<const Node*> told;
    bool visible = false;
    void UpdateSelf(const Node* note) override { told.push_back(note); }
    void HideSelf() override { visible = false; }
    void ShowSelf() override { visible = true; }
    bool IsVisible() const override { return visible; }
};
