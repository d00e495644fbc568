// The inspector's fill, border, shadow and badge panels: each control shows the selection's
// shared value and changes every selected note in one undoable step; nothing selected
// disables what it lists; a cancelled colour picker and a rebuild post nothing.

#include "windows/secondary/InspectorFixture.h"

#include "document/CMultipleUndoer.h"
#include "document/Colors.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "windows/secondary/InspectorBadgePanel.h"
#include "windows/secondary/InspectorBorderPanel.h"
#include "windows/secondary/InspectorFillPanel.h"
#include "windows/secondary/InspectorShadowPanel.h"

namespace {

using Fill = InspectorFillPanel;
using Border = InspectorBorderPanel;
using Shadow = InspectorShadowPanel;

// Three notes stand in an open inspector before any test body runs. A test sets attributes on the
// notes, then calls Select, which runs the repeaters so the panels reread the notes. It then
// drives a control with Choose, Check or Type and compares the notes with the undo texts gathered
// in posted. A value set on a note after Select is not sure to show until the next Select or Idle.
// The panel helpers go through the fixture's inspector pointer, so Open has to come first, as
// SetUp arranges.
struct InspectorPanelsTest : InspectorTest {
    CNode* a = nullptr;
    CNode* b = nullptr;
    CNode* c = nullptr;
    void SetUp() override {
        InspectorTest::SetUp();
        // Puts a named colour in the table, so the colour menus have an entry at index 3 for the
        // tests that read it with at(3), which throws on a shorter list.
        larch.GetColorTable()->Add("teal", PColor(0x0000, 0x8080, 0x8080));
        a = Note("A");
        b = Note("B");
        c = Note("C");
        Open();
    }
    // Clicks the tab before looking the panel up, because a panel does not exist until its tab has
    // been shown. The result is null if the panel found is of another class.
    Fill* FillPanel() { return Tab<Fill>(1, InspectorView::kFillPanel); }
    Border* BorderPanel() { return Tab<Border>(2, InspectorView::kBorderPanel); }
    Shadow* ShadowPanel() { return Tab<Shadow>(3, InspectorView::kShadowPanel); }
    // The badge panel shares tab 3 with the shadow panel; the two are told apart by their pane ID.
    InspectorBadgePanel* BadgePanel() {
        return Tab<InspectorBadgePanel>(3, InspectorView::kBadgePanel);
    }
};

TEST_F(InspectorPanelsTest, NothingSelectedDisablesTheListedControlsButTheDashBox) {
    // Showing another tab leaves the earlier panels alive, so all four pointers stay usable below.
    Fill* fill = FillPanel();
    Border* border = BorderPanel();
    Shadow* shadow = ShadowPanel();
    InspectorBadgePanel* badge = BadgePanel();
    const struct {
        EPane* panel;
        std::vector<long> disabled;
        std::vector<long> enabled;
    } cases[] = {
        {fill, {Fill::kColor, Fill::kColorModifier, Fill::kColor2, Fill::kColor2Modifier,
                Fill::kPattern, Fill::kFill, Fill::kTranslucent, Fill::kBadge}, {}},
        {border, {Border::kColor, Border::kColorModifier, Border::kColorSwatch, Border::kBevel,
                  Border::kWidth}, {Border::kDash}},
        {shadow, {Shadow::kShadow, Shadow::kColor, Shadow::kColorModifier, Shadow::kColorSwatch},
         {Shadow::kDistance, Shadow::kBlur}},
        {badge, {InspectorBadgePanel::kBadge}, {}},
    };
    for (const auto& k : cases) {
        for (long id : k.disabled)
            EXPECT_FALSE(Enabled(*k.panel, id)) << id;
        for (long id : k.enabled)
            EXPECT_TRUE(Enabled(*k.panel, id)) << id;
    }
    // With nothing selected the dash box shows on, still posts, and changes no note.
    EXPECT_TRUE(border->GetCheckbox(Border::kDash));
    Check(*border, Border::kDash, false);
    // Exactly one entry also shows that making the four panels posted nothing before this click.
    EXPECT_EQ(posted->size(), 1u);
    // The fill panel is behind tab 3 by now, so this also checks that a panel out of view follows
    // the selection.
    Select({a});
    EXPECT_TRUE(Enabled(*fill, Fill::kPattern));
    EXPECT_TRUE(Enabled(*shadow, Shadow::kShadow));
}

TEST_F(InspectorPanelsTest, ATabShownFirstIsMadeAndFilledFromTheSelectionAtOnce) {
    a->Set("Border", "4");
    Select({a});
    // Null here shows that the panel is made by the tab click, after the selection was set. It
    // therefore has to fill itself, with no later selection change to prompt it.
    EXPECT_EQ(inspector->FindPanel(InspectorView::kBorderPanel), nullptr);
    Border* border = BorderPanel();
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(Item(*border, Border::kWidth), 3);
    EXPECT_TRUE(Enabled(*border, Border::kBevel));
    EXPECT_EQ(inspector->GetPanelArea()->GetCurrentIndex(), 2);
}

TEST_F(InspectorPanelsTest, RebuildingForANewSelectionPostsNothing) {
    // Values the fill controls show differently from the other notes' defaults, so the rebuilds
    // below have to move the pop-up and the box.
    a->Set("Pattern", "gradient");
    b->Set("Opacity", "50");
    // The panels must exist before the selections change, or there would be no controls to
    // rebuild.
    FillPanel();
    BorderPanel();
    ShadowPanel();
    // Goes through single, mixed and empty selections. The tests play the user with SetValue, so a
    // rebuild that let its own control settings through as messages would post an action here.
    for (const std::vector<Node*>& selected : std::vector<std::vector<Node*>>{
             {a}, {b}, {a, b, c}, {}, {c}})
        Select(selected);
    EXPECT_TRUE(posted->empty());
    EXPECT_EQ(doc.Undoer()->ActionCount(), 0u);
}

TEST_F(InspectorPanelsTest, TheFillPanelShowsSharedValuesAndWritesThem) {
    Fill* fill = FillPanel();
    // Item 5 is the gradient. A value the menu does not list, such as "plaid", falls back to item
    // 1, while notes that differ and notes with an empty pattern show item 3. In the third row the
    // middle note alone differs.
    const struct {
        const char* pattern[3];
        int item;
    } patterns[] = {{{"gradient", "gradient", "gradient"}, 5},
                    {{"plaid", "plaid", "plaid"}, 1},
                    {{"lines", "radial", "lines"}, 3},
                    {{"", "", ""}, 3}};
    for (const auto& p : patterns) {
        a->Set("Pattern", std::string(p.pattern[0]));
        b->Set("Pattern", std::string(p.pattern[1]));
        c->Set("Pattern", std::string(p.pattern[2]));
        Select({a, b, c});
        EXPECT_EQ(Item(*fill, Fill::kPattern), p.item) << p.pattern[0];
    }
    // The box is on for a shared 50. Another shared value, or a mix that includes 50, leaves it
    // off.
    const struct {
        const char* opacity[2];
        bool on;
    } opacities[] = {{{"50", "50"}, true}, {{"75", "75"}, false}, {{"50", "75"}, false}};
    for (const auto& o : opacities) {
        a->Set("Opacity", std::string(o.opacity[0]));
        b->Set("Opacity", std::string(o.opacity[1]));
        Select({a, b});
        EXPECT_EQ(fill->GetCheckbox(Fill::kTranslucent), o.on) << o.opacity[1];
    }
    Select({a, b});
    // The last row left 50 and 75, which shows the box off, so turning it on is a real change and
    // writes 50 to both notes. Turning it off writes 100 and does not bring back the old 75.
    Check(*fill, Fill::kTranslucent, true);
    EXPECT_EQ(Values({a, b}, "Opacity"), "50 50");
    Check(*fill, Fill::kTranslucent, false);
    EXPECT_EQ(Values({a, b}, "Opacity"), "100 100");
    // Item 1 removes each note's own pattern instead of storing a value, hence the test with
    // HasImmediate.
    Choose(*fill, Fill::kPattern, 1);
    EXPECT_FALSE(a->HasImmediate("Pattern") || b->HasImmediate("Pattern"));
    Choose(*fill, Fill::kPattern, 6);
    EXPECT_EQ(Values({a, b}, "Pattern"), "radial radial");
    // Four control changes give four entries, though each touched two notes; the selections made
    // above add none.
    EXPECT_EQ(*posted, (std::vector<std::string>{"Undo Attribute Change", "Undo Attribute Change",
                                                 "Undo Border Style", "Undo Border Style"}));
}

TEST_F(InspectorPanelsTest, AColourChoiceRecoloursEverySelectedNoteInOneUndoStep) {
    larch.Root()->Set("Color", std::string("red"));
    a->Set("Color", std::string("red"));
    b->Set("Color", std::string("green"));
    // No colour was set on this note, so this is the value it takes from its default, which the
    // undo must bring back.
    const std::string before = c->GetString("Color");
    Fill* fill = FillPanel();
    Select({a, b, c});
    // Notes that differ show the first item.
    EXPECT_EQ(Item(*fill, Fill::kColor), 1);
    // The first of the document's colours, after "normal", "custom" and a separator.
    const std::string named = Items(*fill, Fill::kColor).at(3);
    // Menu items count from 1 and the vector from 0, so item 4 is the text read with at(3).
    Choose(*fill, Fill::kColor, 4);
    // No "~" in the result means the third note now holds the colour itself, as the other two do.
    EXPECT_EQ(Values({a, b, c}, "Color"), named + " " + named + " " + named);
    EXPECT_EQ(*posted, std::vector<std::string>{"Undo Color"});
    EXPECT_EQ(fill->GetUTF8PopupButtonChoice(Fill::kColor), named);
    Undo();
    // Read with GetString because Values would put "~" before the third note, which has no colour
    // of its own again after the undo.
    EXPECT_EQ(a->GetString("Color") + " " + b->GetString("Color") + " " + c->GetString("Color"),
              "red green " + before);
    // A value every note takes from the default shows "normal".
    Select({c});
    EXPECT_EQ(fill->GetUTF8PopupButtonChoice(Fill::kColor), "normal");
}

TEST_F(InspectorPanelsTest, TransparentIsOfferedOnlyWhenEveryNoteIsAnAdornment) {
    Adornment* one = Adorn(larch.Root(), 0, 0, 4, 4);
    Adornment* two = Adorn(larch.Root(), 5, 0, 4, 4);
    Fill* fill = FillPanel();
    // The empty selection needs its own row: "every note is an adornment" is trivially true of no
    // notes, yet the item must not be offered. The last row checks that the item returns after
    // being taken away.
    const struct {
        std::vector<Node*> selected;
        bool offered;
    } cases[] = {{{one, two}, true}, {{one, a}, false}, {{}, false}, {{two}, true}};
    for (const auto& k : cases) {
        Select(k.selected);
        const auto items = Items(*fill, Fill::kColor);
        // Counting, rather than searching, also catches an item added twice by repeated rebuilds.
        EXPECT_EQ(std::count(items.begin(), items.end(), "transparent"), k.offered ? 1 : 0)
            << k.selected.size();
    }
}

TEST_F(InspectorPanelsTest, TheBorderPanelsWidthBevelAndDash) {
    Border* border = BorderPanel();
    // The order of the rows matters. Width 3 has no item of its own and leaves the pop-up as it
    // was, so it reads item 3 after width 4 but item 1 after width 1.
    const struct {
        long width;
        int item;
    } widths[] = {{4, 3}, {3, 3}, {1, 1}, {3, 1}, {2, 2}};
    for (const auto& w : widths) {
        a->SetLong("Border", w.width);
        Select({a});
        EXPECT_EQ(Item(*border, Border::kWidth), w.item) << w.width;
    }
    // The last row left width 2, so this is a change; item 3 stores a width of 4, not 3.
    Choose(*border, Border::kWidth, 3);
    EXPECT_EQ(a->GetLong("Border"), 4);

    // A raised bevel or "none" turns the dash box off; "plain" and an empty value leave it
    // available.
    const struct {
        const char* bevel;
        bool dash;
    } bevels[] = {{"raised", false}, {"plain", true}, {"", true}, {"none", false}};
    for (const auto& k : bevels) {
        a->Set("BorderBevel", std::string(k.bevel));
        Select({a});
        EXPECT_EQ(Enabled(*border, Border::kDash), k.dash) << k.bevel;
    }
    a->Set("BorderDash", std::string("5"));
    b->Set("BorderDash", std::string("0"));
    // One note with a dash of 5 beside one with 0 shows the box on.
    Select({a, b});
    EXPECT_TRUE(border->GetCheckbox(Border::kDash));
    Choose(*border, Border::kBevel, 2);
    EXPECT_EQ(Values({a, b}, "BorderBevel"), "raised raised");
}

TEST_F(InspectorPanelsTest, ACancelledCustomBorderColourPostsNothing) {
    auto& screen = toolbox::HeadlessDisplay::Get();
    Border* border = BorderPanel();
    const std::string named = Items(*border, Border::kColor).at(3);
    const std::string shown = larch.TranslateColor(named).AsString();
    a->Set("BorderColor", named);
    b->Set("BorderColor", named);
    Select({a, b});
    const int custom =
        SMenu::Create(border->Get<LMenuController>(Border::kColor))->IndexOf("custom");
    // Items count from 1, so a result of 0 or less would leave nothing to choose and the rest of
    // the test without meaning.
    ASSERT_GT(custom, 0);
    // An empty answer stands for a cancelled picker. It has to be queued first, because the choice
    // on the next line opens the picker and takes the answer before returning.
    screen.QueuePickedColor(std::nullopt);
    Choose(*border, Border::kColor, custom);
    EXPECT_TRUE(posted->empty());
    EXPECT_EQ(Values({a, b}, "BorderColor"), named + " " + named);
    // Stops the test here if no picker was shown, since back() on an empty list is undefined.
    ASSERT_EQ(screen.ShownPickers().size(), 1u);
    // The picker started from the colour the selection shows, not from black.
    EXPECT_EQ(PColor(screen.ShownPickers().back().initial).AsString(), shown);
    // The pop-up must leave "custom" again after the cancel; otherwise it would show a colour the
    // notes do not have, and the next choice of "custom" would not change its value.
    EXPECT_EQ(border->GetUTF8PopupButtonChoice(Border::kColor), named);

    screen.QueuePickedColor(RGBColor{0xAA00, 0xBB00, 0xCC00});
    Choose(*border, Border::kColor, custom);
    // The high byte of each 16-bit component makes the text: 0xAA00, 0xBB00 and 0xCC00 become
    // "#aabbcc".
    EXPECT_EQ(Values({a, b}, "BorderColor"), "#aabbcc #aabbcc");
    EXPECT_EQ(posted->size(), 1u);
}

TEST_F(InspectorPanelsTest, TheShadowFieldsAreLimitedAndSeveralNotesKeepTheirOwnValues) {
    Shadow* shadow = ShadowPanel();
    Select({a});
    // Stored distances stay within -100 and 100. Leading blanks and a plus sign are accepted and
    // trailing letters dropped, so "  +7px" gives 7; text without a number gives 0, and a number
    // too long for a long stops at 100 instead of wrapping.
    const struct {
        const char* typed;
        long stored;
    } distances[] = {{"250", 100}, {"-300", -100}, {"  +7px", 7}, {"deep", 0},
                     {"99999999999999999999999", 100}};
    for (const auto& d : distances) {
        Type(*shadow, Shadow::kDistance, d.typed);
        EXPECT_EQ(a->GetLong("ShadowDistance"), d.stored) << d.typed;
    }
    // A shadowless note: editing the blur stores the shadow off with the shown distance.
    a->SetBoolean("Shadow", false);
    a->SetLong("ShadowDistance", 6);
    Select({a});
    Type(*shadow, Shadow::kBlur, "5");
    // The three values run together: shadow "false", distance "6", blur "5". No "~" appears, so
    // the note holds all three itself.
    EXPECT_EQ(Values({a}, "Shadow") + Values({a}, "ShadowDistance") + Values({a}, "ShadowBlur"),
              "false65");

    b->SetLong("ShadowDistance", 3);
    c->SetLong("ShadowDistance", 8);
    b->SetLong("ShadowBlur", 1);
    c->SetLong("ShadowBlur", 2);
    b->SetBoolean("Shadow", true);
    c->SetBoolean("Shadow", false);
    Select({b, c});
    // The value 2 is the box's mixed state, for one note with a shadow and one without.
    EXPECT_EQ(shadow->GetCtlValue(Shadow::kShadow), 2);
    Type(*shadow, Shadow::kBlur, "5");
    // With several notes the blur edit must write the blur alone; storing the one shown distance
    // too would flatten 3 and 8 to the same number.
    EXPECT_EQ(Values({b, c}, "ShadowDistance"), "3 8");
    EXPECT_EQ(Values({b, c}, "ShadowBlur"), "5 5");
    Undo();
    EXPECT_EQ(Values({b, c}, "ShadowBlur"), "1 2");
    // Empties the record so that the check below counts nothing but the call to DoColor.
    posted->clear();
    Select({});
    // Called directly because the colour controls are disabled with nothing selected, so the
    // method itself has to cope with an empty selection.
    shadow->DoColor();
    EXPECT_TRUE(posted->empty());
}

TEST_F(InspectorPanelsTest, TheBadgePanelsItemsSetKeepOrRemoveTheBadge) {
    InspectorBadgePanel* badge = BadgePanel();
    b->Set("Badge", std::string("flag"));
    Select({a, b});
    EXPECT_EQ(Item(*badge, InspectorBadgePanel::kBadge), 1);
    // Item 2 takes the badge away, leaving neither note with a value of its own.
    Choose(*badge, InspectorBadgePanel::kBadge, 2);
    EXPECT_FALSE(a->HasImmediate("Badge") || b->HasImmediate("Badge"));
    Choose(*badge, InspectorBadgePanel::kBadge, 1);
    // Item 1 stores an empty badge on both notes: two empty values joined by a blank, without the
    // "~" that a removed value would show.
    EXPECT_EQ(Values({a, b}, "Badge"), " ");
    // Item 3 leaves the badges alone, so the record still holds the two entries from the choices
    // before it.
    Choose(*badge, InspectorBadgePanel::kBadge, 3);
    EXPECT_EQ(*posted, (std::vector<std::string>{"Undo Badge", "Undo Badge"}));
}

} // namespace
