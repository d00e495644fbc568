/*
 * Works out the counts at the moment of the call from the note, its links and its text, keeping
 * nothing between calls. Nearly all the methods first step to the note's original through
 * OriginalOf, and a null note gives 0 throughout. The two outbound link counts share CountOutbound
 * and differ only in the flag they pass.
 */
#include "model/WordCountAttribute.h"

#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/Node.h"

#include <algorithm>

namespace {

const Node* OriginalOf(const Node* note) { return note ? note->Original() : nullptr; }

// The flag splits the outbound links in two: of five links with two web links among them, true
// gives 2 and false gives 3.
SInt32 CountOutbound(const Node* note, bool web) {
    const Node* original = OriginalOf(note);
    if (original == nullptr)
        return 0;
    const LinkBundle out = original->OutboundLinks();
    return SInt32(std::count_if(out.begin(), out.end(),
                                [web](const Link* l) { return l->IsWebLink() == web; }));
}

} // namespace

SInt32 WordCountAttribute::DoGetValue(const Node* note) const {
    const Node* original = OriginalOf(note);
    return original ? SInt32(original->WordCount()) : 0;
}

SInt32 ChildCountAttribute::DoGetValue(const Node* note) const {
    const Node* original = OriginalOf(note);
    return original ? original->ChildCount() : 0;
}

SInt32 DescendantCountAttribute::DoGetValue(const Node* note) const {
    const Node* original = OriginalOf(note);
    return original ? SInt32(original->Descendants()) : 0;
}

SInt32 TextLengthAttribute::DoGetValue(const Node* note) const {
    const Node* original = OriginalOf(note);
    // An original without content counts as length 0.
    const Content* content = original ? original->GetContent() : nullptr;
    return content ? SInt32(content->TextSize()) : 0;
}

SInt32 OutlineOrderAttribute::DoGetValue(const Node* note) const {
    const Node* original = OriginalOf(note);
    return original ? SInt32(original->GetOutlineOrder()) : 0;
}

SInt32 SiblingOrderAttribute::DoGetValue(const Node* note) const {
    // Counted from 1 and for the note itself, not its original: with two elder siblings the answer
    // is 3, and 0 is left for a null note.
    return note ? note->CountElderSiblings() + 1 : 0;
}

SInt32 OutlineDepthAttribute::DoGetValue(const Node* note) const {
    SInt32 depth = 0;
    // The root is not counted, so the root has depth 0, its children 1 and their children 2. A
    // note with no father ends the climb as well.
    for (const Node* n = OriginalOf(note); n && !n->IsRoot(); n = n->Father())
        ++depth;
    return depth;
}

SInt32 InboundLinksAttribute::DoGetValue(const Node* note) const {
    const Node* original = OriginalOf(note);
    return original ? SInt32(original->InboundLinks().size()) : 0;
}

SInt32 OutboundLinksAttribute::DoGetValue(const Node* note) const {
    return CountOutbound(note, false);
}

SInt32 WebLinksAttribute::DoGetValue(const Node* note) const { return CountOutbound(note, true); }
