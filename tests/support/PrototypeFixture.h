#pragma once
// A document of concrete notes, with a helper that shows the outline below a note.

#include "support/ConcreteFixture.h"

struct PrototypeTest : ConcreteTest {
    // The subtree below a note as "A(A1,A2),B".
    static std::string Outline(const Node* parent) {
        std::string out;
        for (Node* child = parent->Son(); child; child = child->Brother()) {
            if (!out.empty())
                out += ',';
            out += child->Name();
            if (child->HasChildren())
                out += "(" + Outline(child) + ")";
        }
        return out;
    }
};
