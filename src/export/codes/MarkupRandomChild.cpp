/*
 * Chooses the note for the inherited include code by looking a name up in the current note's
 * document.
 */
#include "export/codes/MarkupRandomChild.h"

#include "foundation/RandomIndex.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"

Node* MarkupRandomChild::ChosenNode(const Node* node, const ExportTemplate*) const {
    const Hypertext* document = node != nullptr ? node->GetHypertext() : nullptr;
    Node* named = document != nullptr ? document->FindNodeNamed(Designator()) : nullptr;
    // Returning a childless note here also keeps the draw below from running on a count of zero.
    if (named == nullptr || !named->HasChildren())
        return named;
    long index = RandomIndex::Of(named->ChildCount(), RandomIndex::Draw());
    Node* child = named->Son();
    // An index of 2 takes two steps, to the third child; the brother test keeps the walk from
    // running off the end.
    while (index-- > 0 && child->Brother() != nullptr)
        child = child->Brother();
    return child;
}
