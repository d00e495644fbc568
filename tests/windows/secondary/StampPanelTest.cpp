// The stamps panel: the document's stamps listed in byte order with the chosen row kept,
// Create and Delete editing the list in place and the Stamps menu with it, the fields and
// the button's title following the chosen stamp, the refusals, and stamps of one name.

#include "windows/secondary/AttributeBrowserFixture.h"

#include "document/Stamp.h"
#include "document/StampMenu.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LTextColumn.h"
#include "windows/secondary/StampPanel.h"

namespace {

using Names = std::vector<std::string>;
// The first byte is 0xE6, above every ASCII letter, so in byte order this name sorts after the
// Latin ones.
const std::string kJapan = "\xE6\x97\xA5\xE6\x9C\xAC";

// panel stays null until Open() finds it, and List(), Rows(), Choose(), Title(), Type() and
// Press() go through it, so a test calls Open() first. Add() and Stamps() work on the document's
// own list and need no panel.
struct StampPanelTest : AttributeBrowserTest {
    StampPanel* panel = nullptr;

    void SetUp() override {
        AttributeBrowserTest::SetUp();
        // The Stamps menu is reached through static functions, so what it holds outlasts a test:
        // each test points it at its own document's list and clears it.
        StampMenu::SetStamps(larch->GetStamps());
        StampMenu::ClearMenu();
    }
    void TearDown() override {
        // The menu lets go of the list before the base class takes the document down.
        StampMenu::SetStamps(nullptr);
        StampMenu::ClearMenu();
        AttributeBrowserTest::TearDown();
    }
    // Appends straight to the document's list, neither sorting nor refusing a name already there,
    // so a test can set up unsorted lists and duplicates before the panel opens.
    void Add(const std::string& name, const std::string& action) {
        larch->GetStamps()->emplace_back(name, action);
    }
    // The panel of the document's browser, opened by the stamps command.
    StampPanel& Open() {
        doc->ObeyCommand(1505, nullptr);
        auto* browser =
            dynamic_cast<AttributeView*>(doc->FindView(Views::kAttributePalette, nullptr));
        EXPECT_NE(browser, nullptr);
        panel = dynamic_cast<StampPanel*>(browser->FindPanel(AttributeView::stampPanel));
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    LTextColumn& List() { return *panel->Get<LTextColumn>(StampPanel::kList); }
    Names Rows() {
        Names rows;
        for (UInt32 row = 1; row <= List().CountRows(); ++row)
            rows.push_back(List().GetRowText(row));
        return rows;
    }
    Names Stamps() const {
        Names all;
        for (const Stamp& s : *larch->GetStamps())
            all.push_back(s.GetName() + "=" + s.GetAction());
        return all;
    }
    // The stamp items of the Stamps menu, after its own.
    static Names MenuStamps() {
        Names items;
        SMenu* menu = StampMenu::GetStampMenu();
        // The count of a menu made from the same ID is taken as the number of fixed items; with 2
        // of them, say, the stamps would be read from item 3 on.
        const int own = SMenu::Create(short(StampMenu::kMenuID))->GetCount();
        for (int i = own + 1; i <= menu->GetCount(); ++i)
            items.push_back(menu->GetUTF8String(i));
        return items;
    }
    // Unselecting first leaves the matched row as the one choice. Of equal names the first row
    // wins, and an unknown name records a failure without ending the test.
    void Choose(const std::string& name) {
        List().UnselectAllCells();
        for (UInt32 row = 1; row <= List().CountRows(); ++row)
            if (List().GetRowText(row) == name) {
                List().SelectCell(STableCell(row, 1));
                return;
            }
        ADD_FAILURE() << name;
    }
    std::string Title() const { return panel->GetControl(StampPanel::kApply)->GetDescriptor(); }
    void Type(const std::string& name, const std::string& action) {
        panel->SetUTF8EditText(StampPanel::kName, name);
        panel->SetUTF8EditText(StampPanel::kAction, action);
    }
    void Press(PaneIDT button) { panel->GetControl(button)->SimulateHotSpotClick(); }
};

TEST_F(StampPanelTest, ListsTheStampsInByteOrderAndCreatesOneKeepingTheChosenRow) {
    Add("apple", "Color='red'");
    Add(kJapan, "Badge='flag'");
    Add("Zebra", "Width=3");
    Add("mid", "");
    Open();
    // 'Z' is 0x5A, 'a' 0x61 and 'm' 0x6D, so capitals come before small letters.
    EXPECT_EQ(Rows(), (Names{"Zebra", "apple", "mid", kJapan}));
    // The document keeps the sorted order from now on.
    EXPECT_EQ(Stamps(),
              (Names{"Zebra=Width=3", "apple=Color='red'", "mid=", kJapan + "=Badge='flag'"}));
    EXPECT_EQ(Title(), "Create");

    Choose("mid");
    doc->SetModified(false);
    Type("Bee", "Height=2");
    Press(StampPanel::kApply);
    EXPECT_EQ(Rows(), (Names{"Bee", "Zebra", "apple", "mid", kJapan}));
    // "Bee" goes in as row 1 and pushes "mid" from row 3 to row 4: the choice must follow the
    // name, not the row number.
    EXPECT_EQ(panel->GetStringFromTable(StampPanel::kList), "mid");
    EXPECT_EQ(MenuStamps(), Rows());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(larch->GetStamp("Bee").GetAction(), "Height=2");
}

TEST_F(StampPanelTest, AChosenStampShowsItsActionAndIsChangedAndDeletedByItsName) {
    Add("blank", "");
    Add(kJapan, "Badge='flag'");
    Open();
    Choose("blank");
    EXPECT_EQ(panel->GetUTF8EditText(StampPanel::kName), "blank");
    // The name is filled in but the stamp's action is empty, and the title stays at Create; a
    // chosen stamp with an action turns it to Change.
    EXPECT_EQ(Title(), "Create");
    Choose(kJapan);
    EXPECT_EQ(panel->GetUTF8EditText(StampPanel::kName), kJapan);
    EXPECT_EQ(panel->GetUTF8EditText(StampPanel::kAction), "Badge='flag'");
    EXPECT_EQ(Title(), "Change");

    doc->SetModified(false);
    Type(kJapan, "Badge='sun'");
    Press(StampPanel::kApply);
    EXPECT_EQ(Stamps(), (Names{"blank=", kJapan + "=Badge='sun'"}));
    EXPECT_EQ(Rows(), (Names{"blank", kJapan}));
    EXPECT_TRUE(doc->IsModified());

    doc->SetModified(false);
    // No new choice is made after Change, so the changed stamp must still be the one Delete acts
    // on.
    Press(StampPanel::kDelete);
    EXPECT_EQ(Stamps(), (Names{"blank="}));
    EXPECT_EQ(MenuStamps(), (Names{"blank"}));
    EXPECT_TRUE(doc->IsModified());
    // The last stamp gone, the Stamps menu lists none.
    Choose("blank");
    Press(StampPanel::kDelete);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(MenuStamps().empty());
    // Nothing chosen: Delete does nothing.
    doc->SetModified(false);
    Press(StampPanel::kDelete);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(StampPanelTest, AnEmptyNameOffersUntitledAndAnEmptyActionBeeps) {
    Add("keep", "Color='red'");
    Open();
    doc->SetModified(false);
    Type("", "Color='blue'");
    Press(StampPanel::kApply);
    // The press stores nothing: it puts in a default name, empties the action and leaves the typed
    // colour out of the list.
    EXPECT_EQ(panel->GetUTF8EditText(StampPanel::kName), "untitled");
    EXPECT_EQ(panel->GetUTF8EditText(StampPanel::kAction), "");
    EXPECT_EQ(Title(), "Change");

    const std::size_t beeps = display().Beeps().size();
    Type("new", "");
    Press(StampPanel::kApply);
    EXPECT_EQ(display().Beeps().size(), beeps + 1);
    // Covers both refusals, since neither press may touch the list or the modified flag.
    EXPECT_EQ(Stamps(), (Names{"keep=Color='red'"}));
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(StampPanelTest, OfTwoStampsOfOneNameTheFirstIsFoundChangedAndDeleted) {
    Add("dup", "first");
    Add("dup", "second");
    Open();
    EXPECT_EQ(panel->FindStamp("dup")->GetAction(), "first");
    EXPECT_EQ(panel->FindStamp("none"), nullptr);
    // No row is chosen here: the typed name alone picks the stamp, and the first match takes the
    // new action.
    Type("dup", "changed");
    Press(StampPanel::kApply);
    EXPECT_EQ(Stamps(), (Names{"dup=changed", "dup=second"}));
    Choose("dup");
    Press(StampPanel::kDelete);
    EXPECT_EQ(Stamps(), (Names{"dup=second"}));
}

} // namespace
