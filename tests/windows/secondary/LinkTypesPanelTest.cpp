// The link types panel: the fields following the chosen type, Apply creating a type or
// restyling one while keeping its label and required flag, and Delete sparing the types a
// document cannot do without.

#include "windows/secondary/AttributeBrowserFixture.h"

#include "document/LarchLinkTypeReader.h"
#include "document/LinkTypes.h"
#include "hypertext/Larch.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LTextColumn.h"
#include "windows/secondary/LinkPanel.h"

namespace {

using Names = std::vector<std::string>;
// Replaces the document's link types with five known ones, opens the attribute browser at this
// panel, and works the list, the fields and the buttons as a user would. Choose fills the fields
// through the selection, Press applies or deletes, and Type and Rows read back what the document
// and the list then hold. The types must be loaded before the browser opens so that the panel
// starts with exactly these rows. The panel's ID is an offset of 4 from the first panel's.
constexpr PaneIDT kLinkTypesPanel = AttributeView::kFirstPanel + 4;

// The types differ where the tests need it: kept has style 160, which is 128 + 32 and shows as
// bold, while note+ has 32 alone and does not. note and note+ share a label, so a lookup by label
// would mix them up.
constexpr const char* kTypes = R"(<linkTypes>
  <linkType name="prototype" label="prototype" color="#808080" visible="false" required="true"/>
  <linkType name="*untitled" color="#000000" required="true"/>
  <linkType name="kept" label="Kept" color="#101010" required="true" style="160"/>
  <linkType name="note" color="#0000d4"/>
  <linkType name="note+" label="note" color="#dd0806" style="32" showLabel="false"/>
</linkTypes>)";

struct LinkTypesPanelTest : AttributeBrowserTest {
    LinkPanel* panel = nullptr;
    LTextColumn* list = nullptr;

    void SetUp() override {
        AttributeBrowserTest::SetUp();
        LinkTypes& types = *larch->GetLinkTypes();
        // The names are collected first and deleted in a second loop, because deleting while
        // walking the types would change the container under the iterator.
        Names old;
        for (const auto& entry : types)
            old.push_back(entry.first);
        for (const std::string& name : old)
            types.Delete(name);
        LarchLinkTypeReader reader(dynamic_cast<Larch*>(larch));
        ASSERT_TRUE(reader.Parse(std::string(kTypes)));
        AttributeView* browser = Browser(doc);
        browser->ShowPanel(kLinkTypesPanel);
        panel = dynamic_cast<LinkPanel*>(browser->FindPanel(kLinkTypesPanel));
        ASSERT_NE(panel, nullptr);
        list = panel->Get<LTextColumn>(LinkPanel::kList);
    }

    // FindRow answers 0 for a name that is not listed, so choosing a new name such as cites just
    // leaves nothing selected.
    void Choose(const std::string& name) {
        list->UnselectAllCells();
        if (const UInt32 row = list->FindRow(name))
            list->SelectCell(STableCell(row, 1));
    }
    // Goes through the control as a click does, unlike the direct call to the panel's Delete in
    // the last test.
    void Press(PaneIDT button) { panel->GetControl(button)->SimulateHotSpotClick(); }
    // Gives a copy, so a test has to ask again after Apply to see the new values.
    LinkType Type(const std::string& name) const { return larch->GetLinkTypes()->Get(name, false); }
    Names Rows() const {
        Names rows;
        for (UInt32 row = 1; row <= list->CountRows(); ++row)
            rows.push_back(list->GetRowText(row));
        return rows;
    }
};

TEST_F(LinkTypesPanelTest, EveryTypeIsListedAndTheFieldsFollowTheChosenOne) {
    EXPECT_EQ(Rows(), (Names{"*untitled", "kept", "note", "note+", "prototype"}));
    Choose("kept");
    EXPECT_EQ(panel->GetUTF8EditText(LinkPanel::kName), "kept");
    EXPECT_EQ(panel->GetUTF8EditText(LinkPanel::kColor), "#101010");
    EXPECT_TRUE(panel->GetCheckbox(LinkPanel::kBold));
    EXPECT_FALSE(panel->GetCheckbox(LinkPanel::kDashed));
    EXPECT_TRUE(panel->GetCheckbox(LinkPanel::kVisible));
    // kept is a required type, so it cannot be deleted; note+ below is not required and enables
    // the button.
    EXPECT_FALSE(panel->GetControl(LinkPanel::kDelete)->IsEnabled());
    Choose("note+");
    EXPECT_FALSE(panel->GetCheckbox(LinkPanel::kShowLabel));
    EXPECT_FALSE(panel->GetCheckbox(LinkPanel::kBold));
    EXPECT_TRUE(panel->GetControl(LinkPanel::kDelete)->IsEnabled());
    // No row chosen: the fields keep what they show, and Apply acts on the name there.
    list->UnselectAllCells();
    EXPECT_EQ(panel->GetUTF8EditText(LinkPanel::kName), "note+");
    panel->SetUTF8EditText(LinkPanel::kColor, "#00ff00");
    Press(LinkPanel::kApply);
    EXPECT_EQ(Type("note+").ColorString(), "#00ff00");
}

