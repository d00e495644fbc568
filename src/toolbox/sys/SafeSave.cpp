#include "toolbox/sys/SafeSave.h"

#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/StFD.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace toolbox {
namespace {

constexpr int kMostLinks = 40; // as the system follows them
constexpr int kMostTries = 100;
constexpr std::size_t kLongestNamePart = 200; // the temporary name stays within 255 bytes

std::string FolderOf(const FSSpec& spec) { return spec.parent.empty() ? "/" : spec.parent; }

bool Lexists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// A name of the save's own beside the named file; never one that is taken.
std::string UniqueName(const FSSpec& beside) {
    // Seeded once from the system: the names need only differ, and a taken one is tried
    // again (O_EXCL), so the system's entropy is not asked for at every save.
    // A process forked after the first save seeds its own, or it would try its parent's names
    // in the same order as every sibling saving beside it.
    static thread_local std::mt19937_64 random;
    static thread_local pid_t seededBy = 0;
    if (seededBy != ::getpid()) {
        random.seed(std::random_device{}());
        seededBy = ::getpid();
    }
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%08x%08x", unsigned(random()), unsigned(random()));
    return FSSpec{beside.parent,
                  SafeSave::kTempPrefix + beside.name.substr(0, kLongestNamePart) + suffix}
        .Path();
}

// A new file of the save's own beside the target, made exclusively.
OSErr CreateTemp(const FSSpec& beside, mode_t mode, std::string& temp, StFD& fd) {
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        temp = UniqueName(beside);
        fd.Reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (fd.Get() >= 0)
            return noErr;
        if (errno != EEXIST)
            return FileManager::FromErrno(errno);
    }
    return dupFNErr;
}

// The file at path kept under a new name of the save's own: a second link where the volume
// has them, else a copy, so that the name itself is never missing.
OSErr KeepUnderNewName(const std::string& path, std::string& kept) {
    const FSSpec spec = FSSpec::FromPath(path);
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        kept = UniqueName(spec);
        if (::link(path.c_str(), kept.c_str()) == 0) {
            const std::string header = AppleDouble::SidecarPath(path);
            if (Lexists(header) &&
                ::link(header.c_str(), AppleDouble::SidecarPath(kept).c_str()) != 0) {
                const int error = errno;
                ::unlink(kept.c_str());
                // The name's header is still another save's, which has just moved its file
                // on: the name is taken as well. Or another save has just put its own header
                // in the place of the one found (the system then answers that the file it
                // was linking is gone): the file is kept again, with the header now there.
                if (error == EEXIST || error == ENOENT)
                    continue;
                return FileManager::FromErrno(error);
            }
            return noErr;
        }
        // Another save put its file at the name while it was being linked: link it again.
        if (errno == EEXIST || (errno == ENOENT && Lexists(path)))
            continue;
        const OSErr err = FileManager::Copy(path, kept);
        if (err != dupFNErr)
            return err;
    }
    return dupFNErr;
}

// Removes a file the save made, with its header.
void RemoveOwn(const std::string& path) {
    ::unlink(path.c_str());
    const std::string header = AppleDouble::SidecarPath(path);
    if (!header.empty())
        ::unlink(header.c_str());
}

// Puts from in to's place in one step; the header follows it, or to's old one goes.
OSErr ReplaceWithHeader(const std::string& from, const std::string& to) {
    const std::string fromHeader = AppleDouble::SidecarPath(from);
    const std::string toHeader = AppleDouble::SidecarPath(to);
    if (::rename(from.c_str(), to.c_str()) != 0)
        return FileManager::FromErrno(errno);
    if (Lexists(fromHeader))
        ::rename(fromHeader.c_str(), toHeader.c_str());
    else
        ::unlink(toHeader.c_str());
    return noErr;
}

OSErr FlushFile(const std::string& path) {
    StFD fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        return errno == ENOENT ? FileManager::Probe(path) : FileManager::FromErrno(errno);
    if (::fsync(fd.Get()) != 0 && errno != EINVAL)
        return FileManager::FromErrno(errno);
    return noErr;
}

} // namespace

OSErr SafeSave::Target(const std::string& path, std::string& target) {
    if (path.empty())
        return paramErr;
    std::string current = path;
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0) {
            const OSErr err = FileManager::Probe(current);
            if (err != fnfErr)
                return err;
            target = current; // a file the save will make
            return noErr;
        }
        if (!S_ISLNK(st.st_mode)) {
            target = current;
            return noErr;
        }
        char link[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), link, sizeof link);
        if (n < 0 || std::size_t(n) >= sizeof link)
            return n < 0 ? FileManager::FromErrno(errno) : bdNamErr;
        std::string next(link, std::size_t(n));
        if (next.empty())
            return paramErr;
        if (next[0] != '/') {
            const std::string folder = FolderOf(FSSpec::FromPath(current));
            next = folder == "/" ? "/" + next : folder + "/" + next;
        }
        current = next;
    }
    return FileManager::FromErrno(ELOOP);
}

