/*
 * Designates one file or folder and carries out file system work on it. Colon paths, aliases and
 * native specifications are turned into mSpec, and most operations take their native path from
 * there once mValid allows it. A designation may be valid although the item does not exist, which
 * is how new files are named before they are created. mRef holds a reference made on demand, with
 * mHasRef telling whether it is there, and mError keeps the last recorded result, which const
 * methods write too. The static functions near the end build well-known locations, mostly by
 * resolving a name in a folder or beside the application.
 */
#include "foundation/SFile.h"

#include "foundation/FileList.h"
#include "foundation/UnicodeString.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LFile.h"
#include "toolbox/sys/Aliases.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/Locations.h"
#include "toolbox/sys/Process.h"
#include "toolbox/sys/SafeSave.h"
#include "toolbox/sys/Volumes.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

using toolbox::FileManager;
using toolbox::FolderDomain;
using toolbox::FolderKind;
using toolbox::Locations;
using toolbox::Volumes;

// The leading colon makes the path relative to a folder, and the trailing one lets a file name
// follow directly.
const std::string SFile::ConfigurationPath = ":config:";
const std::string SFile::EditionFolder = "Wisp";

namespace {

// One component of a colon path (Mac Roman, "/" where the native name has ":") as the
// native name, and back.
// A name of a colon path as the file system holds it; the path's names are Mac Roman unless
// they are UTF-8 already.
std::string NativeName(const std::string& colonName, bool unicode = false) {
    std::string name = unicode ? colonName : UnicodeString::UTF8FromMacRoman(colonName);
    // A slash is an ordinary character in a colon path's name but separates folders natively, so
    // "a/b" must become "a:b" to remain one name.
    for (char& c : name)
        if (c == '/')
            c = ':';
    return name;
}

std::string ColonName(const std::string& nativeName) {
    std::string name = nativeName;
    // The swap can run on UTF-8 bytes because ":" and "/" are ASCII and never occur inside a
    // longer character.
    for (char& c : name)
        if (c == ':')
            c = '/';
    return UnicodeString::MacRomanFromUTF8(name);
}

std::string UnicodeColonName(const std::string& nativeName) {
    std::string name = nativeName;
    for (char& c : name)
        if (c == ':')
            c = '/';
    return name;
}

std::string Up(const std::string& folder) {
    const FSSpec spec = FSSpec::FromPath(folder);
    // Going up from the root stays at the root, since an empty parent is read as "/".
    return spec.parent.empty() ? "/" : spec.parent;
}

std::string Join(const std::string& folder, const std::string& name) {
    // The root already ends in a slash, so "/" and "a" give "/a" rather than "//a". With an empty
    // name and any other folder the result is the folder with a slash at its end, which
    // ItemOfFolder relies on.
    return folder == "/" ? "/" + name : folder + "/" + name;
}

constexpr std::size_t kMaxNameLength = 255;

// Resolves a colon path in a native folder, as the file system's name lookup does: the item
// may be missing (fnfErr, and the file specification is still made) but the folders leading to it
// must exist (dirNFErr).
OSErr Resolve(const std::string& base, const std::string& colonPath, FSSpec& spec,
              bool unicode = false) {
    std::string folder = base.empty() ? "/" : base;
    std::string rest = colonPath;
    const auto colon = colonPath.find(':');
    // A colon after the first character makes the path absolute: "Disk:Docs:a" starts at the mount
    // point of "Disk", while ":Docs:a" and plain "a" start in the base folder.
    if (colon != std::string::npos && colon != 0) {
        folder = Volumes::MountPointNamed(NativeName(colonPath.substr(0, colon), unicode));
        if (folder.empty())
            return nsvErr;
        rest = colonPath.substr(colon + 1);
    } else if (colon == 0) {
        rest = colonPath.substr(1);
    }
    std::vector<std::string> parts;
    std::size_t at = 0;
    // Splits at each colon and keeps empty parts, because an empty part means one folder up:
    // "a::b" becomes "a", "" and "b", which leads to "b" beside "a". An empty rest gives one empty
    // part, which is removed below, so the path then names the starting folder itself.
    while (at <= rest.size()) {
        const std::size_t next = rest.find(':', at);
        parts.push_back(rest.substr(at, next == std::string::npos ? next : next - at));
        if (next == std::string::npos)
            break;
        at = next + 1;
    }
    if (!parts.empty() && parts.back().empty())
        parts.pop_back(); // a trailing ":" names the folder itself
    // The starting folder is checked before the walk; the loop itself checks only folders it steps
    // down into.
    if (!FileManager::IsFolder(folder))
        return dirNFErr;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        if (parts[i].empty() || parts[i] == "..") {
            folder = Up(folder);
            continue;
        }
        const std::string name = NativeName(parts[i], unicode);
        // The limit is compared with the native name, so it counts UTF-8 bytes rather than Mac
        // Roman characters.
        if (name.size() > kMaxNameLength || name.find('\0') != std::string::npos)
            return bdNamErr;
        const std::string path = Join(folder, name);
        // Only the last name may be missing. The specification is filled before the check, so a
        // caller that gets fnfErr can still create the item there.
        if (last) {
            spec = FSSpec::FromPath(path);
            return FileManager::Exists(path) ? noErr : fnfErr;
        }
        if (!FileManager::IsFolder(path))
            return dirNFErr;
        folder = path;
    }
    // Reached when no name was left to look up or when the last part was a step up; the result is
    // then the folder arrived at.
    spec = FSSpec::FromPath(folder);
    return noErr;
}

