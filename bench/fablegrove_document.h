#pragma once
// A document of the given number of notes for the sibling format's benchmarks: a name, about
// 80 words of text, a link and three keywords each, half the notes in one flat container,
// and, when asked, a sound on one note in 100.

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Content.h"
#include "model/FgvLink.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/Props.h"
#include "model/SoundPolicy.h"
#include "toolbox/sys/Memory.h"

#include <memory>
#include <string>
#include <vector>

namespace bench {

inline std::unique_ptr<Hypertext> MakeFablegroveDocument(int notes, bool sounds) {
    auto h = std::make_unique<Hypertext>(nullptr);
    StChanges batch(h.get());
    std::vector<std::string> keywords;
    for (int k = 0; k < 20; ++k) {
        keywords.push_back("kw" + std::to_string(k));
        h->Attributes()->CreateBasicAttribute(keywords.back(), "Fablegrove", false, 0);
    }
    std::string text;
    for (int w = 0; w < 80; ++w)
        text += "word" + std::to_string(w % 13) + " ";
    const std::string sound(2000, 's');
    Node* root = h->Root();
    Node* container = Node::Create(h.get());
    root->AddSon(container);
    Node* previous = container;
    for (int i = 1; i < notes; ++i) {
        Node* n = Node::Create(h.get());
        (i % 2 ? container : root)->AddSon(n);
        n->SetName("note " + std::to_string(i));
        n->SetPosition(i % 100, i / 100);
        n->GetContent()->SetText(text);
        for (int k = 0; k < 3; ++k)
            n->SetLong(keywords[std::size_t((i + k * 7) % 20)], 1);
        LinkRecord record;
        record.mSource = n;
        record.mDest = previous;
        record.mSourceStart = 5;
        record.mSourceLength = 4;
        new FgvLink(record);
        if (sounds && i % 100 == 0) {
            StHandleBlock data(NewHandleFrom(sound.data(), sound.size()));
            n->GetSoundPolicy()->SetSound(data.Get());
        }
        previous = n;
    }
    return h;
}

} // namespace bench
