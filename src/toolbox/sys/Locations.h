#pragma once
// The well-known folders, after the XDG conventions: the user's and the machine's
// application data and configuration folders, the Documents folder, a private folder of
// temporary items that lasts as long as the program, and the running executable.

#include "toolbox/framework/MacTypes.h"

#include <string>

namespace toolbox {

enum class FolderDomain { User, Local, OnAppropriateDisk };
enum class FolderKind { Documents, Preferences, ApplicationSupport, TemporaryItems };

class Locations {
public:
    // The native path of a folder; fnfErr when it is missing and not to be created, or the
    // result of creating it (with its parents).
    static OSErr FindFolder(FolderDomain domain, FolderKind kind, bool create, std::string& path);

    // $HOME, else the account's home folder.
    static std::string HomeFolder();
    // The XDG documents folder (user-dirs.dirs), else the home folder.
    static std::string DocumentsFolder();

    // The running executable (/proc/self/exe) unless another path was set in its place.
    static std::string ApplicationPath();
    static void SetApplicationPath(std::string path);

private:
    static std::string TemporaryItems();
};

} // namespace toolbox
