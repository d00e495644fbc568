#pragma once
// The system's one handle on a file or folder: names it, answers questions about it, turns it
// into colon and POSIX paths, creates, reads, writes, renames, copies, deletes and exchanges
// it, and finds the well-known files. File operations answer result codes and keep the last.
//
// Colon paths are the system's own form, in Mac Roman: a full path begins with a volume name
// (the root volume's name stands for "/"), a relative one with ":". A ":" in a native name
// shows as "/" in colon form. The native path is kept as it is, so an item whose name Mac
// Roman cannot hold is still opened, written and exchanged as itself; only its texts (Name,
// FullPath) lose what Mac Roman lacks.

#include "toolbox/sys/CFString.h"
#include "toolbox/sys/Files.h"

#include <string>

class LFile;
struct AliasRecord;

class SFile {
public:
    // The shipped configuration folder, relative to the application's folder.
    static const std::string ConfigurationPath;
    // The folder of the edition inside each Application Support folder.
    static const std::string EditionFolder;

    SFile() = default;
    SFile(const SFile& other);
    explicit SFile(const FSSpec& spec);
    explicit SFile(FSRef ref);
    SFile(int volume, long folder, const std::string& name);
    explicit SFile(const LFile& file);
    // A full colon path, or one relative to the user's home folder; a path stored under
    // another account's "Users:" folder is looked for in this user's home folder.
    explicit SFile(const std::string& path);
    virtual ~SFile();

    virtual SFile& operator=(const SFile& other);
    virtual bool operator==(const SFile& other) const;
    virtual bool operator!=(const SFile& other) const { return !(*this == other); }

    virtual const FSSpec& GetSpecifier() const { return mSpec; }
    virtual FSRef GetFSRef() const;
    virtual OSErr Set(AliasRecord** alias);
    virtual OSErr Set(AliasRecord** alias, const FSSpec& from);
    virtual OSErr Set(int volume, long folder, const std::string& name);
    virtual OSErr Set(const FSSpec& spec);
    virtual OSErr SetFSRef(FSRef ref);
    // A name or a colon path in the same folder.
    virtual OSErr Set(const std::string& name);
    // A colon path inside the folder this object designates.
    virtual OSErr SetRelative(const std::string& path);
    virtual SFile Parent() const;
    // A colon path whose names are UTF-8 rather than Mac Roman, full or relative to the
    // native folder: names no Mac Roman holds are reached as they are typed.
    static SFile FromUnicodePath(const std::string& folder, const std::string& path);

    virtual bool IsValid() const { return mValid; }
    virtual bool IsDirectory() const;
    virtual bool Exists() const;
    virtual bool IsMyDocument() const;
    virtual bool IsLocked() const;
    virtual bool IsReadOnly() const { return IsLocked(); }
    virtual bool IsStationeryFile() const;
    virtual bool IsTextFile() const;
    virtual bool IsOPMLFile() const;
    virtual bool IsFreemindFile() const;
    virtual bool IsColorsFile() const;
    virtual bool IsWebBrindlewFile() const;
    virtual OSType GetCreator() const;
    virtual OSType GetType() const;
    virtual SFile ResolveAliasFile() const;
    // Seconds since 1 January 1904, local time; 0 when unknown.
    virtual UInt32 LastModified() const;

    virtual bool ChooseFolder(const std::string& message, const std::string& label);
    virtual bool ChooseTextFile();
    virtual bool ChooseTextFile(const std::string& message);
    virtual bool Choose();

    virtual std::string Name() const;
    virtual std::string UnicodeName() const;
    virtual std::string Extension() const;
    virtual OSErr Rename(const std::string& name);
    virtual std::string FullPath() const;
    virtual std::string UnixPath() const;

    virtual OSErr CreateDirectory(long& folderID) const;
    virtual OSErr CreateDirectory() const;
    virtual OSErr CreateFile(OSType creator, OSType type) const;
    virtual OSErr CreateResourceFile(OSType creator, OSType type) const;
    virtual OSErr Delete() const;
    // The safe save's exchange (toolbox::SafeSave::Exchange), other being the target: each
    // object then designates its own former contents, at the other's former place.
    virtual OSErr ExchangeFiles(SFile& other);
    virtual OSErr SetCreator(OSType creator) const;
    virtual OSErr SetType(OSType type) const;
    virtual OSErr Error() const { return mError; }
    virtual SInt64 GetLength() const;
    virtual bool Launch() const;
    virtual bool xLaunch(OSType creator) const;
    virtual OSErr GetAccessRights(long& owner, long& group, long& rights) const;
    virtual OSErr SetAccessRights(long owner, long group, long rights) const;
    virtual OSErr HideExtension(bool hide) const;

