#pragma once
// A file value: the path text (Mac Roman, in colon form) and the file it names.

#include "foundation/SFile.h"
#include "model/Value.h"

class FileValue : public Value {
public:
    FileValue(std::string path, const SFile& file) : mPath(std::move(path)), mFile(file) {}

    const Value* Clone() const override { return new FileValue(mPath, mFile); }
    std::string AsString() const override { return mPath; }
    // The path in UTF-8.
    std::string AsXML() const override;
    std::string AsShortString() const override { return mPath; }
    std::string AsExportString(const std::string&, Hypertext*) const override { return AsXML(); }
    bool AsFile(SFile& out) const override;
    SFile AsFile() const override;

    virtual const std::string& Path() const { return mPath; }

protected:
    ~FileValue() override = default;

private:
    std::string mPath;
    SFile mFile;
};
