/*
 * Fills a menu with badge names and turns a chosen item into one action on the target notes. Build
 * fills it, the user's badges before the application's; For sets the notes that a later Do acts
 * on. Do reads the badge back from the item's text, so what AddBadge writes there is also the
 * value the notes receive.
 */
#include "map/pane/BadgeMenu.h"

#include "actions/BundleAttributeAction.h"
#include "foundation/FileList.h"
#include "foundation/SFile.h"
#include "map/pane/ViewMenu.h"
#include "model/Node.h"
#include "platform/PNGImage.h"
#include "platform/SMenu.h"
#include "toolbox/gfx/CGContext.h"

#include <set>

namespace {

constexpr int kAsSubmenu = -1;

// Cuts at the first dot, so "star.large.png" gives "star". A file name that starts with a dot
// gives an empty name, which AddBadge skips.
std::string BadgeName(const std::string& fileName) {
    return fileName.substr(0, fileName.find('.'));
}

} // namespace

BadgeMenu::~BadgeMenu() {
    if (mOwnsMenu)
        delete mMenu;
    for (CGImage* icon : mIcons)
        CGImageRelease(icon);
}

void BadgeMenu::Build() {
    // Without a menu nothing is marked as built.
    if (mBuilt || !mMenu)
        return;
    mBuilt = true;
    StartChooser(mMenu);
    const std::vector<std::string> user = DirectoryList::NativeNames(SFile::UserBadgeFolder());
    for (const std::string& file : user)
        AddBadge(file);
    if (!user.empty())
        mMenu->AddSeparator();
    // A user's badge stands in for the application's of the same file name.
    const std::set<std::string> shadowing(user.begin(), user.end());
    for (const std::string& file : DirectoryList::NativeNames(SFile::BadgeFolder()))
        if (!shadowing.contains(file))
            AddBadge(file);
}

void BadgeMenu::StartChooser(SMenu* menu) {
    menu->Clear();
    menu->AddUTF("none", 0);
    menu->AddUTF("normal", 0);
    menu->AddSeparator();
}

void BadgeMenu::AddBadge(const std::string& fileName) {
    const std::string name = BadgeName(fileName);
    if (name.empty())
        return;
    mMenu->AddUTF(name, 0);
    PNGBadge badge(name);
    // The item is already in the menu here, so a badge whose image does not load can still be
    // chosen by name.
    if (!badge.IsValid())
        return;
    if (CGImage* thumbnail = badge.CreateThumbnail()) {
        mIcons.push_back(thumbnail);
        // The item just added is the last one, and items count from 1, so the count is its index.
        mMenu->SetIcon(mMenu->GetCount(), thumbnail);
    }
}

void BadgeMenu::Do(int item) {
    if (item <= 0 || item == kSeparatorItem || !mMenu || item > mMenu->GetCount())
        return;
    if (item == kNoneItem)
        SetBadge(mNotes, "");
    else if (item == kNormalItem)
        RemoveBadge(mNotes);
    else
        SetBadge(mNotes, mMenu->GetUTF8String(item));
}

int BadgeMenu::GetCount() const { return mMenu ? mMenu->GetCount() : 0; }

NodeVector& BadgeMenu::For(const NodeVector& notes) {
    mNotes = notes;
    return mNotes;
}

void BadgeMenu::SetBadge(const NodeVector& notes, const std::string& badge) {
    if (notes.size() == 0 || !notes[0])
        return;
    // The first note only serves to post the action; the action itself carries the whole vector.
    notes[0]->PostAction(new BundleBadgeAction(notes, badge));
}

// Removal is a set to the word "inherited", so it takes the same path and is one action too.
void BadgeMenu::RemoveBadge(const NodeVector& notes) { SetBadge(notes, "inherited"); }

// The static initialiser runs once, and the chooser is never deleted afterwards.
BadgeMenu* BadgeMenu::GetBadgeMenu() {
    static BadgeMenu* shared = [] {
        auto* chooser = new BadgeMenu(ViewMenu::Create(kMenuID).release());
        chooser->OwnsMenu(true);
        chooser->Build();
        chooser->GetMenu()->Install(kAsSubmenu);
        return chooser;
    }();
    return shared;
}

void BadgeMenu::Install() { GetBadgeMenu()->GetMenu()->Install(kAsSubmenu); }

void BadgeMenu::Remove() { GetBadgeMenu()->GetMenu()->Remove(); }

std::unique_ptr<BadgeMenu> BadgeMenu::ForButton(LMenuController* button) {
    if (!button)
        return nullptr;
    auto chooser = std::make_unique<BadgeMenu>(SMenu::Create(button).release());
    // The constructor takes the released menu without owning it, so this call is what gets it
    // deleted with the chooser.
    chooser->OwnsMenu(true);
    chooser->Build();
    return chooser;
}
