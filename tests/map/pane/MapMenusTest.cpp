/*
 * Checks the map's pop-up menus: which items they offer and enable, how listed notes and links are
 * worded, and where a choice ends up. Tests of a single menu build it over RecordingUser, whose
 * selection the test sets and whose log shows what the menu asked for. A menu is built first, then
 * DoChoice takes the choice, and one it does not handle itself waits for MenuAction. The tests on
 * the real pane look instead at the pop-ups shown, the selection, the front window or the notes
 * made.
 */
#include "hypertext/SelectionPolicy.h"
#include "map/pane/EditingFixture.h"
#include "map/pane/MapItemMenu.h"
#include "map/pane/MapLinkMenu.h"
#include "map/pane/MapMenu.h"
#include "map/pane/MapMenuUser.h"
#include "map/pane/ShapeMenu.h"
#include "map/render/LayoutInfo.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/SMenu.h"
#include "platform/SPoint.h"
#include "toolbox/framework/LMenu.h"
#include "views/ColorMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using toolbox::HeadlessDisplay;
using Texts = std::vector<std::string>;

// A menu's user that records what the menu asked of it.
struct RecordingUser : MapMenuUser {
    NodeVector selected;
    std::vector<std::string> log;
    bool pictures = false;
    int SelectionCount() const override { return selected.size(); }
    NodeVector GetSelectedCells() const override { return selected; }
    void Select(Node* note, bool, bool) override { log.push_back("select " + Name(note)); }
    void EditLink(Link* link) override { log.push_back(link ? "edit " + link->Name() : "edit"); }
    void MenuSelect(Node* note) override { log.push_back("go to " + Name(note)); }
    void ProcessMenuCommand(long command, const SPoint&) override {
        log.push_back("command " + std::to_string(command));
    }
    bool CanPastePicture() const override { return pictures; }
    static std::string Name(const Node* n) { return n ? n->Name() : "none"; }
};

// FindCommand gives 0 for a command the menu lacks, so an absent command counts as disabled here.
// A test that means absent has to ask FindCommand itself.
bool Enabled(const SMenu* menu, long command) {
    const int item = menu->FindCommand(command);
    return item != 0 && menu->IsEnabled(item);
}

std::string TextOf(const SMenu* menu, long command) {
    const int item = menu->FindCommand(command);
    return item ? menu->GetUTF8String(item) : std::string("(none)");
}

struct Menus : EditingTest {
    RecordingUser user;
    Link* Join(Node* from, Node* to, const std::string& name) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mName = name;
        return larch.CreateLink(r);
    }
    // The listed items run from the first one to the end of the menu. Items count from 1, so a
    // first item of 0 means there is no list and gives an empty result.
    Texts Listed(const ViewMenu& menu) const {
        Texts texts;
        const SMenu* m = menu.GetMenu();
        for (int i = menu.FirstListedItem(); i > 0 && i <= m->GetCount(); ++i)
            texts.push_back(m->GetUTF8String(i));
        return texts;
    }
};

} // namespace