constexpr SInt64 kMacEpochOffset = 2082844800; // 1904 to 1970

UInt32 ToMacSeconds(SInt64 unixSeconds) {
    const std::time_t t = std::time_t(unixSeconds);
    std::tm local{};
    ::localtime_r(&t, &local);
    // Mac times count local seconds, so the offset from UTC is added as well. At UTC, Unix time 0
    // gives 2082844800 and the largest time that fits is 2212122495; anything outside the 32-bit
    // range becomes 0.
    const SInt64 mac = unixSeconds + kMacEpochOffset + local.tm_gmtoff;
    return mac <= 0 || mac > SInt64(UINT32_MAX) ? 0 : UInt32(mac);
}

} // namespace

// The open file is not among the copied members: two objects holding one descriptor would both
// close it. The copy also starts without the other's error.
SFile::SFile(const SFile& other)
    : mRef(other.mRef), mHasRef(other.mHasRef), mSpec(other.mSpec), mValid(other.mValid),
      mError(noErr), mGivenName(other.mGivenName) {}

SFile::SFile(const FSSpec& spec) { Set(spec); }

SFile::SFile(FSRef ref) { SetFSRef(std::move(ref)); }

SFile::SFile(int volume, long folder, const std::string& name) { Set(volume, folder, name); }

SFile::SFile(const LFile& file) {
    FSSpec spec;
    file.GetSpecifier(spec);
    Set(spec);
}

SFile::SFile(const std::string& path) {
    const std::string home = Locations::HomeFolder();
    mGivenName = path;
    mError = Point(home, path);
    // A missing item does not end the search yet, since the path may come from another account.
    if (Exists())
        return;
    const auto users = path.find("Users:");
    if (users == std::string::npos)
        return;
    // The 6 is the length of "Users:". From "Disk:Users:other:Docs:a" this keeps "other:Docs:a",
    // and the part from its first colon, ":Docs:a", is then looked up in the present user's home
    // folder.
    const std::string after = path.substr(users + 6);
    const auto colon = after.find(':');
    if (colon == std::string::npos)
        return;
    // The rest, past the other account's folder, begins with ":".
    mError = Point(home, after.substr(colon));
    // After this second attempt a missing item makes the object invalid. A path without "Users:"
    // returned earlier and may stay valid with nothing there.
    if (!Exists())
        mValid = false;
}

SFile::~SFile() {
    if (mOpen)
        FileManager::CloseFork(mFileHandle);
}

SFile& SFile::operator=(const SFile& other) {
    // Without this test, assigning an object to itself would close its own open file.
    if (this == &other)
        return *this;
    // The open file belongs to the old designation, so it is closed before mSpec changes. The
    // other object's open state is not taken over.
    if (mOpen)
        Close();
    mRef = other.mRef;
    mHasRef = other.mHasRef;
    mSpec = other.mSpec;
    mValid = other.mValid;
    mGivenName = other.mGivenName;
    mError = noErr;
    return *this;
}

bool SFile::operator==(const SFile& other) const {
    // The colon paths of two items whose names Mac Roman cannot hold may agree; their native
    // paths do not.
    return FullPath() == other.FullPath() && NativePath() == other.NativePath();
}

FSRef SFile::GetFSRef() const {
    ResolveFSRef();
    return mRef;
}

OSErr SFile::Set(AliasRecord** alias) {
    FSSpec target;
    mError = toolbox::Aliases::Resolve(nullptr, alias, target);
    mValid = mError == noErr;
    // On failure the earlier mSpec stays in place, but mValid is false and keeps the operations
    // from using it.
    if (mValid) {
        mSpec = target;
        mHasRef = false;
    }
    return mError;
}

OSErr SFile::Set(AliasRecord** alias, const FSSpec& from) {
    FSSpec target;
    mError = toolbox::Aliases::Resolve(&from, alias, target);
    mValid = mError == noErr;
    if (mValid) {
        mSpec = target;
        mHasRef = false;
    }
    return mError;
}

OSErr SFile::Set(int, long folder, const std::string& name) {
    mGivenName = name;
    // The volume number plays no part here; the folder's number alone gives the path.
    const std::string path = FileManager::FolderPath(SInt32(folder));
    mError = path.empty() ? dirNFErr : Point(path, name);
    return mError;
}

