// The macros panel: Apply and Delete editing the document's macros and marking it modified,
// the fields and Apply's title following the chosen macro, long names chosen again, a
// document of another kind listing none, and a macro row dragged into another document.

#include "windows/secondary/AttributeBrowserFixture.h"

#include "hypertext/MacroList.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "views/DragFlavors.h"
#include "windows/secondary/MacroListView.h"
#include "windows/secondary/MacroPanel.h"

namespace {

using Names = std::vector<std::string>;
// Panels are numbered on from the first, so an offset of 5 is the sixth.
constexpr PaneIDT kMacrosPanel = AttributeView::kFirstPanel + 5;

// The helpers work the panel through its own controls and read the outcome twice, from the list's
// rows and from the document's macros, so that a list out of step with what is stored shows up.
struct MacrosPanelTest : AttributeBrowserTest {
    static MacroPanel& Panel(AttributeView* browser) {
        // The panel is shown before it is looked up, and the result is used at once, so the lookup
        // has to give a MacroPanel.
        browser->ShowPanel(kMacrosPanel);
        return *dynamic_cast<MacroPanel*>(browser->FindPanel(kMacrosPanel));
    }
    static MacroListView& List(MacroPanel& panel) {
        return *panel.Get<MacroListView>(MacroPanel::kList);
    }
    static Names Rows(const MacroListView& list) {
        Names rows;
        for (UInt32 row = 1; row <= list.CountRows(); ++row)
            rows.push_back(list.GetRowText(row));
        return rows;
    }
    static Names Macros(Hypertext* h) {
        Names all;
        for (const auto& [name, text] : h->GetMacros())
            all.push_back(name + "=" + text);
        return all;
    }
    static std::string ApplyTitle(MacroPanel& panel) {
        return panel.GetControl(MacroPanel::kApply)->GetDescriptor();
    }
    static void Press(MacroPanel& panel, PaneIDT button) {
        panel.GetControl(button)->SimulateHotSpotClick();
    }
    // A press on the row that moves away while the button is held.
    static void DragRow(MacroListView& list, UInt32 row) {
        // The press lands a little inside the cell's top left corner. What the drag then does is
        // up to the handler the test gave the display, so that must be set first.
        Rect cell;
        ASSERT_TRUE(list.GetLocalCellRect(STableCell(row, 1), cell));
        PressAt(list, Point{SInt16(cell.top + 3), SInt16(cell.left + 20)}, true);
    }
};

TEST_F(MacrosPanelTest, ApplyAndDeleteEditTheMacrosTheFieldsShow) {
    larch->SetMacro("greet", "hello($1)");
    larch->SetMacro("blank", "");
    AttributeView* browser = Browser(doc);
    MacroPanel& panel = Panel(browser);
    MacroListView& list = List(panel);
    EXPECT_EQ(Rows(list), (Names{"blank", "greet"}));
    EXPECT_EQ(ApplyTitle(panel), "Create");

    // Cleared so that the check below can only be met by this Apply; the same is done again before
    // Delete.
    doc->SetModified(false);
    panel.SetUTF8EditText(MacroPanel::kName, "cite");
    panel.SetUTF8EditText(MacroPanel::kText, "see ^title");
    Press(panel, MacroPanel::kApply);
    EXPECT_EQ(Macros(larch), (Names{"blank=", "cite=see ^title", "greet=hello($1)"}));
    EXPECT_EQ(Rows(list), (Names{"blank", "cite", "greet"}));
    // Apply leaves the new macro chosen, and since it has text the title turns from Create to
    // Change.
    EXPECT_EQ(list.SelectedName(), "cite");
    EXPECT_EQ(panel.GetUTF8EditText(MacroPanel::kText), "see ^title");
    EXPECT_EQ(ApplyTitle(panel), "Change");
    EXPECT_TRUE(doc->IsModified());

    // A macro with no text is created again, even when chosen.
    list.UnselectAllCells();
    list.SelectCell(STableCell(1, 1));
    EXPECT_EQ(panel.GetUTF8EditText(MacroPanel::kName), "blank");
    EXPECT_EQ(ApplyTitle(panel), "Create");
    // greet has moved from row 2 to row 3, because cite was sorted in before it. Choosing it
    // replaces blank as the macro that Delete acts on.
    list.SelectCell(STableCell(3, 1));
    EXPECT_EQ(panel.GetUTF8EditText(MacroPanel::kText), "hello($1)");

    doc->SetModified(false);
    Press(panel, MacroPanel::kDelete);
    EXPECT_EQ(Macros(larch), (Names{"blank=", "cite=see ^title"}));
    EXPECT_EQ(Rows(list), (Names{"blank", "cite"}));
    EXPECT_EQ(panel.GetUTF8EditText(MacroPanel::kName), "");
    EXPECT_TRUE(doc->IsModified());
    // An empty name stores nothing.
    Press(panel, MacroPanel::kApply);
    // Delete emptied the name field, so Apply has no name to store under and the two rows stay.
    EXPECT_EQ(Rows(list).size(), 2u);
}

TEST_F(MacrosPanelTest, ALongNameAndALongTextSurviveApplyWhole) {
    // The name is 1 + 1998 + 1 = 2000 bytes and ends in its own character, so a name cut short
    // could not match. The text ends in a line break and two three-byte characters, which would
    // show a cut or a bad conversion.
    const std::string name = "m" + std::string(1998, 'n') + "!";
    const std::string text = std::string(3000, 'x') + "\n\xE6\x9D\xB1\xE4\xBA\xAC";
    AttributeView* browser = Browser(doc);
    MacroPanel& panel = Panel(browser);
    panel.Get<LEditText>(MacroPanel::kName)->SetUTF8Text(name);
    panel.Get<LEditText>(MacroPanel::kText)->SetUTF8Text(text);
    Press(panel, MacroPanel::kApply);
    EXPECT_EQ(larch->GetMacro(name), text);
    EXPECT_EQ(List(panel).SelectedName(), name);
    // Applied again untouched, the same macro keeps its text whole.
    Press(panel, MacroPanel::kApply);
    // Had the field shortened the name, the second Apply would have stored another macro beside
    // the first.
    EXPECT_EQ(Macros(larch).size(), 1u);
    EXPECT_EQ(larch->GetMacro(name), text);
}

// A document of another kind, holding macros the panel must not show.
struct OtherKind : Hypertext {
    OtherKind() : Hypertext(nullptr) {}
    MacroList GetMacros() const override {
        MacroList macros;
        macros["hidden"] = "text";
        return macros;
    }
};

TEST_F(MacrosPanelTest, ADocumentNotOfTheFullKindListsNoMacros) {
    larch->SetMacro("greet", "hi");
    AttributeView* browser = Browser(doc);
    MacroPanel& panel = Panel(browser);
    {
        OtherKind other;
        panel.Install(nullptr, &other);
        // This model does return a macro, so an empty list shows that the panel goes by the kind
        // of document. The row for greet must go as well.
        EXPECT_TRUE(Rows(List(panel)).empty());
        EXPECT_TRUE(panel.GetMacros().empty());
        // The other model is destroyed at the end of this block, so the panel is given the first
        // one back before that.
        panel.Install(nullptr, larch);
    }
    EXPECT_EQ(Rows(List(panel)), (Names{"greet"}));
}

TEST_F(MacrosPanelTest, ARowDraggedToAnotherDocumentCopiesTheMacroAndOntoItsOwnListKeepsIt) {
    LarchDoc* other = NewDocument();
    Hypertext* source = other->GetHypertext();
    source->SetMacro("greet", "hello\t($1)");
    source->SetMacro("sign", "yours");
    larch->SetMacro("greet", "old");
    MacroPanel& from = Panel(Browser(other));
    MacroPanel& to = Panel(Browser(doc));
    MacroListView& fromList = List(from);

    // The handler reads target when a drag happens, so assigning it again sends the next drag to
    // another list.
    MacroListView* target = &List(to);
    bool taken = false;
    std::vector<toolbox::Display::DragItem> items;
    // The handler plays the whole drag: it notes what is carried, drops it on the target and
    // reports whether it was taken. It holds references to this test's locals, so no drag may
    // start after the test returns.
    display().OnDrag([&](const toolbox::Display::DragRequest& request) {
        items = request.items;
        toolbox::DragReference drag = toolbox::HeadlessDisplay::ReferenceFor(request);
        taken = display().DropOn(*target, drag);
        display().DragAway();
        return toolbox::HeadlessDisplay::DragOutcome{taken, false};
    });
    fromList.SelectCell(STableCell(1, 1));
    doc->SetModified(false);
    DragRow(fromList, 1);
    ASSERT_TRUE(taken);
    // The dragged greet replaces the text "old" under the same name instead of adding a second
    // row, and its tab survives.
    EXPECT_EQ(Macros(larch), (Names{"greet=hello\t($1)"}));
    EXPECT_EQ(Rows(List(to)), (Names{"greet"}));
    EXPECT_TRUE(doc->IsModified());
    // The drag carries the token and the name, neither meaning anything to another program.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].flavor, kMacroFlavor);
    EXPECT_EQ(items[1].flavor, kTextFlavor);
    EXPECT_EQ(items[1].data, "greet");
    // Both flavors belong to one dragged item, not to two.
    EXPECT_EQ(items[0].item, items[1].item);
    EXPECT_TRUE(items[0].senderOnly && items[1].senderOnly);

    // Onto its own list: stored as it was.
    target = &fromList;
    fromList.SelectCell(STableCell(2, 1));
    DragRow(fromList, 2);
    ASSERT_TRUE(taken);
    EXPECT_EQ(Macros(source), (Names{"greet=hello\t($1)", "sign=yours"}));
    // A list that takes no drags refuses the macro.
    fromList.AcceptDrags(0);
    target = &List(to);
    List(to).AcceptDrags(0);
    DragRow(fromList, 2);
    EXPECT_FALSE(taken);
    EXPECT_EQ(Macros(larch), (Names{"greet=hello\t($1)"}));
}

} // namespace