TEST_F(Menus, TheLockItemSaysWhatItWillDoToTheSelection) {
    const struct {
        const char* name;
        std::vector<Node * Menus::*> locked;
        int selected;
        const char* title;
        bool enabled;
    } cases[] = {
        {"nothing selected", {}, 0, "Lock", false},
        {"none locked", {}, 3, "Lock", true},
        {"one of three locked", {&Menus::b}, 3, "Change lock", true},
        {"all three locked", {&Menus::a, &Menus::b, &Menus::c}, 3, "Unlock", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop's c hides the note of that name, hence this->c. The notes outlive a case, so
        // locks from the one before are cleared first.
        for (Node* n : {a, b, this->c})
            n->SetBoolean("Lock", false);
        for (auto member : c.locked)
            (this->*member)->SetBoolean("Lock", true);
        user.selected = NodeVector();
        Node* all[] = {a, b, this->c};
        for (int i = 0; i < c.selected; ++i)
            user.selected.Add(all[i]);
        MapItemMenu menu(&user, NodeVector());
        menu.Build(a, NodeVector(), true, true);
        // The title goes by how many of the selected notes are locked: none gives Lock, all give
        // Unlock, and a mix such as one of three gives Change lock.
        EXPECT_EQ(TextOf(menu.GetMenu(), MapItemMenu::kLockCommand), c.title);
        EXPECT_EQ(Enabled(menu.GetMenu(), MapItemMenu::kLockCommand), c.enabled);
    }
}

TEST_F(Menus, TheNoteMenuEnablesByTheSelectionAndTheNote) {
    // Rename and alias want a single selected note, while a new child depends on whether children
    // may be made here, so it stays on with two selected.
    const struct {
        const char* name;
        int selected;
        bool canCreateChildren;
        bool rename, newChild, alias;
    } cases[] = {
        {"one selected", 1, true, true, true, true},
        {"two selected", 2, true, false, true, false},
        {"children not made here", 1, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user.selected = NodeVector();
        user.selected.Add(a);
        if (c.selected == 2)
            user.selected.Add(b);
        LarchMapItemMenu menu(&user, NodeVector());
        menu.Build(a, NodeVector(), c.canCreateChildren, true);
        const SMenu* m = menu.GetMenu();
        EXPECT_EQ(Enabled(m, MapItemMenu::kRenameCommand), c.rename);
        EXPECT_EQ(Enabled(m, MapItemMenu::kNewChildCommand), c.newChild);
        EXPECT_EQ(Enabled(m, LarchMapItemMenu::kMakeAliasCommand), c.alias);
        EXPECT_FALSE(Enabled(m, MapItemMenu::kGoToOriginalCommand)) << "no alias";
        // Return makes a sibling without the command key.
        const int sibling = m->FindCommand(MapItemMenu::kNewSiblingCommand);
        EXPECT_EQ(m->GetCommandKey(sibling), 13);
    }
    // In a view that cannot be edited the note commands are not offered.
    MapItemMenu readOnly(&user, NodeVector());
    readOnly.Build(a, NodeVector(), true, false);
    EXPECT_EQ(readOnly.GetMenu()->FindCommand(MapItemMenu::kRenameCommand), 0);
}

TEST_F(Menus, LinkItemsNameBothEndsAndNeverBecomeSeparators) {
    Link* out = Join(b, c, "agrees");
    // From b this link comes in, so its text starts with the far end, alpha, and the hyphen falls
    // in the middle where it does no harm.
    Link* in = Join(a, b, "-dash");
    Link* web = Join(b, c, "cites");
    web->SetURL("http://example.com/page");
    MapLinkMenu menu(&user, LinkBundle());
    menu.Build(b, LinkBundle{in, out, web}, true);
    EXPECT_EQ(Listed(menu),
              (Texts{"alpha -> -dash", "agrees -> gamma", "cites -> http://example.com/page"}));
    // Seen from c the link goes out and its name comes first. Menu text that begins with a hyphen
    // would be taken for a separator, so a space is put before it.
    EXPECT_EQ(MapLinkMenu::ItemText(c, Join(c, a, "-back")), " -back -> alpha");
    // The chosen link goes to the editor.
    menu.DoChoice(MapLinkMenu::kEditableMenuID, short(menu.FirstListedItem() + 1), SPoint());
    menu.MenuAction();
    EXPECT_EQ(user.log, Texts{"edit agrees"});
}

TEST_F(Menus, ListedNotesShowEveryCharacterOfTheirNames) {
    const std::string cyrillic = "\xD0\x92\xD1\x81\xD1\x82\xD1\x80\xD0\xB5\xD1\x87\xD0\xB0";
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
    std::string longName;
    // The first three bytes are one character in UTF-8, so this name has 300 characters in 900
    // bytes.
    for (int i = 0; i < 300; ++i)
        longName += japanese.substr(0, 3);
    Node* meeting = Make(cyrillic.c_str(), root, 0, 8, 2, 1);
    Node* land = Make(japanese.c_str(), root, 4, 8, 2, 1);
    Node* very = Make(longName.c_str(), root, 8, 8, 2, 1);
    MapMenu menu(&user, NodeVector(std::vector<Node*>{meeting, land, very}));
    menu.Build(SPoint(), true, true);
    // A long name is cut after 255 characters, never inside one.
    std::string cut;
    // The limit counts characters and not bytes: 255 of these take 765 bytes, where a limit of 255
    // bytes would leave only 85.
    for (int i = 0; i < 255; ++i)
        cut += japanese.substr(0, 3);
    EXPECT_EQ(Listed(menu), (Texts{cyrillic, japanese, cut}));

    Link* first = Join(a, meeting, "to");
    Link* second = Join(a, land, "to");
    MapLinkMenu links(&user, LinkBundle());
    links.Build(a, LinkBundle{first, second}, false);
    EXPECT_EQ(Listed(links), (Texts{"to -> " + cyrillic, "to -> " + japanese}));
}

TEST_F(Menus, TheBackgroundMenuOffersGoingUpAwayFromTheRootOnly) {
    for (const bool atRoot : {true, false}) {
        SCOPED_TRACE(atRoot);
        MapMenu menu(&user, NodeVector());
        menu.Build(SPoint(), atRoot, true);
        EXPECT_EQ(Enabled(menu.GetMenu(), MapMenu::kGoUpCommand), !atRoot);
    }
}

TEST_F(Menus, TheApplicationMapMakesAgentsAndPicturesOnlyWhereNotesCanBeMade) {
    // Agents need only a place to make notes; a picture also needs one that can be pasted, so it
    // stays off when either is missing. Adornments are on in all the cases.
    const struct {
        const char* name;
        bool canCreate;
        bool pictures;
        bool agent, picture;
    } cases[] = {
        {"nowhere to make a note", false, true, false, false},
        {"no picture on the clipboard", true, true, true, false},
        {"pictures not pasted here", true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user.pictures = c.pictures;
        LarchMapMenu menu(&user, NodeVector());
        menu.Build(SPoint(), c.canCreate, false, true);
        EXPECT_EQ(Enabled(menu.GetMenu(), MapMenu::kNewAgentCommand), c.agent);
        EXPECT_EQ(Enabled(menu.GetMenu(), MapMenu::kPastePictureCommand), c.picture);
        EXPECT_TRUE(Enabled(menu.GetMenu(), MapMenu::kNewAdornmentCommand));
    }
}

TEST_F(Menus, AChoiceGoesWhereTheMenuItCameFromSends) {
    auto* bar = new LMenuBar;
    LMenuBar::SetCurrentMenuBar(bar);
    // The menu is a local, so it is taken out of the bar at the end, before the bar is deleted.
    LMenu border(202, "Border");
    border.AppendCommand("thin", 4321);
    bar->InstallMenu(&border);
    user.selected.Add(b);
    // A shape travels as a negative number made of menu and item: item 3 of menu 206 is -(206 *
    // 65536 + 3), or -13500419. The border's item has a command of its own, 4321, and is sent as
    // that.
    const struct {
        const char* name;
        short menuID;
        short item; // 0: the first listed note
        bool handled;
        Texts log;
    } cases[] = {
        {"a shape", ShapeMenu::kMenuID, 3, true, {"command " + std::to_string(-(206 * 65536 + 3))}},
        {"a border", 202, 1, true, {"command 4321"}},
        {"a command of the menu", MapItemMenu::kEditableMenuID, 1, true, {"command 1042"}},
        {"a listed note", MapItemMenu::kEditableMenuID, 0, false, {"go to gamma"}},
        {"nothing", 0, -1, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user.log.clear();
        NodeVector listed;
        listed.Add(this->c);
        MapItemMenu menu(&user, NodeVector());
        menu.Build(b, listed, true, true);
        // An item of 0 in the table becomes the menu's first listed note, here gamma; the -1 of
        // the last case is raised to 0, which is passed on as no choice.
        const short item = c.item == 0 ? short(menu.FirstListedItem()) : std::max<short>(c.item, 0);
        const bool handled = menu.DoChoice(c.menuID, item, SPoint());
        EXPECT_EQ(handled, c.handled);
        // A listed note is not handled by DoChoice and waits for MenuAction, which also must do
        // nothing when nothing was chosen.
        if (!handled)
            menu.MenuAction();
        EXPECT_EQ(user.log, c.log);
    }
    // A colour colours the selection as one action.
    posted->clear();
    MapItemMenu menu(&user, NodeVector());
    menu.Build(b, NodeVector(), true, true);
    // The colour menu is reached through static calls and shared, so red is added only if it is
    // not there yet.
    if (!ColorMenu::GetColorMenu()->Has("red"))
        ColorMenu::Add("red");
    const short red = short(ColorMenu::GetColorMenu()->IndexOf("red"));
    EXPECT_TRUE(menu.DoChoice(ColorMenu::kMenuID, red, SPoint()));
    EXPECT_EQ(b->GetString("Color"), "red");
    // The recorder files the action under other, as it is none of the kinds it names; a single
    // entry means a single undoable step.
    EXPECT_EQ(*posted, Texts{"other"});
    bar->RemoveMenu(&border);
    LMenuBar::SetCurrentMenuBar(nullptr);
    delete bar;
}

TEST_F(Menus, ANoteMenuShowsItsLinksTargetsAndGoesToTheChosenOne) {
    Join(b, c, "next");
    Join(b, c, "again");
    Link* web = Join(b, a, "web");
    web->SetURL("http://example.com");
    pane->Select(b, false, false);
    // Choice 0 closes the menu with nothing chosen, so this first pass only looks at what is
    // shown.
    HeadlessDisplay::Get().QueuePopUpChoice(0);
    pane->DoItemMenu(Info(b)->rect.Center(), Info(b), true);
    ASSERT_EQ(HeadlessDisplay::Get().ShownPopUps().size(), 1u);
    const auto& shown = HeadlessDisplay::Get().ShownPopUps()[0];
    EXPECT_EQ(shown.menuID, MapItemMenu::kEditableMenuID);
    // Each target once; web links lead nowhere on the map.
    EXPECT_EQ(shown.items.back(), "gamma");
    EXPECT_EQ(std::count(shown.items.begin(), shown.items.end(), "gamma"), 1);
    EXPECT_EQ(std::count(shown.items.begin(), shown.items.end(), "alpha"), 0);

    // The root has no menu.
    LayoutInfo rootInfo;
    rootInfo.node = root;
    pane->DoItemMenu(SPoint(), &rootInfo, true);
    pane->DoBadgeMenu(SPoint(), &rootInfo);
    EXPECT_EQ(HeadlessDisplay::Get().ShownPopUps().size(), 1u);

    // Chosen, the listed note is selected.
    HeadlessDisplay::Get().QueuePopUpChoice(SInt16(shown.items.size()));
    pane->DoItemMenu(Info(b)->rect.Center(), Info(b), true);
    EXPECT_EQ(larch.Selection()->GetSelectedCell(), c);
}

TEST_F(Menus, AListedNoteOutsideTheViewBringsItsWindowForward) {
    Node* inner = Make("inner", c, 0, 0, 2, 1); // inside c, not laid out in this view
    // This assert and the one on the viewer guard the test's premise: inner cannot be selected in
    // this view, and the other window has taken the front. Otherwise the checks at the end would
    // prove nothing.
    ASSERT_FALSE(pane->CanSelect(inner));
    LWindow other(2, "other", Rect{0, 0, 100, 100}, nullptr);
    other.Select();
    ASSERT_FALSE(viewer->IsActive());
    pane->MenuSelect(inner);
    EXPECT_EQ(larch.Selection()->GetSelectedCell(), inner);
    EXPECT_TRUE(viewer->IsActive());
}

TEST_F(Menus, TheApplicationMapMakesNotesOfEachKindWhereItWasPressed) {
    const SPoint where(300, 250);
    const struct {
        long command;
        bool (*is)(const Node*);
    } cases[] = {
        {MapMenu::kNewNoteCommand,
         [](const Node* n) { return !n->IsAgent() && !n->IsAdornment(); }},
        {MapMenu::kNewAgentCommand, [](const Node* n) { return n->IsAgent(); }},
        {MapMenu::kNewAdornmentCommand, [](const Node* n) { return n->IsAdornment(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The new note is looked for as the root's youngest child, which is right only if exactly
        // one was added; the assert stops the test otherwise.
        const int before = root->ChildCount();
        pane->ProcessMenuCommand(c.command, where);
        ASSERT_EQ(root->ChildCount(), before + 1);
        EXPECT_TRUE(c.is(root->YoungestSon()));
    }
    // No picture on the clipboard: nothing is pasted, and command 0 does nothing.
    const int before = root->ChildCount();
    pane->ProcessMenuCommand(MapMenu::kPastePictureCommand, where);
    pane->ProcessMenuCommand(0, where);
    EXPECT_EQ(root->ChildCount(), before);
}

TEST_F(Menus, ShapeChoicesAreTheMenusNamesInOrder) {
    ShapeMenu::Get();
    // Choices count from 1 as menu items do, so 0 and one past the count give an empty name
    // instead of failing.
    EXPECT_EQ(ShapeMenu::Choice(0), "");
    EXPECT_EQ(ShapeMenu::Choice(1), "rectangle");
    EXPECT_EQ(ShapeMenu::Choice(2), "oval");
    const int count = ShapeMenu::Get()->GetCount();
    EXPECT_NE(ShapeMenu::Choice(count), "");
    EXPECT_EQ(ShapeMenu::Choice(count + 1), "");
    EXPECT_TRUE(ShapeMenu::IsShapeMenu(206));
}
