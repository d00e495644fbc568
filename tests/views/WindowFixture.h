#pragma once
// A document with a small tree (root > a > a1 > a11, and b) and document windows that record
// what they are told, over the real window base; and a map pane that keeps what it is set.

#include "app/Prefs.h"
#include "map/pane/MapPane.h"
#include "model/NodeVector.h"
#include "support/ModelFixture.h"
#include "views/HypertextView.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct ScriptedPane : MapPane {
    int scale = 5;
    SPoint32 scroll{7, 8};
    std::set<const Node*> expanded;
    std::vector<std::string> calls;
    int GetScaleSetting() const override { return scale; }
    void SetScale(int s, bool) override { scale = s; }
    void GetScrollPosition(SPoint32& p) const override { p = scroll; }
    void ScrollToRememberedPlace() override { calls.push_back("remembered place"); }
    void DontRecordScroll(bool on) override { calls.push_back(on ? "stop recording" : "record"); }
    bool ScrollTo(const Node*, bool) override {
        calls.push_back("scroll to");
        return true;
    }
    bool IsExpanded(const Node* note) const override { return expanded.count(note) != 0; }
    void ExpandNode(Node* note, bool expand, bool) override {
        if (expand)
            expanded.insert(note);
        else
            expanded.erase(note);
    }
};

// A document window over the window base that counts what it is told. What the base does
// with each call is left to the base.
struct TestWindow : HypertextView {
    std::vector<const Node*> updates;
    std::vector<const Node*> layouts;
    std::vector<const Node*> inscribed;
    int expandViews = 0;
    bool* destroyed = nullptr;
    MapPane* pane = nullptr;
    std::function<void(Node*)> onInscribe;
    std::function<void()> onPrint;
    // A log that several windows share: each change delivery adds the window's name.
    std::vector<std::string>* heard = nullptr;
    std::string name;

    TestWindow() : HypertextView(1, "window", Rect{40, 40, 240, 340}) {}
    ~TestWindow() override {
        if (destroyed)
            *destroyed = true;
    }
    void Update(const Node* note) override {
        updates.push_back(note);
        if (heard)
            heard->push_back(name);
        HypertextView::Update(note);
    }
    void RefreshLayout(const Node* note) override {
        layouts.push_back(note);
        if (heard)
            heard->push_back(name);
        HypertextView::RefreshLayout(note);
    }
    void DoInscribe(Node* note) override {
        inscribed.push_back(note);
        if (onInscribe)
            onInscribe(note);
    }
    void ExpandView() override {
        ++expandViews;
        HypertextView::ExpandView();
    }
    MapPane* GetMapPane() const override { return pane; }
    void DoPrint() override {
        if (onPrint)
            onPrint();
    }
};

struct WindowTest : ModelTest {
    Node* a = nullptr;
    Node* a1 = nullptr;
    Node* a11 = nullptr;
    Node* b = nullptr;
    // Keeps the document open while the test's windows close.
    std::unique_ptr<TestWindow> keeper;

    void SetUp() override {
        ModelTest::SetUp();
        a = Make("a", root);
        a1 = Make("a1", a);
        a11 = Make("a11", a1);
        b = Make("b", root);
        keeper = Open(root);
    }

    // A window of the document that shows the inside of the note; closing destroys it, so a
    // test that closes it lets go of it first.
    std::unique_ptr<TestWindow> Open(Node* parent) {
        auto w = std::make_unique<TestWindow>();
        w->SetPreferences(doc.GetPreferences());
        w->ForHypertext(model);
        w->SetParent(parent);
        return w;
    }
};