    virtual OSErr Open(SInt8 permission);
    virtual OSErr Write(long count, const char* bytes);
    virtual OSErr Write(const std::string& text);
    virtual std::string Read() const;
    // Reads up to `count` bytes at the current position; `count` comes back as the number
    // read, with eofErr when the file ended first.
    virtual OSErr ReadBuffer(long& count, char* bytes);
    virtual OSErr CopyTo(const SFile& folder);
    // A folder's items into folder, its sub-folders to depth more levels; otherwise CopyTo.
    virtual OSErr CopyFiles(const SFile& folder, int depth);
    virtual OSErr Close();
    virtual int get_fref() const { return mFileHandle; }
    virtual OSErr Truncate();
    virtual OSErr GetFInfo(FInfo& info) const;
    virtual OSErr GetDInfo(DInfo& info) const;
    virtual OSErr ResolveFSRef() const;

    static bool IsAppplicationPath(const std::string& path);

    // Well-known files. None of these throws: a location that cannot be found or made
    // answers the null file.
    static SFile ApplicationFile();
    static SFile FromApplication(const std::string& path);
    static SFile StandardTextTemplateFile(const std::string& name);
    static SFile StandardTextTemplateFolder();
    static SFile StandardHTMLTemplateFile(const std::string& name);
    static SFile StandardHTMLTemplateFolder();
    static SFile DocFile(const std::string& name);
    static SFile ResourceFile(const std::string& name);
    static SFile FillFolder();
    static SFile BadgeFolder();
    static SFile BundleConfigFile(const std::string& name);
    // The user's copy, then the machine's, then the shipped one.
    static SFile ConfigFile(const std::string& name);
    // The user's copy, else the machine's, else a new empty one in the user's folder.
    static SFile PreferenceFile(const std::string& name);
    // Where the user's copy is, whether it exists or not: every preferences save goes
    // there, never into the machine's file.
    static SFile UserPreferenceFile(const std::string& name);
    // The item of that name in the user's edition folder, whether it exists or not.
    static SFile UserSupportFile(const std::string& name);
    static SFile UserFolder(const std::string& name);
    static SFile CreateUserFolder(const std::string& name);
    static SFile UserFillFolder();
    static SFile FavoriteFilesFolder();
    static SFile UserBadgeFolder();
    static SFile Badge(const std::string& name);
    static SFile PNGBadge(const std::string& name);
    static SFile Fill(const std::string& name);
    // A file of that name among the temporary items, deleted first when it exists.
    static SFile TempFile(const std::string& name);
    static SFile NoFile();
    // A new empty file with a Unicode name (replacing an item of that name) in a folder.
    static SFile CreateFile(const FSRef& folder, CFStringRef name);

protected:
    std::string NativePath() const { return mValid ? mSpec.Path() : std::string(); }
    // Points the object at an item inside a native folder; answers the result.
    OSErr Point(const std::string& folder, const std::string& colonPath, bool unicode = false);
    OSErr RenameNative(const std::string& nativeName);
    void SwapDesignation(SFile& other);
    OSErr SetCode(OSType FInfo::*field, OSType code) const;
    static SFile UserItem(const std::string& name, bool createFolder);

private:
    mutable FSRef mRef;
    mutable bool mHasRef = false;
    FSSpec mSpec;
    bool mValid = false;
    mutable OSErr mError = noErr;
    std::string mGivenName;
    int mFileHandle = -1;
    bool mOpen = false;
};

// The null file: nothing is there, and nothing is done to it.
class NotAFile : public SFile {
public:
    NotAFile() = default;

    SFile& operator=(const SFile&) override { return *this; }
    bool Exists() const override { return false; }
    bool IsValid() const override { return false; }
    bool IsDirectory() const override { return false; }
    SInt64 GetLength() const override { return 0; }
    OSErr Delete() const override { return notOpenErr; }
    std::string Name() const override { return "not a file"; }
    std::string FullPath() const override { return Name(); }
    SFile Parent() const override { return *this; }
};
