/*
 * Walks the linked arguments into a list; a null first leaves it empty.
 */
#include "language/ArgumentChain.h"

#include "language/AAValue.h"

ArgumentChain::ArgumentChain(AAValue* first, std::size_t most) {
    for (AAValue* v = first; v && mValues.size() < most; v = v->GetNextValue())
        mValues.push_back(v);
}
