/*
 * Hands out the stored path as UTF-8 text and the stored file, building a file from the path only
 * when the stored one is not valid.
 */
#include "model/FileValue.h"

#include "foundation/UnicodeString.h"

std::string FileValue::AsXML() const { return UnicodeString::UTF8FromMacRoman(mPath); }

bool FileValue::AsFile(SFile& out) const {
    out = mFile;
    return out.Exists();
}

SFile FileValue::AsFile() const {
    if (mFile.IsValid())
        return mFile;
    if (mPath.empty())
        return SFile::NoFile();
    return SFile(mPath);
}
