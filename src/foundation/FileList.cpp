/*
 * Keeps files as text entries and turns an entry back into an SFile when one is asked for. Adding
 * by path drops an equal entry, tests the disk, inserts and then trims; adding by folder and name
 * only inserts and trims. A menu gets one item per entry in list order, so items can be matched to
 * entries by position. The folder list fills itself from a disk scan when constructed; its menus,
 * filters and copying then work on the entries of the last scan.
 */
#include "foundation/FileList.h"

#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"
#include "foundation/XMLWriter.h"
#include "platform/SMenu.h"
#include "toolbox/sys/FileManager.h"

#include <algorithm>
#include <sstream>

namespace {

// Cuts the text at the last occurrence of tail, when it has one.
void CutAtLast(std::string& text, const std::string& tail) {
    // The last occurrence need not be at the end, and what follows it goes too: "Plan.qfn copy"
    // becomes "Plan".
    const auto at = text.rfind(tail);
    if (at != std::string::npos)
        text.erase(at);
}

} // namespace

std::string FileList::EntryFor(const SFile& file) {
    const std::string colon = file.FullPath();
    const std::string native = file.IsValid() ? file.GetSpecifier().Path() : std::string();
    const SFile back(colon);
    // The colon path is tried by a round trip: it is kept only if the SFile made from it has the
    // same native path. An invalid file has no native path to compare and gets its colon path.
    if (native.empty() || (back.IsValid() && back.GetSpecifier().Path() == native))
        return colon;
    return native;
}

SFile FileList::FileFor(const std::string& entry) {
    if (IsNativeEntry(entry))
        return SFile(FSSpec::FromPath(entry));
    return SFile(entry);
}

void FileList::Add(const std::string& path, bool append) {
    if (path.empty())
        return;
    auto same = std::find(mEntries.begin(), mEntries.end(), path);
    // The old entry goes before the disk is asked, so adding the path of a deleted file just
    // removes it from the list.
    if (same != mEntries.end())
        mEntries.erase(same);
    const SFile file = FileFor(path);
    if (!file.Exists() || file.IsDirectory())
        return;
    if (append)
        mEntries.push_back(path);
    else
        mEntries.insert(mEntries.begin(), path);
    Trim(append);
}

void FileList::Add(const SFile& folder, const std::string& name, bool append) {
    // A folder's full path ends in ":"; "::" would climb to its parent.
    std::string inside = folder.FullPath();
    if (inside.empty() || inside.back() != ':')
        inside += ':';
    const std::string path = SFile(inside + name).FullPath();
    // No search for an equal entry and no disk test here, which suits a scan that has just listed
    // the names.
    if (append)
        mEntries.push_back(path);
    else
        mEntries.insert(mEntries.begin(), path);
    Trim(append);
}

void FileList::Add(const SFile& file, bool append) { Add(EntryFor(file), append); }

void FileList::Add(const FileList& other) {
    // Each file taken goes to the front in turn, so A then B in the other list end up as B, A
    // here.
    for (int i = 0; i < other.GetCount(); ++i)
        if (!Has(other.Get(i)))
            Add(other.GetFile(i), false);
}

void FileList::Insert(const std::string& path) { Add(path, false); }

void FileList::Insert(const SFile& folder, const std::string& name) { Add(folder, name, false); }

void FileList::Insert(const SFile& file) { Add(file, false); }

// Drops entries from the end opposite the insertion, so the newest entry survives: with capacity
// 12 and a 13th entry put at the front, the last one goes.
void FileList::Trim(bool append) {
    while (mCapacity > 0 && GetCount() > mCapacity) {
        if (append)
            mEntries.erase(mEntries.begin());
        else
            mEntries.pop_back();
    }
}

std::string FileList::Get(int index) const {
    return InRange(index) ? mEntries[std::size_t(index)] : std::string();
}

std::string FileList::ShortName(int index) const { return GetFile(index).Name(); }

std::string FileList::FileName(int index) const {
    const std::string entry = Get(index);
    const auto colon = entry.rfind(IsNativeEntry(entry) ? '/' : ':');
    // An entry that ends in its separator gives an empty name; one without a separator is returned
    // whole.
    return colon == std::string::npos ? entry : entry.substr(colon + 1);
}