OSErr SFile::Set(const FSSpec& given) {
    // An empty name designates the folder itself.
    const FSSpec spec = given.name.empty() ? FSSpec::FromPath(given.parent) : given;
    mGivenName = ColonName(spec.name);
    const std::string parent = spec.parent.empty() ? "/" : spec.parent;
    // A name that is still empty after the step above means the root. It is kept as an empty
    // specification, which Name and UnicodeName recognise by both fields being empty.
    if (spec.name.empty()) {
        mSpec = {};
        mError = noErr;
    } else if (!FileManager::IsFolder(parent)) {
        mError = dirNFErr;
    } else {
        mSpec = spec;
        mError = FileManager::Exists(spec.Path()) ? noErr : fnfErr;
    }
    mValid = mError == noErr || mError == fnfErr;
    return mError;
}

OSErr SFile::SetFSRef(FSRef ref) {
    mRef = std::move(ref);
    mHasRef = true;
    const OSErr err = FileManager::Probe(mRef.path);
    if (err != noErr)
        return err;
    const bool hadRef = mHasRef;
    Set(FSSpec::FromPath(mRef.path));
    mHasRef = hadRef;
    return mError;
}

OSErr SFile::Point(const std::string& folder, const std::string& colonPath, bool unicode) {
    FSSpec spec;
    const OSErr err = Resolve(folder, colonPath, spec, unicode);
    // fnfErr counts as success because the item may be about to be created. With any other error
    // mSpec keeps its former value and the object becomes invalid.
    if (err == noErr || err == fnfErr) {
        mSpec = spec;
        mValid = true;
    } else {
        mValid = false;
    }
    // The reference described the former item, so it must be made again on demand. The error is
    // only returned; storing it, and the given name, is left to the caller.
    mHasRef = false;
    return err;
}

OSErr SFile::Set(const std::string& name) {
    mGivenName = name;
    const bool wasValid = mValid;
    // The name is resolved beside the designated item, not inside it. An empty name therefore
    // leads to the containing folder, which Parent uses.
    const std::string folder = mSpec.parent.empty() ? "/" : mSpec.parent;
    mError = Point(folder, name);
    // Point has just set mValid to true, so the former state is put back: an object that was
    // invalid stays invalid. That is how FromApplication stays invalid when the application's path
    // is unknown.
    if (mError == noErr || mError == fnfErr)
        mValid = wasValid;
    mHasRef = false;
    return mError;
}

OSErr SFile::SetRelative(const std::string& path) {
    mGivenName = path;
    // An empty path leaves the designation as it was; only the given name has been cleared.
    if (path.empty())
        return noErr;
    mHasRef = false;
    // Inside the designated item: the same as ":" + own name + ":" + path from the parent,
    // without passing the own name through Mac Roman.
    const std::string own = ColonName(mSpec.name);
    const std::string colonPath = ":" + own + (path[0] == ':' ? "" : ":") + path;
    const bool wasValid = mValid;
    // The leading colon is added so that "a:b" is taken as "b" in the folder "a" and not as an
    // item on a volume named "a".
    mError = Point(mSpec.Path(), path[0] == ':' ? path : ":" + path);
    if (mError == noErr || mError == fnfErr)
        mValid = wasValid;
    mGivenName = colonPath;
    return mError;
}

SFile SFile::FromUnicodePath(const std::string& folder, const std::string& path) {
    SFile file;
    file.mGivenName = path;
    // The last argument tells Resolve that the names are UTF-8 already, so they skip the
    // conversion from Mac Roman.
    file.mError = file.Point(folder, path, true);
    return file;
}

SFile SFile::Parent() const {
    SFile parent(*this);
    parent.Set(std::string());
    return parent;
}

bool SFile::IsDirectory() const {
    if (!mValid)
        return false;
    const bool folder = FileManager::IsFolder(mSpec.Path());
    mError = folder ? noErr : FileManager::Probe(mSpec.Path());
    // An item that exists but is no folder has no error of its own, so dirNFErr is recorded to
    // explain the false answer.
    if (!folder && mError == noErr)
        mError = dirNFErr;
    return folder;
}

bool SFile::Exists() const {
    if (!mValid)
        return false;
    return FileManager::Exists(mSpec.Path());
}

bool SFile::IsMyDocument() const {
    // Documents are made with type 'Larc'; older ones carry the creator 'Larc'.
    FInfo info;
    if (GetFInfo(info) != noErr)
        return false;
    return info.fdType == FourCC("Larc") || info.fdCreator == FourCC("Larc");
}

bool SFile::IsLocked() const {
    if (!mValid)
        return false;
    // Any error from the check counts as locked, not just one particular code.
    return FileManager::CheckLock(mSpec.Path()) != noErr;
}

bool SFile::IsStationeryFile() const {
    FInfo info;
    if (GetFInfo(info) != noErr)
        return false;
    return (info.fdFlags & kIsStationery) != 0;
}

bool SFile::IsTextFile() const {
    FInfo info;
    if (GetFInfo(info) != noErr)
        return false;
    // The order of these tests decides. A matching type wins over any name, so a "TEXT" file named
    // "a.tsv" is text. The name tests look anywhere in the name: "a.tsv.txt" passes at ".txt",
    // while "a.tsv.html" is refused at ".tsv" before ".htm" is tried.
    if (info.fdType == FourCC("TEXT") || info.fdType == FourCC("docu") ||
        info.fdType == kUnknownType)
        return true;
    const std::string name = Name();
    if (name.find(".txt") != std::string::npos)
        return true;
    if (name.find(".tsv") != std::string::npos)
        return false;
    if (name.find(".textClipping") != std::string::npos)
        return true;
    if (name.find('.') == std::string::npos)
        return true;
    return name.find(".htm") != std::string::npos;
}

