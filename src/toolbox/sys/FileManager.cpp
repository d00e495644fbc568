/*
 * Carries out file operations through POSIX calls and reports their failures as the platform's
 * result codes. A file's type, creator, folder information and resource fork live in a separate
 * AppleDouble header file, the sidecar, so operations that create, move, swap, copy or delete an
 * item also look after its sidecar. The item itself is handled first and the sidecar follows once
 * that has succeeded. Probe refines a plain "not found" into a missing item or a missing folder.
 * The extension table, the folder numbers and the exchange switch are shared by the whole process.
 */
#include "toolbox/sys/FileManager.h"

#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/SafeSave.h"
#include "toolbox/sys/StFD.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace toolbox {
namespace {

// When off, Exchange refuses with paramErr before it touches the disk, just as on a volume that
// cannot swap.
bool sNativeExchange = true;

// The position in this list is the folder's number less 3. Entries are only ever appended, since
// removing or reordering them would change the meaning of numbers already given out.
std::vector<std::string>& FolderIDs() {
    static std::vector<std::string> paths;
    return paths;
}

struct ExtensionKindEntry {
    std::string extension; // lower case, with its dot
    OSType type;
    OSType creator;
};

// Kept in order of registration, which matters: ExtensionKind lets the last matching entry win.
std::vector<ExtensionKindEntry>& ExtensionKinds() {
    static std::vector<ExtensionKindEntry> kinds;
    return kinds;
}

// Changes only the ASCII letters, so the bytes of multi-byte UTF-8 characters pass through
// unchanged.
std::string LowerCase(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    return text;
}

bool SameInfo(const FInfo& a, const FInfo& b) {
    return a.fdType == b.fdType && a.fdCreator == b.fdCreator && a.fdFlags == b.fdFlags &&
           a.fdLocation.h == b.fdLocation.h && a.fdLocation.v == b.fdLocation.v &&
           a.fdFldr == b.fdFldr;
}

// Does not follow a symbolic link, so a link whose target is missing still counts as present and
// its name as taken.
bool Lexists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Opens a file (not a folder) for reading.
OSErr OpenToRead(const std::string& path, StFD& fd, struct stat& st) {
    fd.Reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0)
        return FileManager::FromErrno(errno);
    // A folder can be opened for reading too, so it has to be told apart by its mode after the
    // open.
    return S_ISDIR(st.st_mode) ? notAFileErr : noErr;
}

OSErr RenameNoReplace(const std::string& from, const std::string& to) {
    // The kernel checks for an existing target and renames in one step, so no other process can
    // create the target in between.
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
    // An empty path means that there is no header file to look after.
    if (sf.empty() || st.empty())
        return;
    if (Lexists(sf))
        ::rename(sf.c_str(), st.c_str());
    else
        ::unlink(st.c_str());
}

// A header file left behind by an earlier item of this name would otherwise give its type and
// creator to the new one.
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
    // ReadFor gave nothing although the name is taken, so the file there is something else; the
    // callers turn this into paramErr.
    if (Lexists(AppleDouble::SidecarPath(path)))
        return std::nullopt;
    return AppleDouble();
}

} // namespace

// Several errors share one code, such as a folder that is not empty and a file in use, which both
// give fBsyErr. Errors not listed become ioErr.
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
    case EFBIG:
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

// Tells a missing item from a missing folder. For "/a/b/c" the result is fnfErr when "/a/b" is a
// folder, and dirNFErr when it is not.
OSErr FileManager::Probe(const std::string& path) {
    if (path.empty())
        return paramErr;
    if (Lexists(path))
        return noErr;
    // Saved at once, because the calls below may overwrite errno.
    const int error = errno;
    if (error == ENOENT) {
        const FSSpec spec = FSSpec::FromPath(path);
        if (!spec.parent.empty() && !IsFolder(spec.parent))
            return dirNFErr;
    }
    return FromErrno(error);
}

bool FileManager::Exists(const std::string& path) { return Probe(path) == noErr; }

// Follows symbolic links, so a link to a folder counts as a folder, unlike in Delete, which looks
// at the link itself.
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
    // The reference identifies the target of a link by device and inode. Only when the target
    // cannot be reached does the link itself stand in.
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
    // A volume mounted read-only is reported as vLckdErr here, where FromErrno would give wPrErr.
    if (::access(path.c_str(), W_OK) != 0)
        return errno == EROFS ? vLckdErr : FromErrno(errno);
    return noErr;
}

