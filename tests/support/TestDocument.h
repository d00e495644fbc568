#pragma once
// A document model without a document object for the note model's tests: it records every
// change report its notes make, and hangs new notes below a root of its own.

#include "hypertext/Hypertext.h"
#include "model/Node.h"

#include <utility>
#include <vector>

struct TestDocument : Hypertext {
    TestDocument() : Hypertext(nullptr) {}

    void Changed(const Node* note, unsigned long flags) override {
        reports.emplace_back(note, flags);
        Hypertext::Changed(note, flags);
    }

    // A new note, the root's last child; the document owns it through the root.
    Node* NewNote() {
        if (Root() == nullptr)
            SetRoot(Node::Create(this));
        Node* note = Node::Create(this);
        Root()->AddSon(note);
        return note;
    }

    // Whether a report with all these flag bits was made for the note.
    bool Reported(const Node* note, unsigned long flags) const {
        for (const auto& [n, f] : reports)
            if (n == note && (f & flags) == flags)
                return true;
        return false;
    }

    std::vector<std::pair<const Node*, unsigned long>> reports;
};
