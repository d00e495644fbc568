#pragma once
// The framework's file object: a file's specification and its data fork, opened by number.

#include "toolbox/sys/Files.h"

class LFile {
public:
    LFile() = default;
    explicit LFile(const FSSpec& spec) : mSpec(spec) {}
    virtual ~LFile();
    LFile(const LFile&) = delete;
    LFile& operator=(const LFile&) = delete;

    void GetSpecifier(FSSpec& spec) const { spec = mSpec; }
    virtual void SetSpecifier(const FSSpec& spec);
    bool UsesSpecifier(const FSSpec& spec) const { return spec == mSpec; }

    // Throws the framework exception with the result code when the fork cannot be opened.
    virtual SInt16 OpenDataFork(SInt16 privileges);
    virtual void CloseDataFork();
    SInt16 GetDataForkRefNum() const { return mDataForkRefNum; }

private:
    FSSpec mSpec;
    SInt16 mDataForkRefNum = -1;
};
