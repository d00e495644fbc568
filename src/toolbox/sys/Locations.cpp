/*
 * Works out folder paths from the environment, falling back to the account record and fixed
 * defaults. FindFolder picks a path by kind and domain, trims it, and then checks that the folder
 * exists or makes it with its parents. The temporary folder takes its own way: it is made on first
 * request, recorded with the process that made it, reused while it still exists, and removed with
 * its contents by an exit handler.
 */
#include "toolbox/sys/Locations.h"

#include "toolbox/sys/FileManager.h"

#include <cerrno>
#include <cstdlib>
#include <ftw.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace toolbox {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// An XDG variable holds absolute paths only; anything else counts as unset.
std::string XdgHome(const char* variable, const char* fallback) {
    std::string value = Env(variable);
    if (value.empty() || value[0] != '/')
        value = Locations::HomeFolder() + "/" + fallback;
    return value;
}

// Answers the first absolute entry of a colon-separated list. With "rel:/a:/b", "rel" is passed
// over, the search goes on at index 4, and "/a" is returned; the fallback serves when no entry is
// absolute.
std::string XdgFirstDir(const char* variable, const char* fallback) {
    std::string list = Env(variable);
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t colon = list.find(':', start);
        std::string dir = list.substr(start, colon == std::string::npos ? colon : colon - start);
        if (!dir.empty() && dir[0] == '/')
            return dir;
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return fallback;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Makes each missing folder from the top down: for /a/b first /a, then /a/b. The search starts at
// index 1 to step over the root's slash. EEXIST is tolerated because another process may make the
// folder between the check and mkdir; a plain file in the last place gives EEXIST too, which is
// why the result is checked once more at the end.
OSErr MakeFolders(const std::string& path) {
    if (FileManager::IsFolder(path))
        return noErr;
    std::size_t at = 1;
    while (at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::string prefix = path.substr(0, slash);
        if (!FileManager::IsFolder(prefix) && ::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
            return FileManager::FromErrno(errno);
        if (slash == std::string::npos)
            break;
        at = slash + 1;
    }
    return FileManager::IsFolder(path) ? noErr : dirNFErr;
}

std::string& TheApplicationPath() {
    static std::string path;
    return path;
}

struct TemporaryFolder {
    std::string path;
    // The process that made the folder. A forked child inherits this record but has another id, so
    // it neither reuses nor removes its parent's folder.
    pid_t owner = 0;
};

TemporaryFolder& TheTemporaryFolder() {
    static TemporaryFolder folder;
    return folder;
}

// With FTW_DEPTH a folder is reported as FTW_DP, after its contents, so rmdir finds it empty.
// FTW_PHYS keeps the walk from following symbolic links, so a link is unlinked and its target left
// alone. A result other than zero ends the walk.
int RemoveEntry(const char* path, const struct stat*, int type, struct FTW*) {
    return type == FTW_DP ? ::rmdir(path) : ::unlink(path);
}

void RemoveTemporaryFolder() {
    const TemporaryFolder& folder = TheTemporaryFolder();
    // A child that leaves through exit() must not take its parent's folder with it.
    if (!folder.path.empty() && folder.owner == ::getpid())
        ::nftw(folder.path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

} // namespace

std::string Locations::HomeFolder() {
    std::string home = Env("HOME");
    if (home.empty() || home[0] != '/') {
        if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
            home = account->pw_dir;
    }
    return home.empty() ? "/" : WithoutTrailingSlashes(home);
}

std::string Locations::DocumentsFolder() {
    const std::string home = HomeFolder();
    std::string table;
    const std::string dirs = XdgHome("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs";
    if (FileManager::ReadWholeFile(dirs, table, 1024 * 1024) == noErr) {
        // Lines of the form XDG_DOCUMENTS_DIR="$HOME/Documents" or an absolute path.
        std::size_t at = 0;
        while (at < table.size()) {
            std::size_t end = table.find('\n', at);
            if (end == std::string::npos)
                end = table.size();
            std::string line = table.substr(at, end - at);
            at = end + 1;
            const std::string key = "XDG_DOCUMENTS_DIR=\"";
            // The length test turns away a line that is only the key, whose last quote is the
            // opening one.
            if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"')
                continue;
            std::string value = line.substr(key.size(), line.size() - key.size() - 1);
            // With home /home/u, $HOME/Docs loses its first five characters and becomes
            // /home/u/Docs. A value that is still not absolute is ignored and the search goes on.
            if (value.starts_with("$HOME"))
                value = home + value.substr(5);
            if (!value.empty() && value[0] == '/')
                return WithoutTrailingSlashes(value);
        }
    }
    return home;
}

std::string Locations::TemporaryItems() {
    TemporaryFolder& folder = TheTemporaryFolder();
    if (!folder.path.empty() && folder.owner == ::getpid() && FileManager::IsFolder(folder.path))
        return folder.path;
    std::string base = Env("XDG_RUNTIME_DIR");
    if (base.empty() || base[0] != '/' || !FileManager::IsFolder(base))
        base = Env("TMPDIR");
    if (base.empty() || base[0] != '/' || !FileManager::IsFolder(base))
        base = "/tmp";
    // mkdtemp replaces the six X's in this very string, so afterwards the pattern is the path of
    // the new folder.
    std::string pattern = WithoutTrailingSlashes(base) + "/Quillfern Temporary Items.XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        return {};
    // The static registers the handler once, however often the folder is made anew; the handler
    // reads the record at exit and so removes the latest one. The record was constructed earlier,
    // by the call at the top of this function, and is therefore destroyed only after the handler
    // has run.
    static const bool registered = std::atexit(RemoveTemporaryFolder) == 0;
    (void)registered;
    folder.path = pattern;
    folder.owner = ::getpid();
    return folder.path;
}

OSErr Locations::FindFolder(FolderDomain domain, FolderKind kind, bool create, std::string& path) {
    // Local and OnAppropriateDisk are treated alike. Temporary items depend on neither the domain
    // nor the create flag.
    const bool user = domain == FolderDomain::User;
    switch (kind) {
    case FolderKind::TemporaryItems:
        path = TemporaryItems();
        return path.empty() ? dirNFErr : noErr;
    case FolderKind::Documents:
        path = user ? DocumentsFolder() : "/";
        break;
    case FolderKind::Preferences:
        path = user ? XdgHome("XDG_CONFIG_HOME", ".config")
                    : XdgFirstDir("XDG_CONFIG_DIRS", "/etc/xdg");
        break;
    case FolderKind::ApplicationSupport:
        path = user ? XdgHome("XDG_DATA_HOME", ".local/share")
                    : XdgFirstDir("XDG_DATA_DIRS", "/usr/local/share");
        break;
    }
    path = WithoutTrailingSlashes(path);
    if (FileManager::IsFolder(path))
        return noErr;
    return create ? MakeFolders(path) : fnfErr;
}

std::string Locations::ApplicationPath() {
    if (!TheApplicationPath().empty())
        return TheApplicationPath();
    std::vector<char> buffer(4096);
    // readlink writes no terminating null, so the string is built from the count it returns.
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return n > 0 ? std::string(buffer.data(), std::size_t(n)) : std::string();
}

void Locations::SetApplicationPath(std::string path) { TheApplicationPath() = std::move(path); }

} // namespace toolbox
