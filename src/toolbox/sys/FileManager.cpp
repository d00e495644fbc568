#include "toolbox/sys/FileManager.h"

#include "toolbox/sys/AppleDouble.h"

#include <cerrno>
#include <dirent.h>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace toolbox {
namespace {

bool sNativeExchange = true;

std::vector<std::string>& FolderIDs() {
    static std::vector<std::string> paths;
    return paths;
}

bool Lexists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Closes on every path out.
class StFD {
public:
    explicit StFD(int fd) : mFD(fd) {}
    ~StFD() {
        if (mFD >= 0)
            ::close(mFD);
    }
    StFD(const StFD&) = delete;
    StFD& operator=(const StFD&) = delete;
    int Get() const { return mFD; }
    void Reset(int fd) {
        if (mFD >= 0)
            ::close(mFD);
        mFD = fd;
    }
    // Closes now and answers whether the close succeeded.
    bool Close() {
        const int fd = mFD;
        mFD = -1;
        return ::close(fd) == 0;
    }

private:
    int mFD;
};

// Opens a file (not a folder) for reading.
OSErr OpenToRead(const std::string& path, StFD& fd, struct stat& st) {
    fd.Reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0)
        return FileManager::FromErrno(errno);
    return S_ISDIR(st.st_mode) ? notAFileErr : noErr;
}

OSErr WriteAll(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileManager::FromErrno(errno);
        }
        bytes += n;
        count -= std::size_t(n);
    }
    return noErr;
}

OSErr RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return noErr;
    if (errno != EINVAL && errno != ENOSYS)
        return FileManager::FromErrno(errno);
    // A volume without the flag: the check and the rename are not one step there.
    if (Lexists(to))
        return dupFNErr;
    return ::rename(from.c_str(), to.c_str()) == 0 ? noErr : FileManager::FromErrno(errno);
}

// After `from` became `to`, its header file follows; a stale one at `to` goes.
void MoveSidecar(const std::string& from, const std::string& to) {
    const std::string sf = AppleDouble::SidecarPath(from);
    const std::string st = AppleDouble::SidecarPath(to);
    if (sf.empty() || st.empty())
        return;
    if (Lexists(sf))
        ::rename(sf.c_str(), st.c_str());
    else
        ::unlink(st.c_str());
}

void RemoveStaleSidecar(const std::string& path) {
    const std::string sidecar = AppleDouble::SidecarPath(path);
    if (!sidecar.empty())
        ::unlink(sidecar.c_str());
}

// The item's header file, or a new one; nullopt when a file of that name is not one, so
// that it is never overwritten.
std::optional<AppleDouble> SidecarToUpdate(const std::string& path) {
    if (auto info = AppleDouble::ReadFor(path))
        return info;
    if (Lexists(AppleDouble::SidecarPath(path)))
        return std::nullopt;
    return AppleDouble();
}

} // namespace

OSErr FileManager::FromErrno(int error) {
    switch (error) {
    case 0:
        return noErr;
    case ENOENT:
        return fnfErr;
    case ENOTDIR:
        return dirNFErr;
    case EEXIST:
        return dupFNErr;
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
        return fBsyErr;
    case EACCES:
    case EPERM:
        return permErr;
    case EROFS:
        return wPrErr;
    case ENOSPC:
    case EDQUOT:
        return dskFulErr;
    case ENAMETOOLONG:
        return bdNamErr;
    case EMFILE:
    case ENFILE:
        return tmfoErr;
    case EXDEV:
        return diffVolErr;
    case EISDIR:
        return notAFileErr;
    case EINVAL:
        return paramErr;
    case ENOMEM:
        return memFullErr;
    default:
        return ioErr;
    }
}

OSErr FileManager::Probe(const std::string& path) {
    if (path.empty())
        return paramErr;
    if (Lexists(path))
        return noErr;
    const int error = errno;
    if (error == ENOENT) {
        const FSSpec spec = FSSpec::FromPath(path);
        if (!spec.parent.empty() && !IsFolder(spec.parent))
            return dirNFErr;
    }
    return FromErrno(error);
}

bool FileManager::Exists(const std::string& path) { return Probe(path) == noErr; }

bool FileManager::IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileManager::IsSymbolicLink(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

OSErr FileManager::MakeRef(const std::string& path, FSRef& ref) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0)
        return Probe(path);
    ref = FSRef{path, UInt64(st.st_dev), UInt64(st.st_ino)};
    return noErr;
}