// The style is put together from the boxes. Dotted and straight give 8 + 64 = 72 for cites, and
// bold and dashed give 128 + 16 = 144 for kept, whose earlier bit 32 is gone.
TEST_F(LinkTypesPanelTest, ApplyCreatesOrRestylesTheNamedType) {
    const struct {
        const char* name;
        const char* colour;
        bool visible, showLabel, bold, dotted, dashed, straight;
        const char* label;
        unsigned long style;
        bool required;
    } cases[] = {
        // A new type is labelled with its name.
        {"cites", "#00FF00", true, false, false, true, false, true, "cites", 8 | 64, false},
        // An existing one keeps its label; a curved style with no box on ends with no bits.
        {"note+", "dark red", false, true, false, false, false, false, "note", 0, false},
        // A required type stays required.
        {"kept", "#202020", true, true, true, false, true, false, "Kept", 128 | 16, true},
    };
    for (const auto& c : cases) {
        // Selecting an existing type fills the fields with its values, so the choice must come
        // before the fields are set or it would overwrite them.
        Choose(c.name);
        panel->SetUTF8EditText(LinkPanel::kName, c.name);
        panel->SetUTF8EditText(LinkPanel::kColor, c.colour);
        panel->SetCheckbox(LinkPanel::kVisible, c.visible);
        panel->SetCheckbox(LinkPanel::kShowLabel, c.showLabel);
        panel->SetCheckbox(LinkPanel::kBold, c.bold);
        panel->SetCheckbox(LinkPanel::kDotted, c.dotted);
        panel->SetCheckbox(LinkPanel::kDashed, c.dashed);
        panel->SetCheckbox(LinkPanel::kStraight, c.straight);
        // Cleared just before the press, so the modified flag checked below can come only from
        // Apply.
        doc->SetModified(false);
        Press(LinkPanel::kApply);
        const LinkType type = Type(c.name);
        EXPECT_EQ(type.Label(), c.label) << c.name;
        EXPECT_EQ(type.ColorString(), c.colour) << c.name;
        // The colour's text is kept as typed, dark red included, and the colour itself must be the
        // one that text stands for.
        EXPECT_EQ(type.Color(), PColor(std::string(c.colour))) << c.name;
        EXPECT_EQ(type.Visible(), c.visible) << c.name;
        EXPECT_EQ(type.ShowLabel(), c.showLabel) << c.name;
        EXPECT_EQ(type.Style().AsInt(), c.style) << c.name;
        EXPECT_EQ(type.Required(), c.required) << c.name;
        EXPECT_TRUE(doc->IsModified()) << c.name;
        EXPECT_NE(list->FindRow(c.name), 0u) << c.name;
    }
    // An empty name applies nothing.
    list->UnselectAllCells();
    panel->SetUTF8EditText(LinkPanel::kName, "");
    Press(LinkPanel::kApply);
    // The five types loaded at the start and cites make six, so the empty name added none.
    EXPECT_EQ(Rows().size(), 6u);
}

TEST_F(LinkTypesPanelTest, DeleteSparesThePrototypeUntitledAndRequiredTypes) {
    for (const char* spared : {"prototype", "*untitled", "kept"}) {
        Choose(spared);
        // Calls the method itself and not the button, which is disabled for a required type, so
        // the refusal must lie in Delete too.
        panel->Delete();
        EXPECT_TRUE(larch->GetLinkTypes()->Has(spared)) << spared;
    }
    Choose("note");
    doc->SetModified(false);
    Press(LinkPanel::kDelete);
    EXPECT_FALSE(larch->GetLinkTypes()->Has("note"));
    // note+ stays although its label is also note: the type is deleted by name.
    EXPECT_EQ(Rows(), (Names{"*untitled", "kept", "note+", "prototype"}));
    EXPECT_TRUE(doc->IsModified());
}

} // namespace