OSErr SafeSave::Save(const std::string& path, const std::string& bytes, const AppleDouble* header) {
    return Replace(path, bytes, header, false);
}

OSErr SafeSave::SavePrivate(const std::string& path, const std::string& bytes) {
    return Replace(path, bytes, nullptr, true);
}

OSErr SafeSave::SaveUnflushed(const std::string& path, const std::string& bytes) {
    return Replace(path, bytes, nullptr, false, false);
}

OSErr SafeSave::FlushVolume(const std::string& path) {
    StFD fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        return FileManager::FromErrno(errno);
    if (::syncfs(fd.Get()) != 0)
        return FileManager::FromErrno(errno);
    return noErr;
}

OSErr SafeSave::Replace(const std::string& path, const std::string& bytes,
                        const AppleDouble* header, bool ownerOnly, bool flush) {
    std::string target;
    if (const OSErr err = Target(path, target))
        return err;
    const FSSpec spec = FSSpec::FromPath(target);
    if (spec.name.empty())
        return paramErr;

    struct stat st;
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            return notAFileErr;
        if (!S_ISREG(st.st_mode))
            return paramErr;
        if (const OSErr err = FileManager::CheckLock(target))
            return err;
    }

    std::string temp;
    StFD out(-1);
    // A new file gets the mode the user's mask leaves; a replaced one keeps its own.
    const mode_t owner = S_IRUSR | S_IWUSR;
    if (const OSErr err = CreateTemp(spec, exists || ownerOnly ? owner : 0666, temp, out))
        return err;
    OSErr err = noErr;
    if (ownerOnly) {
        if (::fchmod(out.Get(), owner) != 0) // whatever the user's mask
            err = FileManager::FromErrno(errno);
    } else if (exists) {
        if (::fchmod(out.Get(), st.st_mode & 07777) != 0)
            err = FileManager::FromErrno(errno);
        else if (st.st_gid != ::getegid())
            (void)::fchown(out.Get(), uid_t(-1), st.st_gid); // only where the user may
    }
    if (err == noErr)
        err = FileManager::WriteFork(out.Get(), bytes.data(), bytes.size());
    if (err == noErr && flush && ::fsync(out.Get()) != 0)
        err = FileManager::FromErrno(errno);
    if (!out.Close() && err == noErr)
        err = FileManager::FromErrno(errno);
    if (err == noErr && header != nullptr)
        err = AppleDouble::WriteFor(temp, *header);
    if (err != noErr) {
        RemoveOwn(temp);
        return err;
    }

    if (header == nullptr) {
        // The target's own header stays with its name.
        if (::rename(temp.c_str(), target.c_str()) != 0)
            err = FileManager::FromErrno(errno);
    } else if (exists) {
        err = FileManager::Exchange(temp, target);
        if (err == noErr)
            RemoveOwn(temp); // the old contents, now under the save's own name
        else if (err == paramErr)
            err = ReplaceWithHeader(temp, target);
    } else {
        err = ReplaceWithHeader(temp, target);
    }
    if (err != noErr) {
        RemoveOwn(temp);
        return err;
    }
    return flush ? FileManager::FlushFolder(FolderOf(spec)) : noErr;
}

OSErr SafeSave::Exchange(const std::string& a, const std::string& given) {
    // A link is saved through; a locked file is not replaced; the new data takes on the
    // mode and group of the file it replaces.
    std::string b;
    if (const OSErr err = Target(given, b))
        return err;
    struct stat st;
    const bool exists = ::stat(b.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return notAFileErr; // a folder or device took the file's name: it is left alone
    if (exists) {
        if (const OSErr err = FileManager::CheckLock(b))
            return err;
        if (::chmod(a.c_str(), st.st_mode & 07777) == 0 && st.st_gid != ::getegid())
            (void)::chown(a.c_str(), uid_t(-1), st.st_gid); // only where the user may
    }
    if (const OSErr err = FlushFile(a))
        return err;
    const std::string folderA = FolderOf(FSSpec::FromPath(a));
    const std::string folderB = FolderOf(FSSpec::FromPath(b));
    OSErr err = FileManager::Exchange(a, b);
    if (err == paramErr) {
        if (!Lexists(b))
            return FileManager::Probe(b);
        std::string kept;
        if ((err = KeepUnderNewName(b, kept)) != noErr)
            return err;
        if ((err = ReplaceWithHeader(a, b)) != noErr) {
            RemoveOwn(kept);
            return err;
        }
        // Only a file made at a's name meanwhile stops this; the old contents then stay
        // under the kept name rather than be lost.
        FileManager::Rename(kept, a);
    }
    if (err != noErr)
        return err;
    FileManager::FlushFolder(folderA);
    if (folderB != folderA)
        FileManager::FlushFolder(folderB);
    return noErr;
}

} // namespace toolbox