OSErr FileManager::CreateFile(const std::string& path) {
    // O_EXCL makes an existing name fail with EEXIST, which becomes dupFNErr, so an existing file
    // is never truncated.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // ENOENT here points to a missing parent folder, which Probe reports as dirNFErr.
    if (fd < 0)
        return errno == ENOENT ? Probe(path) : FromErrno(errno);
    ::close(fd);
    // Only after the creation has succeeded: before it, the header file could belong to an
    // existing item of that name.
    RemoveStaleSidecar(path);
    return noErr;
}

OSErr FileManager::CreateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) != 0)
        return errno == ENOENT ? Probe(path) : FromErrno(errno);
    RemoveStaleSidecar(path);
    return noErr;
}

// Removes a symbolic link itself and not its target. A folder must be empty; otherwise rmdir fails
// and the result is fBsyErr.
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
    // Renaming an item to its own name counts as a duplicate, if the item exists at all.
    if (from == to)
        return Exists(from) ? dupFNErr : Probe(from);
    const OSErr err = RenameNoReplace(from, to);
    if (err != noErr)
        return err == fnfErr ? Probe(from) : err;
    MoveSidecar(from, to);
    return noErr;
}

// Swaps two items in one step, so that neither name is missing at any moment. The result paramErr
// also stands for "cannot be swapped here", which lets a caller tell that case from a real
// failure.
OSErr FileManager::Exchange(const std::string& a, const std::string& b) {
    if (!sNativeExchange)
        return paramErr;
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
            return paramErr;
        return FromErrno(errno);
    }
    // The header files have to change places as well, or each item would take on the other's type
    // and creator. When only one item has a header file, that file moves to the other name.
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

// Copies the link's text as it stands, so a relative target is resolved from the new link's
// folder.
OSErr FileManager::CopySymbolicLink(const std::string& from, const std::string& to) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(from.c_str(), target.data(), target.size());
    if (length < 0)
        return FromErrno(errno);
    // readlink cuts off a long target without an error, so a completely filled buffer may hold
    // only part of it and is refused.
    if (std::size_t(length) >= target.size())
        return bdNamErr;
    target.resize(std::size_t(length));
    return ::symlink(target.c_str(), to.c_str()) == 0 ? noErr : FromErrno(errno);
}

// Checks what it can before it creates anything: the source, the target's name, the header file
// and the free space. From the creation on, a failure while copying the data removes the partial
// file again.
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
        // Read before the target exists, so an unreadable header file, or one above 16 MiB, fails
        // the copy without leaving anything behind.
        const OSErr err = ReadWholeFile(fromSidecar, sidecarBytes, 16 * 1024 * 1024);
        if (err != noErr)
            return err;
    }
    struct statvfs vfs;
    const FSSpec target = FSSpec::FromPath(to);
    // If the volume cannot be queried, the check is skipped and a full disk shows up while
    // writing.
    if (::statvfs(target.parent.empty() ? "/" : target.parent.c_str(), &vfs) == 0) {
        // Blocks open to ordinary users times the block unit: 1000 blocks of 4096 bytes leave room
        // for 4,096,000 bytes. Widening both factors first keeps the product in 64 bits.
        const auto room = UInt64(vfs.f_bavail) * UInt64(vfs.f_frsize);
        if (room < UInt64(st.st_size) + sidecarBytes.size())
            return dskFulErr;
    }

    // O_EXCL also catches a target that appeared after the check above.
    StFD out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777));
    if (out.Get() < 0)
        return errno == ENOENT ? Probe(to) : FromErrno(errno);
    OSErr err = noErr;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            err = FromErrno(errno);
            break;
        }
        if (n == 0)
            break;
        err = WriteFork(out.Get(), buffer, std::size_t(n));
        if (err != noErr)
            break;
    }
    // The umask may have removed permission bits at creation, so they are set again. The times
    // come after the last write, which would otherwise change the modification date.
    if (err == noErr) {
        ::fchmod(out.Get(), st.st_mode & 07777);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out.Get(), times);
    }
    // Closing can report a write error that was delayed until now. An earlier error takes
    // precedence, as it is the cause.
    if (!out.Close() && err == noErr)
        err = FromErrno(errno);
    if (err != noErr) {
        ::unlink(to.c_str());
        return err;
    }
    // The target's header file is brought in line with the source: replaced by a copy, or removed
    // if the source has none.
    if (hasSidecar)
        ReplaceWholeFile(AppleDouble::SidecarPath(to), sidecarBytes);
    else
        RemoveStaleSidecar(to);
    return noErr;
}

