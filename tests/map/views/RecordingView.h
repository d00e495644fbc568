/*
 * Turns the calls a view and its command policy receive into strings a test can compare in order.
 * CreateCommandPolicy hands out a Commands that points back at the view, so navigation, indent and
 * rename calls land in the same list as the view's own overrides. Calls are appended and nothing
 * here clears the list.
 */
#pragma once
// A document window that records what the key policies ask of it and of its commands, over a
// document whose editing the test switches off.

#include "hypertext/Larch.h"
#include "model/Node.h"
#include "views/CommandPolicy.h"
#include "views/HypertextView.h"

#include <string>
#include <vector>

// A document the test can make read-only.
struct SwitchableLarch : Larch {
    // Setting this to true does not force editing, because Larch::CanEdit must agree as well;
    // false refuses it outright.
    bool editable = true;
    SwitchableLarch() : Larch(nullptr) {}
    bool CanEdit() const override { return editable && Larch::CanEdit(); }
};

struct RecordingView : HypertextView {
    std::vector<std::string> calls;
    bool separators = false;

    RecordingView() : HypertextView(1, "map", Rect{40, 40, 340, 440}) {}

    void Record(const std::string& call, const Node* note = nullptr) {
        // With a note the entry is the call, a space and the note's name, as in "DoInscribe a"; a
        // null note leaves the bare call.
        calls.push_back(note ? call + " " + note->Name() : call);
    }

    struct Commands : CommandPolicy {
        RecordingView* view;
        explicit Commands(RecordingView* v) : CommandPolicy(v), view(v) {}
        void Rename(Node* note, bool allow) override {
            view->Record(allow ? "Rename allowing separators" : "Rename", note);
        }
        void GoHome() override { view->Record("GoHome"); }
        void GoEnd() override { view->Record("GoEnd"); }
        void GoUp() override { view->Record("GoUp"); }
        void GoDown() override { view->Record("GoDown"); }
        void GoNext() override { view->Record("GoNext"); }
        void GoPrevious() override { view->Record("GoPrevious"); }
        void IndentSelectedSpace() override { view->Record("Indent"); }
        void UnIndentSelectedSpace() override { view->Record("UnIndent"); }
    };

    CommandPolicy* CreateCommandPolicy() override { return new Commands(this); }
    bool AllowSeparators() const override { return separators; }
    void AttemptToDelete() override { Record("AttemptToDelete"); }
    void DoInscribe(Node* note) override { Record("DoInscribe", note); }
    void DoSwitchPanes() override { Record("DoSwitchPanes"); }
    void CreateChildFor(Node* note) override { Record("CreateChildFor", note); }
    void CreateSiblingFor(Node* note) override { Record("CreateSiblingFor", note); }
    bool ObeyCommand(CommandT command, void* param) override {
        // These two commands are recorded and stop here, with param read as a Node that may be
        // null; other commands go on to HypertextView.
        if (command == 1045 || command == 1046) {
            Record("command " + std::to_string(command), static_cast<Node*>(param));
            return true;
        }
        return HypertextView::ObeyCommand(command, param);
    }
};
