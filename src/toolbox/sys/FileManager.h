#pragma once
// The file system operations beneath the system's file objects, over POSIX. Every operation
// answers a result code and never throws. Renaming, copying, deleting and exchanging carry
// an item's AppleDouble header file ("._" + name) along with it.

#include "toolbox/sys/Files.h"

#include <string>
#include <vector>

namespace toolbox {

class FileManager {
public:
    // The result code for a POSIX errno value.
    static OSErr FromErrno(int error);

    // fnfErr when the item is missing, dirNFErr when its folder is.
    static OSErr Probe(const std::string& path);
    static bool Exists(const std::string& path);
    static bool IsFolder(const std::string& path);
    static bool IsSymbolicLink(const std::string& path);
    // The reference of an existing item.
    static OSErr MakeRef(const std::string& path, FSRef& ref);
    // Length of a file's data, modification date (seconds since 1970, UTC).
    static OSErr GetLength(const std::string& path, SInt64& length);
    static OSErr GetModified(const std::string& path, SInt64& unixSeconds);
    // Whether the item cannot be written: permLocked answers fLckdErr, noErr when writable.
    static OSErr CheckLock(const std::string& path);

    // New empty file or folder; dupFNErr when the name is taken.
    static OSErr CreateFile(const std::string& path);
    static OSErr CreateFolder(const std::string& path);
    // Removes a file or an empty folder (fBsyErr when it is not empty).
    static OSErr Delete(const std::string& path);
    // Never replaces an existing item: dupFNErr when `to` is taken.
    static OSErr Rename(const std::string& from, const std::string& to);
    // Swaps two items atomically; paramErr when the volume cannot exchange.
    static OSErr Exchange(const std::string& a, const std::string& b);
    // Copies a file's data, dates, permissions and header file to `to`, which must not exist
    // (dupFNErr); dskFulErr, before anything is written, when the volume lacks the room.
    static OSErr Copy(const std::string& from, const std::string& to);
    // A symbolic link made again at `to`, naming what the one at `from` names (dupFNErr when
    // `to` is taken); what it names is neither followed nor copied.
    static OSErr CopySymbolicLink(const std::string& from, const std::string& to);

    // Finder information of an existing file or folder; when none is recorded, what the
    // file's extension names, else all zero.
    static OSErr GetFInfo(const std::string& path, FInfo& info);
    // Keeps the information in the item's header file; none is made for a file whose
    // information is only what its extension names, though one that exists is kept.
    static OSErr SetFInfo(const std::string& path, const FInfo& info);
    // Files whose names end in the extension (".wisp", letters in any case) are of that
    // type and creator unless their header file says otherwise.
    static void NameExtensionKind(const std::string& extension, OSType type, OSType creator);
    // The type and creator the file name's extension names; all zero for any other.
    static FInfo ExtensionKind(const std::string& path);
    static OSErr GetDInfo(const std::string& path, DInfo& info);
    static OSErr SetDInfo(const std::string& path, const DInfo& info);
    // Gives an existing item a resource fork holding no resources, when it has none.
    static OSErr AddResourceFork(const std::string& path);

    // Folders by number, as the system's code names them: the number is given out on first
    // asking and stays with that path for the run; 2 is the root. 0 for a path never given.
    static SInt32 FolderID(const std::string& path);
    static std::string FolderPath(SInt32 id);

    // The native names of a folder's items, in the order the file system lists them. The
    // AppleDouble header files are not items of their own.
    static OSErr ListFolder(const std::string& path, std::vector<std::string>& names);

    // Whole-file transfers. ReadWholeFile refuses (memFullErr) files longer than the limit.
    static OSErr ReadWholeFile(const std::string& path, std::string& bytes, SInt64 limit);
    // The safe save (SafeSave::Save): readers never see half a file, nor none.
    static OSErr ReplaceWholeFile(const std::string& path, const std::string& bytes);

    // A file's data by descriptor, for the system's open file objects. OpenFork refuses a
    // folder (notAFileErr); the current permission falls back to reading a file that cannot
    // be written. ReadFork reads up to count bytes, answering in count how many it read,
    // with eofErr when the file ended first. TruncateFork empties the file and goes back to
    // its start.
    static OSErr OpenFork(const std::string& path, SInt8 permission, int& fd);
    static OSErr ReadFork(int fd, char* bytes, long& count);
    static OSErr WriteFork(int fd, const char* bytes, std::size_t count);
    static OSErr TruncateFork(int fd);
    static OSErr CloseFork(int fd);
    // The position from the start of the fork, and the fork's length.
    static OSErr SetForkPosition(int fd, SInt64 position);
    static OSErr GetForkLength(int fd, SInt64& length);
    // Makes the folder's names (a rename into it) last through a crash.
    static OSErr FlushFolder(const std::string& folder);

    // Whether Exchange may use the system's atomic exchange (on by default). Off, it answers
    // paramErr as a volume without the exchange does, so callers take their fallback.
    static void SetNativeExchange(bool on);
    static bool NativeExchange();
};

} // namespace toolbox
