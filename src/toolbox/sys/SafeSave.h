#pragma once
// Saving without ever losing a file. New contents go into a file of a unique name beside the
// target, made exclusively and flushed to disk through its own descriptor, and take the
// target's place in one atomic step, after which the folder is flushed too. Readers and
// other saves see the old file or a new one, whole, never an empty or missing name: when
// several saves run at once, the last one wins. Nothing is deleted but what the save itself
// made.

#include "toolbox/sys/Files.h"

#include <string>

namespace toolbox {

class AppleDouble;

class SafeSave {
public:
    // Replaces the data of the file at path with bytes, making the file when missing. A file
    // keeps its mode and, where the system allows, its group; a symbolic link is saved
    // through to the file it names and stays a link. A locked file (no owner write bit) is
    // refused with fLckdErr, and a file this user may not write with permErr; nothing is
    // changed then, nor when writing fails (dskFulErr when the disk or the size limit is
    // reached). The file's header ("._" + name) stays as it is, unless header is given: then
    // that header goes with the new data, exchanged into place together with it.
    static OSErr Save(const std::string& path, const std::string& bytes,
                      const AppleDouble* header = nullptr);
    // As Save, and the file is then readable and writable by its owner alone, whatever mode
    // it had: for what no other user of the machine may read or change.
    static OSErr SavePrivate(const std::string& path, const std::string& bytes);
    // As Save, but neither the new file nor its folder is flushed to disk: the name still
    // holds the old file or the new one, whole, for every reader, and only a crash of the
    // system before its own write-back may lose the new contents. For many files that can be
    // made again, flushed together at the end (FlushVolume).
    static OSErr SaveUnflushed(const std::string& path, const std::string& bytes);
    // Writes everything cached for the file system that holds path to disk.
    static OSErr FlushVolume(const std::string& path);

    // Swaps two existing files of one volume, each with its header: the system's atomic
    // exchange where the volume has it; else the old file at b is kept under a new name of
    // its own, a takes b's name in one rename, and the kept file then takes a's name, so
    // that b never goes missing. b is the target of a save: a link there is followed, a
    // locked file refused (fLckdErr), anything but a plain file refused (notAFileErr), and a
    // first takes on its mode and group. The data at a is flushed to disk first.
    static OSErr Exchange(const std::string& a, const std::string& b);

    // The file a save of path writes: the end of its symbolic links, or path itself.
    static OSErr Target(const std::string& path, std::string& target);

    // The prefix of every name a save makes for a while beside its target.
    static constexpr const char* kTempPrefix = ".qf-save-";

private:
    static OSErr Replace(const std::string& path, const std::string& bytes,
                         const AppleDouble* header, bool ownerOnly, bool flush = true);
};

} // namespace toolbox
