#pragma once
// A real document of concrete notes with a document object, the interface resources loaded,
// a frozen clock and the headless display, for the similar-notes palette, the statistics
// window and the link-neighbourhood window; a document window behind them keeps the document
// open while they close.

#include "document/HypertextDoc.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "support/ConcreteFixture.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/sys/Clock.h"
#include "views/WindowFixture.h"

#include <memory>
#include <string>

struct SecondaryDoc : HypertextDoc {
    SecondaryDoc() : HypertextDoc(nullptr) {}
    // A document the user may only read.
    bool readOnly = false;
    bool CanEdit() const override { return !readOnly && HypertextDoc::CanEdit(); }
    // How long the document's slowest agent pass took, in seconds.
    double agentSeconds = 0.0;
    double AgentUpdateDuration() const override { return agentSeconds; }
};

struct SecondaryTest : ConcreteTest {
    SecondaryDoc doc;
    std::unique_ptr<TestWindow> behind;

    void SetUp() override {
        toolbox::HeadlessDisplay::Get().Reset();
        toolbox::Clock::Freeze(100000, 0);
        LoadApplicationResourcesForTests();
        larch.SetDocument(&doc);
        larch.SetSelectionPolicy(new LarchSelectionPolicy(&larch));
        larch.SetViewPolicy(new FablegroveViews(&larch));
        behind = std::make_unique<TestWindow>();
        behind->ForHypertext(&larch);
        behind->Show();
    }
    void TearDown() override {
        CloseWindows();
        behind.reset();
        larch.SetDocument(nullptr);
        toolbox::Clock::Thaw();
        toolbox::HeadlessDisplay::Get().Reset();
    }
    // The windows under test close before the document goes.
    virtual void CloseWindows() {}

    CNode* Note(const char* name, const std::string& text = {}, Node* parent = nullptr,
                double x = 0, double y = 0) {
        CNode* n = Make(name, parent, x, y);
        if (!text.empty())
            n->SetText(text);
        return n;
    }
    Link* Join(Node* from, Node* to, const std::string& guard = {}, long start = -1,
               long length = 0) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mSourceStart = start;
        r.mSourceLength = length;
        Link* link = larch.CreateLink(r);
        if (link && !guard.empty())
            link->SetGuard(guard);
        return link;
    }
    void Select(Node* note) { larch.Selection()->SetSelection(note, false); }
};
