#pragma once
// Ordered lists of files by full colon path (Mac Roman), or by native path (beginning with
// "/", UTF-8) for a file whose name the colon path cannot hold. FileList has a capacity and the
// rules of a recent-files list, a menu form and an XML form for the preferences;
// DirectoryList holds the items of one folder, scanned from disk, with filters, and copies
// them.

#include "foundation/SFile.h"

#include <string>
#include <vector>

class SMenu;

class FileList {
public:
    static constexpr int kDefaultCapacity = 12;

    FileList() = default;
    virtual ~FileList() = default;

    // The entry that names the file: its colon path when that leads back to the file, else
    // its native path.
    static std::string EntryFor(const SFile& file);
    // The file an entry names, in either form.
    static SFile FileFor(const std::string& entry);
    static bool IsNativeEntry(const std::string& entry) { return !entry.empty() && entry[0] == '/'; }

    // The recent-files rule: an equal entry goes first; a file that exists (not a folder)
    // is then put at the front, or the end when append, and the list trimmed to capacity.
    virtual void Add(const std::string& path, bool append);
    // The item of that name in the folder, unchecked.
    virtual void Add(const SFile& folder, const std::string& name, bool append);
    virtual void Add(const SFile& file, bool append);
    // At the front, the other list's files this one has no entry for.
    virtual void Add(const FileList& other);
    virtual void Insert(const std::string& path);
    virtual void Insert(const SFile& folder, const std::string& name);
    virtual void Insert(const SFile& file);

    virtual int GetCount() const { return int(mEntries.size()); }
    // Empty outside the list.
    virtual std::string Get(int index) const;
    virtual bool empty() const { return mEntries.empty(); }
    virtual std::string ShortName(int index) const;
    // The text after the entry's last ":" (the last "/" of a native entry).
    virtual std::string FileName(int index) const;
    // False when the entry's file cannot be made.
    virtual bool GetSpec(int index, FSSpec& spec) const;
    virtual SFile GetFile(int index) const;

    // Appends the entries' names, without their document extensions, as items.
    virtual void BuildMenu(SMenu* menu, const std::string& current);
    // Rebuilds the menu bar's menu of that id from the list.
    virtual void Update(short menuID);
    // Appends a separator and the other list's items to the menu, and matching entries (an
    // empty one for the separator) to this list, so item and entry stay in step.
    virtual void AddToMenu(short menuID, const FileList& other);

    // 0 or less: no limit. Setting it trims nothing at once.
    virtual void SetCapacity(int capacity) { mCapacity = capacity; }
    virtual int GetCapacity() const { return mCapacity; }
    virtual void Reverse();

    // <files > with one <file > element per entry, in UTF-8.
    virtual std::string ToXML() const;
    // Appends the texts of the root's children, each by the recent-files rule.
    virtual void FromXML(const std::string& text);
    // Whether an entry's file name is exactly name.
    virtual bool Has(const std::string& name) const;

protected:
    // The entry's name as a menu item, in UTF-8: "/" as a space, document extensions cut off.
    std::string MenuName(int index) const;
    void Trim(bool append);
    bool InRange(int index) const { return index >= 0 && index < GetCount(); }
    template <typename Keep> void KeepOnly(Keep keep);

    std::vector<std::string> mEntries;
    int mCapacity = kDefaultCapacity;
};

class DirectoryList : public FileList {
public:
    // The folder, or the folder that holds item when item is a file; scanned at once.
    explicit DirectoryList(const SFile& item);

    using FileList::GetSpec;

    bool GetSpec(int index, FSSpec& spec) const override;
    SFile GetFile(int index) const override;
    // A name the menu already shows is added again, disabled; current becomes the
    // current item.
    void BuildMenu(SMenu* menu, const std::string& current) override;

    // Lists the folder's items again, one level.
    virtual void Scan();
    // The names of the folder's items as the file system holds them (UTF-8), in listing
    // order, those beginning with "." left out; none for a missing folder. Unlike the
    // entries, they keep every character.
    static std::vector<std::string> NativeNames(const SFile& folder);
    virtual FSSpec GetSpec(int index) const;
    // Copies files into destination and makes its sub-folders there, filled to depth more
    // levels; the first failure stops the copy and is answered.
    virtual OSErr CopyFiles(const SFile& destination, int depth);
    // Keeps the entries that contain text anywhere.
    virtual void OnlyWith(const std::string& text);
    virtual void ExcludeMyDocuments();
    virtual void ExcludeFolders();
    virtual bool SkipHiddenNames() const { return mSkipHiddenNames; }
    // Names beginning with "." are listed only when this is off (from the next Scan on).
    virtual void SetSkipHiddenNames(unsigned char on) { mSkipHiddenNames = on != 0; }

    const SFile& GetFolder() const { return mFolder; }

private:
    std::string mFolderPath;
    bool mSkipHiddenNames = true;
    SFile mFolder;
};
