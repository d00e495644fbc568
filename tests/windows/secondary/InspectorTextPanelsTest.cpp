// The inspector's name and text panels: the controls read from the selection (a mixed
// selection shows bold on, an empty alignment shows "left", spacing items from numbers and
// percentages), each change one undoable action over every selected note, and the text
// panel's changes made after open text is written into its note, reported once.

#include "windows/secondary/InspectorFixture.h"

#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LPopupButton.h"
#include "windows/secondary/InspectorNamePanel.h"
#include "windows/secondary/InspectorTextPanel.h"
#include "windows/secondary/PopupChoices.h"

namespace {

struct InspectorTextPanelsTest : InspectorTest {
    Node* a = nullptr;
    Node* b = nullptr;
    void SetUp() override {
        InspectorTest::SetUp();
        InspectorNamePanel::RegisterClass();
        InspectorTextPanel::RegisterClass();
        a = Note("Alpha");
        b = Note("Beta");
    }
    InspectorNamePanel& NamePanel() {
        if (!inspector)
            Open();
        return *Tab<InspectorNamePanel>(4, InspectorView::kNamePanel);
    }
    InspectorTextPanel& TextPanel() {
        if (!inspector)
            Open();
        return *Tab<InspectorTextPanel>(4, InspectorView::kTextPanel);
    }
    // Chooses the pop-up's item as the user does, then lets the palette catch up.
    static void Pick(EPane& panel, PaneIDT popup, const std::string& text) {
        testsupport::ChooseItem(panel.GetPopupButton(popup), text);
        Idle();
    }
    static void Click(EPane& panel, PaneIDT id) {
        panel.GetControl(id)->SimulateHotSpotClick();
        Idle();
    }
};

TEST_F(InspectorTextPanelsTest, TheNamePanelReadsTheSelectionAndChangesItInOneStep) {
    a->SetBoolean("NameBold", true);
    a->SetBoolean("NameStrike", true);
    InspectorNamePanel& panel = NamePanel();
    // Nothing selected: every control is off.
    for (PaneIDT id : {70, 71, 72, 73, 74, 75})
        EXPECT_FALSE(panel.GetPane(id)->IsEnabled()) << id;

    Select({a, b});
    EXPECT_TRUE(panel.GetPane(74)->IsEnabled());
    EXPECT_TRUE(panel.GetCheckbox(InspectorNamePanel::kBold));
    EXPECT_EQ(panel.GetUTF8PopupButtonChoice(InspectorNamePanel::kAlignment), "left");
    Click(panel, InspectorNamePanel::kBold);
    EXPECT_EQ(posted->size(), 1u);
    EXPECT_EQ(a->GetString("NameBold"), "false");
    EXPECT_EQ(b->GetString("NameBold"), "false");
    Undo();
    EXPECT_TRUE(a->GetBoolean("NameBold"));
    EXPECT_FALSE(b->GetBoolean("NameBold"));

    // Notes none of which is struck through clear the box.
    Select({a});
    EXPECT_TRUE(panel.GetCheckbox(InspectorNamePanel::kStrike));
    Select({b});
    EXPECT_FALSE(panel.GetCheckbox(InspectorNamePanel::kStrike));

    Select({a, b});
    Pick(panel, InspectorNamePanel::kAlignment, "center");
    EXPECT_EQ(a->GetString("NameAlignment"), "center");
    EXPECT_EQ(panel.GetUTF8PopupButtonChoice(InspectorNamePanel::kAlignment), "center");
    Pick(panel, InspectorNamePanel::kAlignment, "normal");
    EXPECT_FALSE(a->HasImmediate("NameAlignment"));
    EXPECT_FALSE(b->HasImmediate("NameAlignment"));
    EXPECT_EQ(posted->size(), 3u);
}

TEST_F(InspectorTextPanelsTest, TheSpacingPopUpsShowAndWriteTheirNumbers) {
    for (Node* n : {a, b}) {
        n->SetLong("ParagraphSpacing", 4);
        n->SetLong("LineSpacing", 150);
    }
    InspectorTextPanel& panel = TextPanel();
    // The spacing stays open to an empty selection; the colour does not.
    EXPECT_TRUE(panel.GetPane(InspectorTextPanel::kLineSpacing)->IsEnabled());
    EXPECT_FALSE(panel.GetPane(InspectorTextPanel::kBackground)->IsEnabled());

    Select({a, b});
    EXPECT_EQ(panel.GetCurrentMenuItem(InspectorTextPanel::kParagraphSpacing), 3);
    EXPECT_EQ(panel.GetUTF8PopupButtonChoice(InspectorTextPanel::kLineSpacing), "150%");
    Pick(panel, InspectorTextPanel::kParagraphSpacing, "0");
    EXPECT_EQ(a->GetString("ParagraphSpacing"), "0");
    EXPECT_EQ(b->GetString("ParagraphSpacing"), "0");
    Pick(panel, InspectorTextPanel::kLineSpacing, "125%");
    EXPECT_EQ(a->GetString("LineSpacing"), "125");
    Pick(panel, InspectorTextPanel::kLineSpacing, "normal");
    EXPECT_FALSE(a->HasImmediate("LineSpacing"));
    EXPECT_FALSE(b->HasImmediate("LineSpacing"));
    EXPECT_EQ(posted->size(), 3u);

    // Mixed spacing shows the first items.
    a->SetLong("ParagraphSpacing", 2);
    b->SetLong("ParagraphSpacing", 6);
    Select({a, b});
    EXPECT_EQ(panel.GetCurrentMenuItem(InspectorTextPanel::kParagraphSpacing), 1);
}

TEST_F(InspectorTextPanelsTest, ASpacingChangeKeepsTextTypedInAnOpenWindowAndIsReportedOnce) {
    InspectorTextPanel& panel = TextPanel();
    Select({a});
    behind->SetParent(a);
    bool spacingChangedFirst = true;
    behind->onInscribe = [&](Node* note) {
        spacingChangedFirst = a->HasImmediate("LineSpacing");
        if (note)
            note->SetText("typed, not yet saved");
    };
    behind->updates.clear();
    Pick(panel, InspectorTextPanel::kLineSpacing, "200%");
    EXPECT_FALSE(spacingChangedFirst);
    EXPECT_EQ(a->GetText(), "typed, not yet saved");
    EXPECT_EQ(a->GetString("LineSpacing"), "200");
    EXPECT_EQ(behind->updates.size(), 1u);
}

} // namespace