OSErr FileManager::GetLength(const std::string& path, SInt64& length) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return FromErrno(errno);
    if (S_ISDIR(st.st_mode))
        return notAFileErr;
    length = SInt64(st.st_size);
    return noErr;
}

OSErr FileManager::GetModified(const std::string& path, SInt64& unixSeconds) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return FromErrno(errno);
    unixSeconds = SInt64(st.st_mtime);
    return noErr;
}

OSErr FileManager::CheckLock(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return FromErrno(errno);
    // The owner's write bit stands for the lock, whoever runs the program.
    if ((st.st_mode & S_IWUSR) == 0)
        return fLckdErr;
    if (::access(path.c_str(), W_OK) != 0)
        return errno == EROFS ? vLckdErr : FromErrno(errno);
    return noErr;
}

OSErr FileManager::CreateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == ENOENT ? Probe(path) : FromErrno(errno);
    ::close(fd);
    RemoveStaleSidecar(path);
    return noErr;
}

OSErr FileManager::CreateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) != 0)
        return errno == ENOENT ? Probe(path) : FromErrno(errno);
    RemoveStaleSidecar(path);
    return noErr;
}

OSErr FileManager::Delete(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return Probe(path);
    const int result = S_ISDIR(st.st_mode) ? ::rmdir(path.c_str()) : ::unlink(path.c_str());
    if (result != 0)
        return FromErrno(errno);
    RemoveStaleSidecar(path);
    return noErr;
}

OSErr FileManager::Rename(const std::string& from, const std::string& to) {
    if (from == to)
        return Exists(from) ? dupFNErr : Probe(from);
    const OSErr err = RenameNoReplace(from, to);
    if (err != noErr)
        return err == fnfErr ? Probe(from) : err;
    MoveSidecar(from, to);
    return noErr;
}

OSErr FileManager::Exchange(const std::string& a, const std::string& b) {
    if (!sNativeExchange)
        return paramErr;
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
            return paramErr;
        return FromErrno(errno);
    }
    const std::string sa = AppleDouble::SidecarPath(a);
    const std::string sb = AppleDouble::SidecarPath(b);
    const bool hasA = Lexists(sa);
    const bool hasB = Lexists(sb);
    if (hasA && hasB)
        ::renameat2(AT_FDCWD, sa.c_str(), AT_FDCWD, sb.c_str(), RENAME_EXCHANGE);
    else if (hasA)
        ::rename(sa.c_str(), sb.c_str());
    else if (hasB)
        ::rename(sb.c_str(), sa.c_str());
    return noErr;
}

OSErr FileManager::Copy(const std::string& from, const std::string& to) {
    StFD in(-1);
    struct stat st;
    if (const OSErr err = OpenToRead(from, in, st))
        return err;
    if (Lexists(to))
        return dupFNErr;

    std::string sidecarBytes;
    const std::string fromSidecar = AppleDouble::SidecarPath(from);
    const bool hasSidecar = Lexists(fromSidecar);
    if (hasSidecar) {
        const OSErr err = ReadWholeFile(fromSidecar, sidecarBytes, 16 * 1024 * 1024);
        if (err != noErr)
            return err;
    }
    struct statvfs vfs;
    const FSSpec target = FSSpec::FromPath(to);
    if (::statvfs(target.parent.empty() ? "/" : target.parent.c_str(), &vfs) == 0) {
        const auto room = UInt64(vfs.f_bavail) * UInt64(vfs.f_frsize);
        if (room < UInt64(st.st_size) + sidecarBytes.size())
            return dskFulErr;
    }

    StFD out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777));
    if (out.Get() < 0)
        return errno == ENOENT ? Probe(to) : FromErrno(errno);
    OSErr err = noErr;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            err = FromErrno(errno);
            break;
        }
        if (n == 0)
            break;
        err = WriteAll(out.Get(), buffer, std::size_t(n));
        if (err != noErr)
            break;
    }
    if (err == noErr) {
        ::fchmod(out.Get(), st.st_mode & 07777);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out.Get(), times);
    }
    if (!out.Close() && err == noErr)
        err = FromErrno(errno);
    if (err != noErr) {
        ::unlink(to.c_str());
        return err;
    }
    if (hasSidecar)
        ReplaceWholeFile(AppleDouble::SidecarPath(to), sidecarBytes);
    else
        RemoveStaleSidecar(to);
    return noErr;
}

