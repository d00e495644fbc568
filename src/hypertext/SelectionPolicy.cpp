#include "hypertext/SelectionPolicy.h"

#include "hypertext/Hypertext.h"

HypertextDoc* SelectionPolicy::GetDocument() const {
    return mDocument ? mDocument->GetDocument() : nullptr;
}