bool SFile::IsOPMLFile() const {
    const std::string ext = Extension();
    return ext == "opml" || ext == "OPML";
}

bool SFile::IsFreemindFile() const { return Extension() == "mm"; }

bool SFile::IsColorsFile() const { return Extension() == "qfc"; }

bool SFile::IsWebBrindlewFile() const { return GetCreator() == FourCC("Brwl"); }

OSType SFile::GetCreator() const {
    FInfo info;
    // A creator of 0 is reported in the same way as a file that cannot be asked, so callers have
    // one value to test for.
    if (GetFInfo(info) != noErr || info.fdCreator == 0)
        return kUnknownType;
    return info.fdCreator;
}

OSType SFile::GetType() const {
    FInfo info;
    if (GetFInfo(info) != noErr || info.fdType == 0)
        return kUnknownType;
    return info.fdType;
}

SFile SFile::ResolveAliasFile() const {
    if (!mValid || !FileManager::IsSymbolicLink(mSpec.Path()))
        return *this;
    char resolved[PATH_MAX];
    // Follows the whole chain of links, including links among the folders of the path. When that
    // fails, for instance because the target is gone, the link itself is the answer.
    if (::realpath(mSpec.Path().c_str(), resolved) == nullptr)
        return *this;
    return SFile(FSSpec::FromPath(resolved));
}

UInt32 SFile::LastModified() const {
    SInt64 seconds = 0;
    if (!mValid || FileManager::GetModified(mSpec.Path(), seconds) != noErr)
        return 0;
    // The result is local time counted from 1904. The 0 returned above for a failure is also what
    // a date out of range gives.
    return ToMacSeconds(seconds);
}

bool SFile::ChooseFolder(const std::string& message, const std::string& label) {
    toolbox::FileRequest request;
    request.kind = toolbox::FileRequest::Kind::ChooseFolder;
    request.message = message;
    request.actionLabel = label;
    if (Exists())
        request.startPath = mSpec.Path();
    const auto chosen = toolbox::Display::Get().AskFile(request);
    // A cancelled dialog returns before Set, so the earlier designation survives.
    if (!chosen)
        return false;
    Set(FSSpec::FromPath(*chosen));
    return mValid;
}

bool SFile::ChooseTextFile() { return ChooseTextFile(std::string()); }

bool SFile::ChooseTextFile(const std::string& message) {
    toolbox::FileRequest request;
    request.kind = toolbox::FileRequest::Kind::OpenFile;
    request.message = message;
    const auto chosen = toolbox::Display::Get().AskFile(request);
    if (!chosen)
        return false;
    Set(FSSpec::FromPath(*chosen));
    return mValid;
}

bool SFile::Choose() {
    toolbox::FileRequest request;
    request.kind = toolbox::FileRequest::Kind::ChooseFile;
    const auto chosen = toolbox::Display::Get().AskFile(request);
    if (!chosen)
        return false;
    Set(FSSpec::FromPath(*chosen));
    return mValid;
}

std::string SFile::Name() const {
    if (mValid) {
        mError = ResolveFSRef();
        if (mSpec.name.empty() && mSpec.parent.empty())
            return ColonName(Volumes::RootName());
        return ColonName(mSpec.name);
    }
    // An invalid object still has a name to show: the last part of what it was given. "a:b" gives
    // "b", but "a:" has nothing after its colon and comes back whole.
    const auto colon = mGivenName.rfind(':');
    const std::string after =
        colon == std::string::npos ? mGivenName : mGivenName.substr(colon + 1);
    return after.empty() ? mGivenName : after;
}

std::string SFile::UnicodeName() const {
    // Without a valid item and a reference, the name makes the detour through Mac Roman; otherwise
    // it is taken from mSpec directly and keeps characters that Mac Roman lacks.
    if (!mValid || ResolveFSRef() != noErr)
        return UnicodeString::UTF8FromMacRoman(Name());
    if (mSpec.name.empty() && mSpec.parent.empty())
        return UnicodeColonName(Volumes::RootName());
    return UnicodeColonName(mSpec.name);
}

