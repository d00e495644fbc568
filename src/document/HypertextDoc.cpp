#include "document/HypertextDoc.h"

#include "document/ViewManager.h"
#include "hypertext/Hypertext.h"

HypertextDoc::HypertextDoc(LCommander* superCommander)
    : LDocument(superCommander), mViews(std::make_unique<ViewManager>()) {
    // The base class's model: a subclass's override is not yet in place while this runs.
    mHypertext = HypertextDoc::CreateHypertext();
}

HypertextDoc::~HypertextDoc() = default;

bool HypertextDoc::HasView(HypertextView* view) const {
    return mViews->Has(view);
}

std::unique_ptr<Hypertext> HypertextDoc::CreateHypertext() {
    return std::make_unique<Hypertext>(this);
}