bool FileList::GetSpec(int index, FSSpec& spec) const {
    try {
        spec = GetFile(index).GetSpecifier();
        return true;
    } catch (...) {
        return false;
    }
}

SFile FileList::GetFile(int index) const { return FileFor(Get(index)); }

std::string FileList::MenuName(int index) const {
    std::string name = GetFile(index).UnicodeName();
    std::replace(name.begin(), name.end(), '/', ' ');
    CutAtLast(name, ".qfn");
    CutAtLast(name, ".wisp");
    return name;
}

void FileList::BuildMenu(SMenu* menu, const std::string&) {
    if (menu == nullptr)
        return;
    for (int i = 0; i < GetCount(); ++i)
        menu->AddUTF(MenuName(i), -1);
}

void FileList::Update(short menuID) {
    if (auto menu = SMenu::FromMenuBar(menuID)) {
        // Clearing first makes item 1 stand for entry 0 again, and it also removes anything
        // AddToMenu had put in the menu.
        menu->Clear();
        BuildMenu(menu.get(), std::string());
    }
}

void FileList::AddToMenu(short menuID, const FileList& other) {
    if (other.empty())
        return;
    auto menu = SMenu::FromMenuBar(menuID);
    if (menu == nullptr)
        return;
    menu->AddSeparator();
    // With 3 entries here and 2 in the other list, index 3 becomes the empty separator entry and 4
    // and 5 the added files. Nothing is trimmed, so the list may exceed its capacity until the
    // next Add. The other list must not be this one, or the loop would keep extending the list it
    // counts.
    mEntries.emplace_back();
    for (int i = 0; i < other.GetCount(); ++i) {
        menu->AddUTF(other.MenuName(i), -1);
        mEntries.push_back(EntryFor(other.GetFile(i)));
    }
}

void FileList::Reverse() { std::reverse(mEntries.begin(), mEntries.end()); }

std::string FileList::ToXML() const {
    XMLWriter writer;
    std::ostringstream out;
    writer.Open(out, "files");
    writer.EndTag(out, false);
    for (const std::string& entry : mEntries) {
        writer.Open(out, "file");
        writer.EndTag(out, true);
        // A native entry is UTF-8 already.
        out << XMLWriter::ToXML(IsNativeEntry(entry) ? entry : XMLWriter::ToUnicode(entry));
        writer.Close(out, "file");
    }
    writer.Close(out, "files");
    return out.str();
}

void FileList::FromXML(const std::string& text) {
    XMLReader reader;
    reader.Parse(text);
    const XMLItem* root = reader.GetRoot();
    // Without a root the list is emptied; with one, the entries already present stay and the new
    // ones follow. An empty element, such as a separator entry writes, is ignored by Add.
    if (root == nullptr) {
        mEntries.clear();
        return;
    }
    for (const auto& child : root->Children())
        Add(IsNativeEntry(child->UnicodeText()) ? child->UnicodeText() : child->Text(), true);
}

bool FileList::Has(const std::string& name) const {
    for (int i = 0; i < GetCount(); ++i)
        if (FileName(i) == name)
            return true;
    return false;
}

// The kept entries are gathered apart because the tests look entries up by index; erasing during
// the loop would shift the later ones.
template <typename Keep> void FileList::KeepOnly(Keep keep) {
    std::vector<std::string> kept;
    for (int i = 0; i < GetCount(); ++i)
        if (keep(i))
            kept.push_back(mEntries[std::size_t(i)]);
    mEntries = std::move(kept);
}

DirectoryList::DirectoryList(const SFile& item) : mFolder(item) {
    // Zero turns trimming off, so a folder of any size is listed whole.
    mCapacity = 0;
    if (item.Exists() && !item.IsDirectory())
        mFolder = item.Parent();
    mFolderPath = mFolder.FullPath();
    // Called from a constructor, this runs this class's own Scan, even when a derived class
    // overrides it.
    Scan();
}

