/*
 * Construction and destruction each forward one call to the document, which must therefore outlive
 * this object.
 */
#include "document/StInscribeAllViews.h"

#include "document/HypertextDoc.h"

StInscribeAllViews::StInscribeAllViews(HypertextDoc* document) : mDocument(document) {
    if (mDocument)
        mDocument->InscribeAllViews();
}

StInscribeAllViews::~StInscribeAllViews() {
    if (mDocument)
        mDocument->UpdateAfterInscribe();
}