// Registering an extension again replaces its kind but keeps its place in the order. The extension
// is expected with its dot, as names are compared by their ending.
void FileManager::NameExtensionKind(const std::string& extension, OSType type, OSType creator) {
    const std::string key = LowerCase(extension);
    for (ExtensionKindEntry& entry : ExtensionKinds())
        if (entry.extension == key) {
            entry.type = type;
            entry.creator = creator;
            return;
        }
    ExtensionKinds().push_back({key, type, creator});
}

// The name must be longer than the extension, so a file called just ".txt" gets no kind from
// ".txt". There is no early exit: with ".gz" registered before ".tar.gz", "a.tar.gz" ends up with
// the kind of ".tar.gz". Without a match the info stays at its defaults.
FInfo FileManager::ExtensionKind(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string name = LowerCase(slash == std::string::npos ? path : path.substr(slash + 1));
    FInfo info;
    for (const ExtensionKindEntry& entry : ExtensionKinds())
        if (name.size() > entry.extension.size() &&
            name.compare(name.size() - entry.extension.size(), std::string::npos,
                         entry.extension) == 0) {
            info.fdType = entry.type;
            info.fdCreator = entry.creator;
        }
    return info;
}

OSErr FileManager::GetFInfo(const std::string& path, FInfo& info) {
    if (const OSErr err = Probe(path))
        return err;
    const auto sidecar = AppleDouble::ReadFor(path);
    // A header file takes precedence over the extension, and a folder without one gets blank info.
    info = sidecar ? sidecar->GetFInfo() : IsFolder(path) ? FInfo{} : ExtensionKind(path);
    return noErr;
}

OSErr FileManager::SetFInfo(const std::string& path, const FInfo& info) {
    if (const OSErr err = Probe(path))
        return err;
    auto sidecar = SidecarToUpdate(path);
    if (!sidecar)
        return paramErr;
    // A header file would hold nothing the name does not already say.
    const bool fresh = !Lexists(AppleDouble::SidecarPath(path));
    // Applies only when no header file exists yet; an existing one is updated, since it would go
    // on overriding the extension. Blank info for an unregistered extension is still written,
    // because a type of 0 says nothing.
    if (fresh && !IsFolder(path) && SameInfo(info, ExtensionKind(path)) &&
        ExtensionKind(path).fdType != 0)
        return noErr;
    sidecar->SetFInfo(info);
    return AppleDouble::WriteFor(path, *sidecar);
}

OSErr FileManager::GetDInfo(const std::string& path, DInfo& info) {
    // Something that exists but is not a folder gives paramErr; for a missing item Probe supplies
    // the reason.
    if (!IsFolder(path))
        return Exists(path) ? paramErr : Probe(path);
    const auto sidecar = AppleDouble::ReadFor(path);
    info = sidecar ? sidecar->GetDInfo() : DInfo{};
    return noErr;
}

OSErr FileManager::SetDInfo(const std::string& path, const DInfo& info) {
    if (!IsFolder(path))
        return Exists(path) ? paramErr : Probe(path);
    // Starts from the existing header file, so that its other contents, such as a resource fork,
    // are carried along when it is written back.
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
    // An existing fork counts as success and keeps its contents.
    if (sidecar->HasResourceFork())
        return noErr;
    sidecar->SetResourceFork(AppleDouble::EmptyResourceMap());
    return AppleDouble::WriteFor(path, *sidecar);
}

// Header files are left out, so callers see only the items they belong to. The names come in the
// order the file system gives them, unsorted.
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

// The limit is inclusive: with a limit of 10, a file of 10 bytes is read and one of 11 gives
// memFullErr. If reading fails part way, bytes holds what had arrived by then.
OSErr FileManager::ReadWholeFile(const std::string& path, std::string& bytes, SInt64 limit) {
    StFD in(-1);
    struct stat st;
    if (const OSErr err = OpenToRead(path, in, st))
        return err;
    if (st.st_size > limit)
        return memFullErr;
    bytes.clear();
    try {
        // Reserving the full size first turns a lack of memory into a result code before any
        // reading starts.
        bytes.reserve(std::size_t(st.st_size));
    } catch (const std::bad_alloc&) {
        return memFullErr;
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FromErrno(errno);
        if (n == 0)
            return noErr;
        // Checked again for each piece, because the file may have grown since its size was taken.
        if (SInt64(bytes.size()) + n > limit)
            return memFullErr;
        bytes.append(buffer, std::size_t(n));
    }
}

