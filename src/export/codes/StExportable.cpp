/*
 * Overrides one attribute of a note at construction and puts it back at destruction, with change
 * reports held off during both writes. A null note makes both do nothing.
 */
#include "export/codes/StExportable.h"

#include "foundation/Change.h"
#include "model/Node.h"

namespace {
constexpr const char* kDontExport = "HTMLDontExport";
}

StExportable::StExportable(Node* note) : mNote(note) {
    if (mNote == nullptr)
        return;
    // Read before the write below, which gives the note an own value.
    mHadOwnValue = mNote->HasImmediate(kDontExport);
    mOwnValue = mNote->GetBoolean(kDontExport);
    StIgnoreChanges quiet(mNote);
    mNote->SetBoolean(kDontExport, false);
}

StExportable::~StExportable() {
    if (mNote == nullptr)
        return;
    StIgnoreChanges quiet(mNote);
    if (mHadOwnValue)
        mNote->SetBoolean(kDontExport, mOwnValue);
    else
        mNote->Remove(kDontExport);
}
