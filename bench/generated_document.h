#pragma once
// The generated document of the benchmarks that follow a document's size: a 10-way tree of
// notes, each with a name, 60 to 100 words of text, three values of user attributes and two
// links.

#include "foundation/Change.h"
#include "hypertext/Larch.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/LinkRecord.h"
#include "model/Props.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace bench {

inline std::unique_ptr<Larch> MakeModel() {
    auto model = std::make_unique<Larch>(nullptr);
    for (const char* name : {"Owner", "Status", "Weight"})
        model->Attributes()->CreateBasicAttribute(name, "User", true, Attribute::kStringType);
    return model;
}

// Letters only: digits would leave the word profiles.
inline std::string Word(unsigned n) {
    std::string word;
    for (unsigned i = n; i > 0 || word.size() < 3; i /= 19)
        word += char('a' + i % 19);
    return word;
}

// What one note holds, as plain data.
struct PlainNote {
    std::string name;
    std::string text;
    std::string values[3];
    std::size_t parent;
};

inline std::vector<PlainNote> Plan(long count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<unsigned> length(60, 100);
    // Skewed towards the common words, as prose is.
    std::uniform_real_distribution<double> rank(0.0, 1.0);
    std::vector<PlainNote> notes(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        PlainNote& n = notes[std::size_t(i)];
        n.name = "Note " + Word(unsigned(i));
        const unsigned words = length(random);
        for (unsigned w = 0; w < words; ++w) {
            const double r = rank(random);
            n.text +=
                (w ? " " : "") + (i % 5 == 0 && w == words / 2 ? std::string("River")
                                                               : Word(unsigned(4000 * r * r * r)));
        }
        n.values[0] = "owner " + Word(unsigned(i % 13));
        n.values[1] = i % 2 ? "open" : "closed";
        n.values[2] = std::to_string(i % 100);
        n.parent = std::size_t(i / 10);
    }
    return notes;
}

// The notes of the plan made in one change batch under the model's root, and two links each.
inline std::vector<Node*> Build(Larch* model, const std::vector<PlainNote>& plan) {
    std::vector<Node*> notes;
    notes.reserve(plan.size());
    StChanges batch(model);
    std::vector<Node*> parents{model->Root()};
    for (const PlainNote& p : plan) {
        Node* parent = parents[p.parent];
        Node* n = CNode::Create(p.name.c_str(), parent, parent->YoungestSon(), 0, 0, false);
        n->SetText(p.text);
        n->Set("Owner", p.values[0]);
        n->Set("Status", p.values[1]);
        n->Set("Weight", p.values[2]);
        notes.push_back(n);
        parents.push_back(n);
    }
    return notes;
}

inline void Link(Larch* model, const std::vector<Node*>& notes) {
    const std::size_t count = notes.size();
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t k : {1, 7}) {
            LinkRecord r;
            r.mSource = notes[i];
            r.mDest = notes[(i + k) % count];
            r.mName = "untitled";
            model->CreateLink(r);
        }
}

} // namespace bench
