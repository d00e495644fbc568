/*
 * Turns the files of two folders into menu items and a chosen item into an action on notes. Build
 * has to run before Do can meet any fill names, and Do reads the chosen name back from the menu's
 * own text, so no second table of names has to match the item numbers. Both setting and removing a
 * fill end in SetFill.
 */
#include "windows/secondary/FillMenu.h"

#include "actions/BundleAttributeAction.h"
#include "foundation/FileList.h"
#include "foundation/SFile.h"
#include "map/pane/BadgeMenu.h"
#include "model/Node.h"
#include "platform/SMenu.h"

#include <set>

namespace {

constexpr int kAsSubmenu = -1;

// A fill's name: its file name up to the first ".".
std::string FillName(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

// The fill names of the folder's files that name a fill image and are not listed yet, in
// listing order; each is marked as listed.
std::vector<std::string> NewFills(const SFile& folder, std::set<std::string>& listed) {
    std::vector<std::string> names;
    for (const std::string& file : DirectoryList::NativeNames(folder)) {
        // The files "oak.png" and "oak.large.png" both give "oak", so the second is skipped;
        // ".oak" gives an empty name and is skipped too.
        const std::string name = FillName(file);
        // "-" would read as a separator.
        if (name.empty() || name == "-" || listed.contains(name) || !SFile::Fill(name).Exists())
            continue;
        listed.insert(name);
        names.push_back(name);
    }
    return names;
}

} // namespace

std::unique_ptr<SMenu> FillMenu::sFillMenu;

void FillMenu::Build() {
    if (!mMenu || mBuilt)
        return;
    // The flag belongs to this object, not to the menu: a second FillMenu around the same menu
    // would add the items again.
    mBuilt = true;
    BadgeMenu::StartChooser(mMenu);
    std::set<std::string> listed;
    // The user's folder goes first and the same set is passed to both calls, so an application
    // fill with a name already listed is left out.
    const std::vector<std::string> user = NewFills(SFile::UserFillFolder(), listed);
    for (const std::string& name : user)
        mMenu->AddUTF(name, 0);
    if (!user.empty())
        mMenu->AddSeparator();
    for (const std::string& name : NewFills(SFile::FillFolder(), listed))
        mMenu->AddUTF(name, 0);
}

void FillMenu::Do(int item) {
    // Items count from 1, so 0 stands for no choice.
    if (!mMenu || item <= 0 || item > mMenu->GetCount())
        return;
    if (item == kNoneItem) {
        SetFill(mNotes, "");
        return;
    }
    if (item == kNormalItem) {
        RemoveFill(mNotes);
        return;
    }
    const std::string name = mMenu->GetUTF8String(item);
    // The separator after the user's fills has no fixed number (after three leading items and two
    // user fills it is item 6), so it is known by its text.
    if (item != kSeparatorItem && !name.empty() && name != "-")
        SetFill(mNotes, name);
}

int FillMenu::GetCount() const { return mMenu ? mMenu->GetCount() : 0; }

void FillMenu::SetFill(const NodeVector& notes, const std::string& name) {
    if (notes.empty() || !notes[0])
        return;
    // The first note posts the action for the whole list, so that one must not be null.
    notes[0]->PostAction(new BundleAttributeAction(notes, "Fill", name));
}

void FillMenu::RemoveFill(const NodeVector& notes) { SetFill(notes, "inherited"); }

SMenu* FillMenu::GetFillMenu() {
    if (!sFillMenu)
        FillMenu(SMenu::MadeOnce(sFillMenu, kMenuID)).Build();
    return sFillMenu.get();
}

void FillMenu::Install() { GetFillMenu()->Install(kAsSubmenu); }

void FillMenu::Remove() { GetFillMenu()->Remove(); }
