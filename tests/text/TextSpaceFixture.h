/*
 * Gives each test a document attached to its own file object, a reset headless display, and
 * preferences with remembered places and kept-open windows switched off. Tests make notes with
 * Note, open them with Open, and read a window back through Shown and Selection, which both ask
 * its text display. Teardown clears the command target, deletes the text windows and only then
 * detaches the file.
 */
#pragma once
// Note text windows made from their window resource over a fresh document on the headless
// screen, with notes to show; every window a test opened is closed after it.

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/Larch.h"
#include "model/Content.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "support/Resources.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "text/TextSpace.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct TextSpaceTest : ::testing::Test {
    HypertextDoc file{nullptr};
    Larch document{nullptr};
    Prefs* prefs = nullptr;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        TextSpace::Register();
        document.SetDocument(&file);
        prefs = document.GetPreferences();
        // Both start switched off; a test that needs either one sets it before opening its window.
        prefs->mRememberWindowPositions = 0;
        prefs->mKeepWindowsOpen = 0;
    }
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        // Walks a copy, since deleting a window while iterating the live list could invalidate the
        // iterator.
        for (LWindow* window : std::vector<LWindow*>(LWindow::GetWindowList()))
            if (auto* text = dynamic_cast<TextSpace*>(window))
                delete text;
        document.SetDocument(nullptr);
    }

    Node* Note(const std::string& name, const std::string& text = "", Node* in = nullptr) {
        Node* parent = in ? in : document.Root();
        Node* note = Node::Create(name.c_str(), parent, parent->YoungestSon(), 0, 0);
        note->GetContent()->SetText(text);
        return note;
    }
    TextSpace* Open(Node* note, bool show = true) {
        return TextSpace::CreateTextSpace(&document, note, nullptr, show, 0);
    }
    static std::string Shown(const TextSpace* window) { return window->GetDisplay()->Text(); }
    // Start and length, not start and end: a caret at 3 is {3, 0}.
    static std::pair<long, long> Selection(const TextSpace* window) {
        const TextSpan span = window->GetDisplay()->GetSelection();
        return {span.Start(), long(span.Length())};
    }
};

} // namespace testsupport