OSErr FileManager::GetFInfo(const std::string& path, FInfo& info) {
    if (const OSErr err = Probe(path))
        return err;
    const auto sidecar = AppleDouble::ReadFor(path);
    info = sidecar ? sidecar->GetFInfo() : FInfo{};
    return noErr;
}

OSErr FileManager::SetFInfo(const std::string& path, const FInfo& info) {
    if (const OSErr err = Probe(path))
        return err;
    auto sidecar = SidecarToUpdate(path);
    if (!sidecar)
        return paramErr;
    sidecar->SetFInfo(info);
    return AppleDouble::WriteFor(path, *sidecar);
}

OSErr FileManager::GetDInfo(const std::string& path, DInfo& info) {
    if (!IsFolder(path))
        return Exists(path) ? paramErr : Probe(path);
    const auto sidecar = AppleDouble::ReadFor(path);
    info = sidecar ? sidecar->GetDInfo() : DInfo{};
    return noErr;
}

OSErr FileManager::SetDInfo(const std::string& path, const DInfo& info) {
    if (!IsFolder(path))
        return Exists(path) ? paramErr : Probe(path);
    auto sidecar = SidecarToUpdate(path);
    if (!sidecar)
        return paramErr;
    sidecar->SetDInfo(info);
    return AppleDouble::WriteFor(path, *sidecar);
}

OSErr FileManager::AddResourceFork(const std::string& path) {
    if (const OSErr err = Probe(path))
        return err;
    auto sidecar = SidecarToUpdate(path);
    if (!sidecar)
        return paramErr;
    if (sidecar->HasResourceFork())
        return noErr;
    sidecar->SetResourceFork(AppleDouble::EmptyResourceMap());
    return AppleDouble::WriteFor(path, *sidecar);
}

OSErr FileManager::ListFolder(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    DIR* folder = ::opendir(path.empty() ? "/" : path.c_str());
    if (folder == nullptr)
        return FromErrno(errno);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && !AppleDouble::IsSidecarName(name))
            names.push_back(name);
    }
    ::closedir(folder);
    return noErr;
}

OSErr FileManager::ReadWholeFile(const std::string& path, std::string& bytes, SInt64 limit) {
    StFD in(-1);
    struct stat st;
    if (const OSErr err = OpenToRead(path, in, st))
        return err;
    if (st.st_size > limit)
        return memFullErr;
    bytes.clear();
    bytes.reserve(std::size_t(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FromErrno(errno);
        if (n == 0)
            return noErr;
        if (SInt64(bytes.size()) + n > limit)
            return memFullErr;
        bytes.append(buffer, std::size_t(n));
    }
}

OSErr FileManager::ReplaceWholeFile(const std::string& path, const std::string& bytes) {
    const FSSpec spec = FSSpec::FromPath(path);
    if (spec.name.empty())
        return paramErr;
    std::string temp = FSSpec{spec.parent, ".qf-" + spec.name + ".XXXXXX"}.Path();
    StFD out(::mkostemp(temp.data(), O_CLOEXEC));
    if (out.Get() < 0)
        return FromErrno(errno);
    OSErr err = WriteAll(out.Get(), bytes.data(), bytes.size());
    if (!out.Close() && err == noErr)
        err = FromErrno(errno);
    if (err == noErr && ::rename(temp.c_str(), path.c_str()) != 0)
        err = FromErrno(errno);
    if (err != noErr)
        ::unlink(temp.c_str());
    return err;
}

SInt32 FileManager::FolderID(const std::string& path) {
    if (path == "/")
        return 2;
    auto& ids = FolderIDs();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == path)
            return SInt32(i + 3);
    ids.push_back(path);
    return SInt32(ids.size() + 2);
}

std::string FileManager::FolderPath(SInt32 id) {
    if (id == 2)
        return "/";
    const auto& ids = FolderIDs();
    return id >= 3 && std::size_t(id - 3) < ids.size() ? ids[std::size_t(id - 3)] : std::string();
}

void FileManager::SetNativeExchange(bool on) { sNativeExchange = on; }

bool FileManager::NativeExchange() { return sNativeExchange; }

} // namespace toolbox
