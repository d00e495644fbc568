/*
 * Finds out a file's kind and hands the file to the matching reader. The tests run in a fixed
 * order and the first that passes decides, so a file reaches one reader at most.
 */
#include "exchange/FileImport.h"

#include "exchange/BrindlewImporter.h"
#include "exchange/FreemindReader.h"
#include "exchange/OPMLReader.h"
#include "foundation/SFile.h"
#include "model/Node.h"

namespace {

template <typename Reader> bool ParseUnder(SFile& file, Node* note) {
    Reader reader(note);
    // Has to come before Parse, during which an error would be shown.
    reader.ShowErrors(false);
    if (!reader.Parse(file))
        return false;
    note->SetName(file.UnicodeName());
    return true;
}

} // namespace

FileImport::Kind FileImport::KindOf(SFile& file) {
    if (file.IsOPMLFile())
        return Kind::kOPML;
    if (file.IsFreemindFile())
        return Kind::kMindMap;
    if (BrindlewImporter::IsBrindlewFile(file))
        return Kind::kBrindlew;
    return Kind::kNone;
}

bool FileImport::Under(SFile& file, Node* note) {
    if (note == nullptr)
        return false;
    switch (KindOf(file)) {
    case Kind::kOPML:
        return ParseUnder<OPMLReader>(file, note);
    case Kind::kMindMap:
        return ParseUnder<FreemindReader>(file, note);
    case Kind::kBrindlew:
        // Does not go through ParseUnder, so the silencing and naming done there do not apply
        // here.
        return BrindlewImporter(file, note).Import();
    case Kind::kNone:
        break;
    }
    return false;
}
