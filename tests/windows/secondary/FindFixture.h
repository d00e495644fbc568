#pragma once
// The find window over a real document of a few notes, with a document window behind it
// that shows every note, and text windows whose command policy records what it is asked to
// find.

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/NodeList.h"
#include "model/NodeVector.h"
#include "support/ConcreteFixture.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/sys/Clock.h"
#include "views/CommandPolicy.h"
#include "views/QueryPane.h"
#include "views/WindowFixture.h"
#include "windows/secondary/CTextFind.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct FindDoc : HypertextDoc {
    FindDoc() : HypertextDoc(nullptr) {}
};

// What a text window's command policy was asked to find.
struct FindingCommands : CommandPolicy {
    std::vector<std::string>* log;
    FindingCommands(HypertextView* view, std::vector<std::string>* into)
        : CommandPolicy(view), log(into) {}
    bool FindText(const std::string& text, unsigned char matchCase,
                  unsigned char thisNoteOnly) override {
        log->push_back("find " + text + (matchCase ? " case" : "") + (thisNoteOnly ? " here" : ""));
        return true;
    }
};

// A document window of a kind that shows every note and records where it scrolled.
struct ShowingWindow : TestWindow {
    std::vector<std::string>* log = nullptr;
    explicit ShowingWindow(int kind) { mViewKind = kind; }
    bool IsInView(const Node*) const override { return true; }
    void ScrollTo(Node* note) override {
        if (log)
            log->push_back(std::to_string(mViewKind) + " scroll to " + note->Name());
    }
};

// Text windows are the tests' own: one per note, made when first asked for.
struct TextWindows : FablegroveViews {
    std::vector<std::string>* log;
    std::map<const Node*, std::unique_ptr<TestWindow>> made;
    TextWindows(Hypertext* h, std::vector<std::string>* into) : FablegroveViews(h), log(into) {}
    HypertextView* TextSpace(Node* note) override {
        log->push_back("text " + (note ? note->Name() : std::string("-")));
        auto& window = made[note];
        if (!window) {
            window = std::make_unique<TestWindow>();
            auto* into = log;
            window->SetCommandPolicy(new FindingCommands(window.get(), into));
        }
        return window.get();
    }
};

struct FindTest : ConcreteTest {
    FindDoc doc;
    std::vector<std::string> log;
    TextWindows* views = nullptr;
    std::unique_ptr<ShowingWindow> behind;
    CTextFind* find = nullptr;

    void SetUp() override {
        toolbox::HeadlessDisplay::Get().Reset();
        toolbox::Clock::Freeze(1000, 0);
        LoadApplicationResourcesForTests();
        CTextFind::RegisterClass();
        larch.SetDocument(&doc);
        larch.SetSelectionPolicy(new LarchSelectionPolicy(&larch));
        views = new TextWindows(&larch, &log);
        larch.SetViewPolicy(views);
        Prefs* prefs = larch.GetPreferences();
        prefs->mFindCaseSensitive = 0;
        prefs->mFindWindowX = 500;
        prefs->mFindWindowY = 120;
        // Keeps the document open while the find window closes.
        behind = std::make_unique<ShowingWindow>(9);
        behind->log = &log;
        behind->ForHypertext(&larch);
        behind->Show();
    }
    void TearDown() override {
        if (find)
            find->DoClose();
        behind.reset();
        // The document goes before the model that names it.
        larch.SetDocument(nullptr);
        toolbox::Clock::Thaw();
        toolbox::HeadlessDisplay::Get().Reset();
    }

    CNode* Note(const char* name, const std::string& text = {}, Node* parent = nullptr) {
        CNode* n = Make(name, parent);
        if (!text.empty())
            n->SetText(text);
        return n;
    }
    CTextFind* Open(Node* note = nullptr) {
        find = CTextFind::Find(&larch, note ? note : larch.FirstNode(), &doc);
        return find;
    }
    QueryPane* Row(int i) const { return find->GetQueryRow(i); }
    LEditText* Field(int i) const {
        return dynamic_cast<LEditText*>(Row(i)->FindPaneByID(QueryPane::kValueField));
    }
    // Types at the end of the row's text, as the user does.
    void Type(const std::string& text, int row = 0) {
        LEditText* field = Field(row);
        const auto end = SInt32(field->GetUTF8Text().size());
        field->SetSelection(end, end);
        field->TypeUTF8Text(text);
    }
    void Return(int row = 0) {
        EventRecord event{};
        event.what = keyDown;
        event.message = 13;
        Row(row)->HandleKeyPress(event);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        NodeList* list = find->GetResultList();
        for (UInt32 row = 1; row <= list->GetCount(); ++row)
            names.push_back(list->GetNode(STableCell(row, 1))->Name());
        return names;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};