void DirectoryList::Scan() {
    // Cleared before the checks, so a missing folder or a failed listing leaves an empty list, not
    // the previous one.
    mEntries.clear();
    if (!mFolder.Exists())
        return;
    const std::string native = mFolder.GetSpecifier().Path();
    std::vector<std::string> names;
    if (toolbox::FileManager::ListFolder(native, names) != noErr)
        return;
    // In name order, as a folder lists, whatever order the volume keeps them in.
    std::sort(names.begin(), names.end());
    for (const std::string& nativeName : names) {
        const std::string name = SFile(FSSpec{native, nativeName}).Name();
        if (name.empty() || (mSkipHiddenNames && name[0] == '.'))
            continue;
        Add(mFolder, name, true);
    }
}

std::vector<std::string> DirectoryList::NativeNames(const SFile& folder) {
    std::vector<std::string> names;
    if (!folder.Exists() || !folder.IsDirectory() ||
        toolbox::FileManager::ListFolder(folder.GetSpecifier().Path(), names) != noErr)
        return {};
    // Hidden names are left out here whatever a list's own setting is, since this is static and
    // reads none.
    std::erase_if(names, [](const std::string& n) { return n.empty() || n[0] == '.'; });
    std::sort(names.begin(), names.end());
    return names;
}

bool DirectoryList::GetSpec(int index, FSSpec& spec) const {
    if (!InRange(index))
        return false;
    // Only the index is checked; unlike the base version, an exception from making the specifier
    // reaches the caller.
    spec = GetSpec(index);
    return true;
}

FSSpec DirectoryList::GetSpec(int index) const { return SFile(Get(index)).GetSpecifier(); }

SFile DirectoryList::GetFile(int index) const { return SFile(GetSpec(index)); }

void DirectoryList::BuildMenu(SMenu* menu, const std::string& current) {
    if (menu == nullptr)
        return;
    int item = menu->GetCount();
    for (int i = 0; i < GetCount(); ++i) {
        const std::string name = FileName(i);
        // Asked before the item is added, or the new item would itself count as already shown.
        const bool shown = menu->Has(name);
        menu->Add(name, -1);
        // Follows the 1-based position of the item just added: in a menu of 4 items the first one
        // added is 5.
        ++item;
        if (shown)
            menu->Disable(item);
        else if (!current.empty() && current == name)
            menu->SetCurrentItem(item);
    }
}

// Works from the entries, so filters applied earlier also limit what is copied at this level.
// Items copied before a failure stay in the destination.
OSErr DirectoryList::CopyFiles(const SFile& destination, int depth) {
    for (int i = 0; i < GetCount(); ++i) {
        SFile item = GetFile(i);
        // A link is copied as a link: followed, one that leads back up would copy forever.
        const std::string from = item.GetSpecifier().Path();
        if (toolbox::FileManager::IsSymbolicLink(from)) {
            const std::string to =
                destination.GetSpecifier().Path() + "/" + item.GetSpecifier().name;
            if (const OSErr err = toolbox::FileManager::CopySymbolicLink(from, to))
                return err;
            continue;
        }
        if (!item.IsDirectory()) {
            if (const OSErr err = item.CopyTo(destination))
                return err;
            continue;
        }
        // Each sub-folder starts from a fresh copy of destination, so siblings are made side by
        // side and not inside one another.
        SFile folder = destination;
        folder.SetRelative(item.Name());
        if (const OSErr err = folder.CreateDirectory())
            return err;
        // At depth 0 the sub-folders are made but left empty; at depth 1 their own items are
        // copied too, and folders inside them are left empty.
        if (depth > 0)
            if (const OSErr err = item.CopyFiles(folder, depth - 1))
                return err;
    }
    return noErr;
}

void DirectoryList::OnlyWith(const std::string& text) {
    // The whole path is searched, not just the name, so a text found in the folder's own path
    // keeps every entry.
    KeepOnly([&](int i) { return Get(i).find(text) != std::string::npos; });
}

void DirectoryList::ExcludeMyDocuments() {
    KeepOnly([&](int i) { return !GetFile(i).IsMyDocument(); });
}

void DirectoryList::ExcludeFolders() {
    KeepOnly([&](int i) { return !GetFile(i).IsDirectory(); });
}