OSErr FileManager::ReplaceWholeFile(const std::string& path, const std::string& bytes) {
    return SafeSave::Save(path, bytes);
}

// On success the caller owns the descriptor and closes it with CloseFork; on failure fd is -1.
// Permissions other than read-only and write-only open for both reading and writing.
OSErr FileManager::OpenFork(const std::string& path, SInt8 permission, int& fd) {
    fd = -1;
    int flags = O_RDWR;
    if (permission == fsRdPerm)
        flags = O_RDONLY;
    else if (permission == fsWrPerm)
        flags = O_WRONLY;
    StFD opened(::open(path.c_str(), flags | O_CLOEXEC));
    // The current permission settles for reading what cannot be written.
    if (opened.Get() < 0 && permission == fsCurPerm && (errno == EACCES || errno == EROFS))
        opened.Reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (opened.Get() < 0)
        return errno == ENOENT ? Probe(path) : FromErrno(errno);
    struct stat st;
    if (::fstat(opened.Get(), &st) != 0)
        return FromErrno(errno);
    if (S_ISDIR(st.st_mode))
        return notAFileErr;
    // Release gives up ownership, so the descriptor outlives the local holder.
    fd = opened.Release();
    return noErr;
}

// Takes the wanted count and returns the number of bytes read in the same variable. Asking for 100
// bytes with 40 left stores 40, sets count to 40 and returns eofErr, so the data is usable despite
// the error.
OSErr FileManager::ReadFork(int fd, char* bytes, long& count) {
    long done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd, bytes + done, std::size_t(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            count = done;
            return FromErrno(errno);
        }
        if (n == 0)
            break;
        done += long(n);
    }
    const bool shortRead = done < count;
    count = done;
    return shortRead ? eofErr : noErr;
}

// The system may accept fewer bytes than offered, so the rest is offered again: if 4096 of 65536
// bytes are taken, the next call starts there with 61440.
OSErr FileManager::WriteFork(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FromErrno(errno);
        }
        bytes += n;
        count -= std::size_t(n);
    }
    return noErr;
}

// A position past the end is accepted; the file grows only when something is written there.
OSErr FileManager::SetForkPosition(int fd, SInt64 position) {
    if (position < 0)
        return posErr;
    return ::lseek(fd, off_t(position), SEEK_SET) < 0 ? FromErrno(errno) : noErr;
}

OSErr FileManager::GetForkLength(int fd, SInt64& length) {
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return FromErrno(errno);
    length = SInt64(st.st_size);
    return noErr;
}

OSErr FileManager::TruncateFork(int fd) {
    // Truncating does not move the position. Without the seek, a write after reading to byte 500
    // would leave 500 zero bytes at the start.
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) < 0)
        return FromErrno(errno);
    return noErr;
}

OSErr FileManager::CloseFork(int fd) { return ::close(fd) == 0 ? noErr : FromErrno(errno); }

// Makes created or renamed entries of the folder durable; flushing a file alone does not guarantee
// that its name survives a crash.
OSErr FileManager::FlushFolder(const std::string& folder) {
    StFD fd(::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0)
        return FromErrno(errno);
    // Some file systems cannot flush a folder; their renames are as durable as they get.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != EROFS)
        return FromErrno(errno);
    return noErr;
}

// Numbers folders by the exact text of the path, so two spellings of one folder get two numbers.
// The root is 2, and the others count from 3 in order of first use.
SInt32 FileManager::FolderID(const std::string& path) {
    if (path == "/")
        return 2;
    auto& ids = FolderIDs();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == path)
            return SInt32(i + 3);
    ids.push_back(path);
    // The size already includes the new entry: the first one gives 1 + 2 = 3, matching i + 3
    // above.
    return SInt32(ids.size() + 2);
}

std::string FileManager::FolderPath(SInt32 id) {
    if (id == 2)
        return "/";
    const auto& ids = FolderIDs();
    // A number that was never given out yields an empty path. Testing for 3 first keeps the
    // subtraction from going negative before the cast.
    return id >= 3 && std::size_t(id - 3) < ids.size() ? ids[std::size_t(id - 3)] : std::string();
}

void FileManager::SetNativeExchange(bool on) { sNativeExchange = on; }

bool FileManager::NativeExchange() { return sNativeExchange; }

} // namespace toolbox
