/*
 * Owns at most one open descriptor for the specified file; changing the specification or
 * destroying the object closes it, and a failed open throws with none held.
 */
#include "toolbox/framework/LFile.h"

#include "toolbox/framework/LException.h"
#include "toolbox/sys/FileManager.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

LFile::~LFile() { CloseDataFork(); }

void LFile::SetSpecifier(const FSSpec& spec) {
    CloseDataFork();
    mSpec = spec;
}

SInt16 LFile::OpenDataFork(SInt16 privileges) {
    if (mDataForkRefNum >= 0)
        Throw_(opWrErr);
    // Any privilege other than plain reading or plain writing opens for both. Without O_CREAT the
    // file must already exist.
    const int flags = privileges == fsRdPerm   ? O_RDONLY
                      : privileges == fsWrPerm ? O_WRONLY
                                               : O_RDWR;
    const std::string path = mSpec.Path();
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        Throw_(errno == ENOENT ? toolbox::FileManager::Probe(path)
                               : toolbox::FileManager::FromErrno(errno));
    struct stat st;
    // The number is kept in 16 bits, so a descriptor above 0x7FFF is refused too, and closed here
    // as nothing else holds it yet.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || fd > 0x7FFF) {
        ::close(fd);
        Throw_(notAFileErr);
    }
    mDataForkRefNum = SInt16(fd);
    return mDataForkRefNum;
}

void LFile::CloseDataFork() {
    if (mDataForkRefNum >= 0)
        ::close(mDataForkRefNum);
    // Marks the fork closed, so closing again does nothing.
    mDataForkRefNum = -1;
}
