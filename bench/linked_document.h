#pragma once
// A document of many notes in a row under the root, joined by links, for the benchmarks of
// the windows that show one note's links: made once a size and kept to the end, as the
// windows opened on it belong to the framework by then.

#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "hypertext/Hypertext.h"
#include "interface_resources.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "views/HypertextView.h"

#include <map>
#include <random>
#include <vector>

namespace bench {

struct LinkedDocument {
    HypertextDoc doc{nullptr};
    HypertextView keeper; // keeps the document open
    std::vector<Node*> notes;
    std::mt19937 random{11};

    explicit LinkedDocument(int size) {
        LoadInterface();
        doc.Views()->Add(&keeper);
        Hypertext* model = doc.GetHypertext();
        StChanges batch(model);
        Node* after = nullptr;
        for (int i = 0; i < size; ++i) {
            after = Node::Create("n", model->Root(), after, double(i % 50), double(i / 50));
            notes.push_back(after);
        }
    }
    Hypertext* Model() const { return doc.GetHypertext(); }
    void Join(Node* from, Node* to) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        Model()->CreateLink(r);
    }
    // Any note but the first.
    Node* Pick() {
        std::uniform_int_distribution<int> pick(1, int(notes.size()) - 1);
        return notes[std::size_t(pick(random))];
    }
    // Links between notes picked at random, in one change batch.
    void JoinAtRandom(int count) {
        StChanges batch(Model());
        for (int i = 0; i < count; ++i)
            Join(Pick(), Pick());
    }
    // The first note the view does not show.
    Node* Outside(const HypertextView& view) const {
        for (Node* n : notes)
            if (!view.IsInView(n))
                return n;
        return notes.back();
    }
};

template <class Document> Document& Shared(int size) {
    static std::map<int, Document*> documents;
    Document*& document = documents[size];
    if (!document)
        document = new Document(size);
    return *document;
}

} // namespace bench