std::string SFile::Extension() const {
    const std::string name = Name();
    // The last dot counts: "a.tar.gz" gives "gz", and ".profile" gives "profile". Case is kept, so
    // callers compare it as written.
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

OSErr SFile::RenameNative(const std::string& nativeName) {
    if (!mValid)
        return mError = paramErr;
    // A slash would turn the rename into a move to another folder.
    if (nativeName.empty() || nativeName.find('/') != std::string::npos ||
        nativeName.size() > kMaxNameLength)
        return mError = bdNamErr;
    const std::string folder = mSpec.parent.empty() ? "/" : mSpec.parent;
    const OSErr err = FileManager::Rename(mSpec.Path(), Join(folder, nativeName));
    // The object follows its item to the new name only when the rename succeeded. The reference is
    // dropped because it was made for the old path.
    if (err == noErr) {
        mGivenName = ColonName(nativeName);
        mSpec.name = nativeName;
        mHasRef = false;
    }
    return mError = err;
}

OSErr SFile::Rename(const std::string& name) {
    // A colon separates names in a colon path, so it cannot be part of one. A slash is allowed and
    // becomes ":" natively, which gets it past the slash test in RenameNative.
    if (name.find(':') != std::string::npos)
        return mError = bdNamErr;
    return RenameNative(NativeName(name));
}

std::string SFile::FullPath() const {
    if (!mValid) {
        mError = paramErr;
        return {};
    }
    const std::string path = mSpec.Path();
    std::string mountPoint, volume;
    // The volume's name replaces its mount point. With "Disk" mounted at "/", the path "/Docs/a"
    // leaves the rest "Docs/a" and gives "Disk:Docs:a".
    Volumes::VolumeOf(path, mountPoint, volume);
    std::string full = ColonName(volume) + ":";
    std::string rest = path.substr(mountPoint.size());
    std::size_t at = 0;
    while (at < rest.size()) {
        std::size_t slash = rest.find('/', at);
        if (slash == std::string::npos)
            slash = rest.size();
        // The rest begins with a slash unless the mount point ends in one; the empty piece this
        // leaves is skipped, so no doubled colon arises, which would mean a step up.
        if (slash > at) {
            if (!full.ends_with(":"))
                full += ":";
            full += ColonName(rest.substr(at, slash - at));
        }
        at = slash + 1;
    }
    // A folder's path ends with ":", so that a name can follow it.
    if (!full.ends_with(":") && FileManager::IsFolder(path))
        full += ":";
    mError = noErr;
    return full;
}

std::string SFile::UnixPath() const {
    // Unlike FullPath, this needs a reference to the item, so a valid designation can still give
    // an empty path.
    if (ResolveFSRef() != noErr)
        return {};
    const std::string path = mSpec.Path();
    return path.size() > 8192 ? std::string() : path;
}

OSErr SFile::CreateDirectory(long& folderID) const {
    if (!mValid)
        return mError = paramErr;
    const std::string path = mSpec.Path();
    mError = FileManager::CreateFolder(path);
    // A folder that is already there counts as made, but a file of the same name keeps the error.
    // folderID is written only on success.
    if (mError == dupFNErr)
        mError = FileManager::IsFolder(path) ? noErr : dupFNErr;
    if (mError == noErr)
        folderID = FileManager::FolderID(path);
    return mError;
}

OSErr SFile::CreateDirectory() const {
    long ignored = 0;
    return CreateDirectory(ignored);
}

OSErr SFile::CreateFile(OSType creator, OSType type) const {
    if (!mValid)
        return mError = paramErr;
    mError = FileManager::CreateFile(mSpec.Path());
    // The codes are set in a second step. If that step fails, the new file remains and the error
    // is returned.
    if (mError == noErr)
        mError = FileManager::SetFInfo(mSpec.Path(), FInfo{type, creator, 0, {}, 0});
    return mError;
}

OSErr SFile::CreateResourceFile(OSType creator, OSType type) const {
    if (CreateFile(creator, type) != noErr)
        return mError;
    return mError = FileManager::AddResourceFork(mSpec.Path());
}

OSErr SFile::Delete() const {
    if (!mValid)
        return mError = paramErr;
    return mError = FileManager::Delete(mSpec.Path());
}

// Swaps what the two objects designate but not their open files or last errors, which stay with
// each object.
void SFile::SwapDesignation(SFile& other) {
    std::swap(mRef, other.mRef);
    std::swap(mHasRef, other.mHasRef);
    std::swap(mSpec, other.mSpec);
    std::swap(mValid, other.mValid);
    std::swap(mGivenName, other.mGivenName);
}

OSErr SFile::ExchangeFiles(SFile& other) {
    ResolveFSRef();
    other.ResolveFSRef();
    if (!mValid || !other.mValid)
        return mError = paramErr;
    // Each object then designates its own former contents, at the other's former place.
    mError = toolbox::SafeSave::Exchange(mSpec.Path(), other.mSpec.Path());
    if (mError == noErr)
        SwapDesignation(other);
    return mError;
}

OSErr SFile::SetCode(OSType FInfo::*field, OSType code) const {
    FInfo info;
    // GetFInfo refuses folders with notAFileErr, so the codes can be set on files only.
    if (GetFInfo(info) != noErr)
        return mError;
    // An unchanged code is not written again. The member pointer lets SetCreator and SetType share
    // these steps.
    if (info.*field == code)
        return noErr;
    info.*field = code;
    return mError = FileManager::SetFInfo(mSpec.Path(), info);
}

OSErr SFile::SetCreator(OSType creator) const { return SetCode(&FInfo::fdCreator, creator); }

OSErr SFile::SetType(OSType type) const { return SetCode(&FInfo::fdType, type); }

SInt64 SFile::GetLength() const {
    SInt64 length = 0;
    // The length is the return value, so a failure is thrown rather than returned, and callers
    // must be ready for that.
    if (!mValid || FileManager::GetLength(mSpec.Path(), length) != noErr)
        Throw_(err_AssertFailed);
    return length;
}

bool SFile::Launch() const {
    if (!Exists())
        return false;
    // The user's application for it, chosen by the desktop; the path is one argument.
    return toolbox::Process::Start({"xdg-open", mSpec.Path()});
}

bool SFile::xLaunch(OSType) const {
    if (!Exists())
        return false;
    // Differs from Launch in that an exception on the way becomes a plain false. The type code
    // passed in is not used.
    try {
        return toolbox::Process::Start({"xdg-open", mSpec.Path()});
    } catch (...) {
        return false;
    }
}

OSErr SFile::GetAccessRights(long&, long&, long&) const {
    // Folder access rights belong to shared volumes; no volume here keeps them.
    return mError = paramErr;
}

OSErr SFile::SetAccessRights(long, long, long) const { return mError = paramErr; }

OSErr SFile::HideExtension(bool) const {
    // No desktop here hides name extensions: as on systems without the setting.
    return mError;
}

OSErr SFile::Open(SInt8 permission) {
    if (!mValid)
        return mError = paramErr;
    if (mOpen)
        return mError = opWrErr;
    // The descriptor goes into a local first, so a failed open changes neither mFileHandle nor
    // mOpen.
    int fd = -1;
    mError = FileManager::OpenFork(mSpec.Path(), permission, fd);
    if (mError == noErr) {
        mFileHandle = fd;
        mOpen = true;
    }
    return mError;
}

OSErr SFile::Write(long count, const char* bytes) {
    if (!mOpen)
        return mError = notOpenErr;
    // A negative count is taken as 0; converted to an unsigned size it would become enormous.
    return mError = FileManager::WriteFork(mFileHandle, bytes, std::size_t(std::max(count, 0L)));
}

OSErr SFile::Write(const std::string& text) { return Write(long(text.size()), text.data()); }

std::string SFile::Read() const {
    if (!mValid)
        Throw_(paramErr);
    std::string text;
    // Reads the whole file by its path, so the object need not be open. Failures are thrown, with
    // notAFileErr and ioErr both turned into err_AssertFailed.
    const OSErr err = FileManager::ReadWholeFile(mSpec.Path(), text, SInt64(text.max_size()));
    if (err == notAFileErr || err == ioErr)
        Throw_(err_AssertFailed);
    if (err != noErr)
        Throw_(err);
    return text;
}

OSErr SFile::ReadBuffer(long& count, char* bytes) {
    if (!mOpen)
        return mError = notOpenErr;
    return mError = FileManager::ReadFork(mFileHandle, bytes, count);
}

OSErr SFile::CopyTo(const SFile& folder) {
    if (!mValid || !folder.IsValid())
        return mError = paramErr;
    const std::string from = mSpec.Path();
    const std::string to = Join(folder.GetSpecifier().Path(), mSpec.name);
    // Copying an item onto itself must not delete it first.
    if (to == from)
        return mError = dupFNErr;
    // An item of the same name in the target folder is replaced: the first attempt reports it as
    // dupFNErr, then it is deleted and the copy is made again.
    mError = FileManager::Copy(from, to);
    if (mError == dupFNErr) {
        FileManager::Delete(to);
        mError = FileManager::Copy(from, to);
    }
    return mError;
}

OSErr SFile::CopyFiles(const SFile& folder, int depth) {
    // A folder is copied through its list of contents, to which the depth applies; for a single
    // file the depth is ignored.
    if (!IsDirectory())
        return CopyTo(folder);
    return mError = DirectoryList(*this).CopyFiles(folder, depth);
}

OSErr SFile::Close() {
    if (!mOpen)
        return mError = notOpenErr;
    // Cleared before the fork is closed, so even a failed close is not repeated by the destructor
    // on a descriptor that may be in use elsewhere by then.
    mOpen = false;
    mError = FileManager::CloseFork(mFileHandle);
    mFileHandle = -1;
    return mError;
}

OSErr SFile::Truncate() {
    if (!mOpen)
        return mError = notOpenErr;
    return mError = FileManager::TruncateFork(mFileHandle);
}

OSErr SFile::GetFInfo(FInfo& info) const {
    if (!mValid)
        return mError = paramErr;
    // Folders have a different information record, which GetDInfo reads.
    if (FileManager::IsFolder(mSpec.Path()))
        return mError = notAFileErr;
    return mError = FileManager::GetFInfo(mSpec.Path(), info);
}

OSErr SFile::GetDInfo(DInfo& info) const {
    if (!mValid)
        return mError = paramErr;
    return mError = FileManager::GetDInfo(mSpec.Path(), info);
}

OSErr SFile::ResolveFSRef() const {
    // Once made, the reference is reused without another look at the disk. The error is returned
    // and not stored, so callers decide whether it belongs in mError.
    if (mHasRef)
        return noErr;
    if (!mValid)
        return notOpenErr;
    const OSErr err = FileManager::MakeRef(mSpec.Path(), mRef);
    if (err != noErr)
        return err;
    mHasRef = true;
    return noErr;
}

bool SFile::IsAppplicationPath(const std::string& path) {
    return path.find("Quillfern.app:Contents:MacOS:") != std::string::npos;
}

// Well-known files.

namespace {

// The folder of the edition inside a domain's Application Support folder, made when missing;
// empty when it cannot be had.
std::string EditionFolderIn(FolderDomain domain) {
    std::string support;
    const OSErr err = Locations::FindFolder(domain, FolderKind::ApplicationSupport, true, support);
    // dupFNErr only says that the folder was there already, so it is accepted here and below.
    if (err != noErr && err != dupFNErr)
        return {};
    const std::string edition = Join(support, SFile::EditionFolder);
    const OSErr made = FileManager::CreateFolder(edition);
    if (made != noErr && made != dupFNErr)
        return {};
    // A plain file of that name would also have given dupFNErr, so the result is checked to be a
    // folder.
    return FileManager::IsFolder(edition) ? edition : std::string();
}

} // namespace

SFile SFile::ApplicationFile() {
    const std::string path = Locations::ApplicationPath();
    if (path.empty())
        return NotAFile();
    return SFile(FSSpec::FromPath(path));
}

SFile SFile::FromApplication(const std::string& path) {
    SFile file = ApplicationFile();
    // Set starts from the folder that holds the application, so ":doc:a" means "a" in the folder
    // "doc" next to the executable.
    file.Set(path);
    return file;
}

SFile SFile::StandardTextTemplateFile(const std::string& name) {
    return FromApplication(":templates:text:" + name);
}

SFile SFile::StandardTextTemplateFolder() { return FromApplication(":templates:text"); }

SFile SFile::StandardHTMLTemplateFile(const std::string& name) {
    return FromApplication(":templates:html:" + name);
}

SFile SFile::StandardHTMLTemplateFolder() { return FromApplication(":templates:html"); }

SFile SFile::DocFile(const std::string& name) { return FromApplication(":doc:" + name); }

SFile SFile::ResourceFile(const std::string& name) {
    // The ".." climbs out of the application's own folder: for an executable at "/x/MacOS/app",
    // the name "a" leads to "/x/Resources/a".
    return FromApplication(":..:Resources:" + name);
}

SFile SFile::FillFolder() { return ResourceFile("fill"); }

SFile SFile::BadgeFolder() { return ResourceFile("badges"); }

SFile SFile::BundleConfigFile(const std::string& name) {
    return FromApplication(ConfigurationPath + name);
}

SFile SFile::ConfigFile(const std::string& name) {
    // The user's own file hides one for all users, and either hides the file shipped with the
    // application, which is returned whether or not it exists.
    for (const FolderDomain domain : {FolderDomain::User, FolderDomain::Local}) {
        const std::string edition = EditionFolderIn(domain);
        if (edition.empty())
            continue;
        SFile file;
        file.mGivenName = name;
        // The added colon keeps the name relative, since "a:b" would otherwise be read as a path
        // on a volume named "a".
        file.mError = file.Point(edition, ":" + name);
        if (file.IsValid() && file.Exists())
            return file;
    }
    return BundleConfigFile(name);
}

SFile SFile::PreferenceFile(const std::string& name) {
    for (const FolderDomain domain : {FolderDomain::User, FolderDomain::Local}) {
        std::string folder;
        // The search passes false so that looking does not create folders. Only when nothing is
        // found does UserPreferenceFile ask for the user's folder to be made.
        if (Locations::FindFolder(domain, FolderKind::Preferences, false, folder) != noErr)
            continue;
        SFile file;
        file.mGivenName = name;
        file.mError = file.Point(folder, ":" + name);
        if (file.IsValid() && file.Exists())
            return file;
    }
    SFile file = UserPreferenceFile(name);
    file.CreateFile(FourCC("Larc"), FourCC("pref")); // the caller finds out when reading it
    return file;
}

SFile SFile::UserPreferenceFile(const std::string& name) {
    std::string folder;
    if (Locations::FindFolder(FolderDomain::User, FolderKind::Preferences, true, folder) != noErr)
        return NotAFile();
    SFile file;
    file.mGivenName = name;
    file.mError = file.Point(folder, ":" + name);
    return file;
}

SFile SFile::UserItem(const std::string& name, bool createFolder) {
    SFile file = UserSupportFile(name);
    if (createFolder && file.IsValid())
        file.CreateDirectory();
    // Existence decides, not the result of CreateDirectory, so a folder that was there before is
    // accepted and a failed creation gives the null file.
    if (file.IsValid() && file.Exists())
        return file;
    return NotAFile();
}

SFile SFile::UserSupportFile(const std::string& name) {
    const std::string edition = EditionFolderIn(FolderDomain::User);
    if (edition.empty())
        return NotAFile();
    SFile file;
    // The item may be missing: the object is then valid with fnfErr, and UserItem can create a
    // folder there.
    file.mGivenName = name;
    file.mError = file.Point(edition, ":" + name);
    return file;
}

SFile SFile::UserFolder(const std::string& name) { return UserItem(name, false); }

SFile SFile::CreateUserFolder(const std::string& name) { return UserItem(name, true); }

SFile SFile::UserFillFolder() { return UserFolder("fill"); }

SFile SFile::FavoriteFilesFolder() { return UserFolder("favorites"); }

SFile SFile::UserBadgeFolder() { return UserFolder("badges"); }

namespace {

// A document names badges and fills; such a name may only pick an item of its folder.
bool IsPlainItemName(const std::string& name) {
    // The length 3 is given because a plain literal would end at the NUL and leave it out of the
    // search.
    return name != "." && name != ".." &&
           name.find_first_of(std::string("/:\0", 3)) == std::string::npos;
}

std::string RealPath(const std::string& path) {
    // Given a null buffer, realpath allocates the result itself, so it must be released with free
    // once it has been copied.
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return {};
    std::string result = real;
    std::free(real);
    return result;
}

// The item of the native name in the folder, whether it exists or not; the null file when
// the folder cannot be had or the item, links followed, lies outside it.
SFile ItemOfFolder(const SFile& folder, const std::string& nativeName) {
    if (!folder.IsValid())
        return NotAFile();
    const std::string path = Join(folder.UnixPath(), nativeName);
    if (FileManager::Exists(path)) {
        // Both paths are compared with their links followed, and Join with an empty name ends the
        // folder in a slash. Without that slash, "/a/fillings/x" would count as lying inside
        // "/a/fill".
        const std::string real = RealPath(path), within = RealPath(folder.UnixPath());
        if (real.empty() || within.empty() || !real.starts_with(Join(within, "")))
            return NotAFile();
    }
    return SFile(FSSpec::FromPath(path));
}

// The user's image of that name, else the shipped one.
SFile NamedImage(const std::string& name, const std::string& extension, const SFile& userFolder,
                 const SFile& shippedFolder) {
    if (!IsPlainItemName(name))
        return NotAFile();
    const std::string file = name + extension;
    const SFile user = ItemOfFolder(userFolder, file);
    // The shipped item is returned even if it does not exist, so callers still have to test for
    // it.
    return user.Exists() ? user : ItemOfFolder(shippedFolder, file);
}

} // namespace

SFile SFile::Badge(const std::string& name) {
    return NamedImage(name, ".icns", UserBadgeFolder(), BadgeFolder());
}

SFile SFile::PNGBadge(const std::string& name) {
    return NamedImage(name, ".png", UserBadgeFolder(), BadgeFolder());
}

SFile SFile::Fill(const std::string& name) {
    return NamedImage(name, ".jpg", UserFillFolder(), FillFolder());
}

SFile SFile::TempFile(const std::string& name) {
    std::string folder;
    if (Locations::FindFolder(FolderDomain::OnAppropriateDisk, FolderKind::TemporaryItems, true,
                              folder) != noErr)
        return NotAFile();
    SFile file;
    file.mGivenName = name;
    file.mError = file.Point(folder, ":" + name);
    // A leftover file of that name is removed, so the caller normally gets a valid designation
    // with nothing there yet.
    if (file.Exists())
        file.Delete();
    return file;
}

SFile SFile::NoFile() { return FromApplication("noSuchFile"); }

SFile SFile::CreateFile(const FSRef& folder, CFStringRef name) {
    if (name == nullptr || !FileManager::IsFolder(folder.path))
        return NotAFile();
    // At most 255 UTF-16 units, as the catalog holds; then within the native limit of 255
    // bytes, cut between characters.
    CFStringRef cut = CFStringCreateWithSubstring(name, CFRangeMake(0, 255));
    std::string native = toolbox::CFStringToUTF8(cut);
    // The substring comes from a Create function, so it is owned here and is released once its
    // text has been copied.
    CFRelease(cut);
    if (native.size() > kMaxNameLength) {
        std::size_t end = kMaxNameLength;
        // native[end] is the first byte to be cut off. If it is a continuation byte, the cut would
        // split a character, so it moves back to that character's first byte. With a three-byte
        // character at positions 254 to 256, end goes from 255 to 254 and the whole character is
        // dropped.
        while (end > 0 && (UInt8(native[end]) & 0xC0) == 0x80)
            --end;
        native.resize(end);
    }
    // Swaps one ASCII byte for another, so the length settled above still holds.
    for (char& c : native)
        if (c == '/')
            c = ':';
    if (native.empty() || native.find('\0') != std::string::npos)
        return NotAFile();
    const std::string path = Join(folder.path, native);
    // An existing item of that name is replaced. The result of the deletion is not looked at,
    // because CreateFile reports an item that is still there.
    if (FileManager::Exists(path))
        FileManager::Delete(path);
    if (FileManager::CreateFile(path) != noErr)
        return NotAFile();
    FSRef ref;
    if (FileManager::MakeRef(path, ref) != noErr)
        return NotAFile();
    return SFile(ref);
}
