#pragma once
// Views and a toolbar that record what a change delivery tells them, and note handles that
// are only ever compared, never used as notes.

#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/Toolbar.h"

#include <functional>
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
    std::vector<std::string>* calls = nullptr;
    std::vector<const Node*>* notes = nullptr;
    void ScrollTo(const Node* note) override { Record("scroll", note); }
    void ExpandNode(Node* note, bool expand) override {
        Record(expand ? "expand" : "collapse", note);
    }
    void Record(const char* what, const Node* note) {
        calls->push_back(what);
        notes->push_back(note);
    }
};

struct RecordingView : HypertextView {
    std::set<const Node*> updateFor;
    std::set<const Node*> layoutFor;
    bool ignoring = false;
    std::vector<std::string> calls;
    std::vector<const Node*> notes;
    std::function<void()> whileUpdating;
    RecordingMapPolicy map;

    RecordingView() {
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

private:
    void Record(const char* what, const Node* note) {
        calls.push_back(what);
        notes.push_back(note);
        if (whileUpdating)
            whileUpdating();
    }
};

struct RecordingToolbar : Toolbar {
    std::vector<const Node*> told;
    bool visible = false;
    void UpdateSelf(const Node* note) override { told.push_back(note); }
    void HideSelf() override { visible = false; }
    void ShowSelf() override { visible = true; }
    bool IsVisibleSelf() const override { return visible; }
};
