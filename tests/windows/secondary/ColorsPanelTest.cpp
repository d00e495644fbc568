// The colours panel: creating, replacing, picking and deleting named colours through its
// fields and buttons, the chosen row kept by its whole name, and the colour scheme file it
// saves: its bytes, what another document reads back from it, and a failed or cancelled
// save leaving the disk as it was.

#include "windows/secondary/AttributeBrowserFixture.h"

#include "app/Prefs.h"
#include "document/Colors.h"
#include "document/LarchColorReader.h"
#include "foundation/SFile.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LTextColumn.h"
#include "windows/secondary/ColorSwatchPane.h"
#include "windows/secondary/SystemColorPanel.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Names = std::vector<std::string>;
// The id serves both to show the panel and to find it, so it has to follow the panel's place in
// the browser, two after the first.
constexpr PaneIDT kColorsPanel = AttributeView::kFirstPanel + 2;

// Reads in binary so that saved files compare byte for byte, line ends included. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Gives each test a browser over a document, from the base fixture, and a folder of its own on
// disk for the scheme files it saves.
struct ColorsPanelTest : AttributeBrowserTest {
    std::filesystem::path folder;

    void SetUp() override {
        AttributeBrowserTest::SetUp();
        // The process id and the test's name keep test runs going on at the same time out of each
        // other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("qf-colors-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        // The failed save test leaves its file read-only, so the owner's rights come back before
        // the folder is removed. In the other tests the file may not exist; the error code
        // overload then reports that without throwing.
        std::filesystem::permissions(folder / "scheme.qfc", std::filesystem::perms::owner_all,
                                     ignored);
        std::filesystem::remove_all(folder, ignored);
        AttributeBrowserTest::TearDown();
    }

    // The document's colours become exactly these.
    static void SetColors(Hypertext* h, const std::vector<std::pair<std::string, PColor>>& all) {
        Colors& colours = *h->GetColorTable();
        // The names are copied out first, so that no entry is deleted while the loop is still
        // walking the table.
        Names old;
        for (const auto& entry : colours)
            old.push_back(entry.first);
        for (const std::string& name : old)
            colours.Delete(name);
        for (const auto& [name, colour] : all)
            colours.Add(name, colour);
    }
    static SystemColorPanel& Panel(AttributeView* browser) {
        browser->ShowPanel(kColorsPanel);
        return *dynamic_cast<SystemColorPanel*>(browser->FindPanel(kColorsPanel));
    }
    static LTextColumn& List(SystemColorPanel& panel) {
        return *panel.Get<LTextColumn>(SystemColorPanel::kList);
    }
    static Names Rows(const LTextColumn& list) {
        Names rows;
        // Rows count from 1, so the last one is CountRows() itself.
        for (UInt32 row = 1; row <= list.CountRows(); ++row)
            rows.push_back(list.GetRowText(row));
        return rows;
    }
    static std::string Chosen(const LTextColumn& list) {
        STableCell cell;
        // A dash stands for no selection, which keeps it apart from a row whose text is empty.
        return list.GetFirstSelectedCell(cell) ? list.GetRowText(cell.row) : "-";
    }
    static void Press(SystemColorPanel& panel, PaneIDT button) {
        // Goes through the control, so the test also covers the way from the button to the panel's
        // action.
        panel.GetControl(button)->SimulateHotSpotClick();
    }
    std::string Hex(const std::string& name) const {
        // Two digits a channel show only the high byte of its 16 bits: 0x1000 gives "10".
        return PColor::ToString(larch->GetColorTable()->Get(name).GetRGBColor());
    }
};

TEST_F(ColorsPanelTest, ApplyWithNoRowCreatesTheColourAndAnExistingNameReplacesItsColour) {
    SetColors(larch, {{"normal", PColor()},
                      {"ash", PColor(0x1000, 0x1000, 0x1000)},
                      {"moss", PColor(0x2000, 0x4000, 0x2000)}});
    AttributeView* browser = Browser(doc);
    SystemColorPanel& panel = Panel(browser);
    LTextColumn& list = List(panel);
    EXPECT_EQ(Rows(list), (Names{"ash", "moss"})); // "normal" is kept but never listed
    EXPECT_EQ(panel.GetControl(SystemColorPanel::kApply)->GetDescriptor(), "Create");
    EXPECT_FALSE(panel.GetControl(SystemColorPanel::kDelete)->IsEnabled());

    // Cleared here so that the check after the press proves that Apply itself marked the document.
    doc->SetModified(false);
    panel.SetUTF8EditText(SystemColorPanel::kName, "clay");
    panel.SetUTF8EditText(SystemColorPanel::kValue, "#C08040");
    Press(panel, SystemColorPanel::kApply);
    // The typed digits were upper case; the colour is formatted anew in lower case, and the value
    // field is rewritten to match.
    EXPECT_EQ(Hex("clay"), "#c08040");
    EXPECT_EQ(Rows(list), (Names{"ash", "clay", "moss"}));
    // The new row is chosen at once, which is what turns the button from "Create" to "Change" and
    // enables Delete.
    EXPECT_EQ(Chosen(list), "clay");
    EXPECT_EQ(panel.GetUTF8EditText(SystemColorPanel::kValue), "#c08040");
    EXPECT_EQ(panel.GetControl(SystemColorPanel::kApply)->GetDescriptor(), "Change");
    EXPECT_TRUE(panel.GetControl(SystemColorPanel::kDelete)->IsEnabled());
    EXPECT_TRUE(doc->IsModified());

    // With "ash" chosen, the typed name decides which colour changes.
    list.SelectCell(STableCell(1, 1));
    EXPECT_EQ(panel.GetUTF8EditText(SystemColorPanel::kName), "ash");
    // The row still says "ash" while the field says "moss". The field wins: "ash" keeps #101010
    // and the choice moves to "moss".
    panel.SetUTF8EditText(SystemColorPanel::kName, "moss");
    panel.SetUTF8EditText(SystemColorPanel::kValue, "#010203");
    Press(panel, SystemColorPanel::kApply);
    EXPECT_EQ(Hex("moss"), "#010203");
    EXPECT_EQ(Hex("ash"), "#101010");
    EXPECT_EQ(Chosen(list), "moss");

    // An empty name field acts on the chosen row; an empty name does nothing.
    panel.SetUTF8EditText(SystemColorPanel::kName, "");
    panel.SetUTF8EditText(SystemColorPanel::kValue, "#ffffff");
    Press(panel, SystemColorPanel::kApply);
    EXPECT_EQ(Hex("moss"), "#ffffff");
    // Unselecting also empties the name field, so the next press has neither a typed name nor a
    // row to fall back on, and the list stays at three.
    list.UnselectAllCells();
    EXPECT_EQ(panel.GetControl(SystemColorPanel::kApply)->GetDescriptor(), "Create");
    EXPECT_EQ(panel.GetUTF8EditText(SystemColorPanel::kName), "");
    Press(panel, SystemColorPanel::kApply);
    EXPECT_EQ(Rows(list), (Names{"ash", "clay", "moss"}));
}

TEST_F(ColorsPanelTest, PickStoresThePickersAnswerOrTheStartingColourWhenCancelled) {
    SetColors(larch, {});
    AttributeView* browser = Browser(doc);
    SystemColorPanel& panel = Panel(browser);
    panel.SetUTF8EditText(SystemColorPanel::kName, "dusk");
    panel.SetUTF8EditText(SystemColorPanel::kValue, "#102030");
    // An empty answer plays the user cancelling the picker.
    display().QueuePickedColor(std::nullopt);
    doc->SetModified(false);
    Press(panel, SystemColorPanel::kPick);
    // Cancelling still creates the colour, with the value typed in the field, and so still marks
    // the document as modified.
    EXPECT_EQ(Hex("dusk"), "#102030");
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(display().ShownPickers().size(), 1u);
    EXPECT_EQ(display().ShownPickers()[0].prompt, "Color:");
    // The picker starts from the typed value, each byte doubled to fill 16 bits: the green 20 of
    // #102030 becomes 0x2020.
    EXPECT_EQ(display().ShownPickers()[0].initial.green, 0x2020);

    display().QueuePickedColor(RGBColor{0xAAAA, 0xBBBB, 0xCCCC});
    // The name field still holds "dusk", so the second answer replaces that colour.
    Press(panel, SystemColorPanel::kPick);
    EXPECT_EQ(Hex("dusk"), "#aabbcc");
    EXPECT_EQ(Chosen(List(panel)), "dusk");
}

TEST_F(ColorsPanelTest, DeleteRemovesTheChosenColourOnly) {
    SetColors(larch, {{"ash", PColor()}, {"moss", PColor()}});
    AttributeView* browser = Browser(doc);
    SystemColorPanel& panel = Panel(browser);
    LTextColumn& list = List(panel);
    // Rows are in name order, so row 2 is "moss".
    list.SelectCell(STableCell(2, 1));
    doc->SetModified(false);
    Press(panel, SystemColorPanel::kDelete);
    EXPECT_FALSE(larch->GetColorTable()->Has("moss"));
    EXPECT_EQ(Rows(list), (Names{"ash"}));
    EXPECT_TRUE(doc->IsModified());
    // Nothing chosen: a typed name is not deleted.
    panel.SetUTF8EditText(SystemColorPanel::kName, "ash");
    // Called directly because the button is disabled while no row is chosen; the panel has to
    // refuse by itself.
    panel.Delete();
    EXPECT_TRUE(larch->GetColorTable()->Has("ash"));
}

TEST_F(ColorsPanelTest, ALongNameIsChosenAgainAfterApply) {
    SetColors(larch, {{"ash", PColor()}});
    AttributeView* browser = Browser(doc);
    SystemColorPanel& panel = Panel(browser);
    // 300 characters, ending in a mark of its own: a name cut at 255 would lose the "!" and be
    // another colour.
    const std::string name = "z" + std::string(298, 'q') + "!";
    panel.SetUTF8EditText(SystemColorPanel::kName, name);
    // The field holds 255 characters of a name typed in; the panel's own text is whole.
    panel.Get<LEditText>(SystemColorPanel::kName)->SetUTF8Text(name);
    panel.SetUTF8EditText(SystemColorPanel::kValue, "#123456");
    Press(panel, SystemColorPanel::kApply);
    ASSERT_TRUE(larch->GetColorTable()->Has(name));
    EXPECT_EQ(Chosen(List(panel)), name);
    EXPECT_EQ(panel.GetUTF8EditText(SystemColorPanel::kName), name);
    // Applied again unchanged, the same colour changes, under the whole name.
    panel.SetUTF8EditText(SystemColorPanel::kValue, "#654321");
    Press(panel, SystemColorPanel::kApply);
    EXPECT_EQ(Hex(name), "#654321");
    // "ash" and the long name. Had the second Apply used a shortened name, there would be a third
    // row.
    EXPECT_EQ(Rows(List(panel)).size(), 2u);
}

// The table and preferences of the golden file.
void SchemeDocument(Hypertext* h) {
    // One name holds the characters XML reserves, the other holds UTF-8 beyond ASCII. The second
    // literal is split before "d" because d is a hex digit and would otherwise be read into the
    // escape before it.
    ColorsPanelTest::SetColors(h, {{"normal", PColor(0, 0, 0)},
                                   {"a&b<\"'>", PColor(0x0A00, 0x0B00, 0x0C00)},
                                   {"\xC5\x81\xC3\xB3"
                                    "d\xC5\xBA",
                                    PColor(0xFFFF, 0x8000, 0)}});
    Prefs* prefs = h->GetPreferences();
    prefs->mMapFont = "Geneva & Co";
    prefs->mTextFont = "Times";
    prefs->SetMapLabelSize(14);
    prefs->SetTextSize(12);
    prefs->SetParagraphSpacing(6);
}

TEST_F(ColorsPanelTest, SaveWritesTheSchemeFileThatAnotherDocumentReadsBack) {
    SchemeDocument(larch);
    AttributeView* browser = Browser(doc);
    SystemColorPanel& panel = Panel(browser);
    const std::string path = (folder / "scheme.qfc").string();
    display().QueueFileChoice(path);
    Press(panel, SystemColorPanel::kSave);
    ASSERT_EQ(display().FileRequests().size(), 1u);
    EXPECT_EQ(display().FileRequests()[0].proposedName, "color scheme.qfc");
    EXPECT_EQ(display().FileRequests()[0].fileType, FourCC("TEXT"));
    // The comparison is exact, so a change to the writer's order, spacing or escaping also needs a
    // new golden file.
    EXPECT_EQ(ReadFile(path), ReadFile(std::string(QF_FIXTURES) + "/colors/scheme.qfc"));
    const SFile saved(FSSpec::FromPath(path));
    EXPECT_EQ(saved.GetType(), FourCC("TEXT"));
    EXPECT_EQ(saved.GetCreator(), FourCC("Wisp"));

    // Another document takes the colours, keeps its own others, and takes the settings.
    LarchDoc* other = NewDocument();
    Hypertext* second = other->GetHypertext();
    // "moss" is not in the scheme and must survive; "normal" is in it and must turn from red to
    // black, which shows that the unlisted colour is saved too.
    SetColors(second, {{"moss", PColor(1, 2, 3)}, {"normal", PColor(0xFFFF, 0, 0)}});
    {
        // The reader is gone before the checks, so they see what the document itself keeps.
        LarchColorReader reader(second);
        ASSERT_TRUE(reader.Parse(ReadFile(path)));
    }
    Names names;
    for (const auto& [name, rgb] : *second->GetColorTable())
        names.push_back(name + PColor::ToString(rgb));
    // "moss" reads #000000 because its channels 1, 2 and 3 have empty high bytes. The last name
    // starts with byte 0xC5 and so sorts after the ASCII ones.
    EXPECT_EQ(names, (Names{"a&b<\"'>#0a0b0c", "moss#000000", "normal#000000",
                            "\xC5\x81\xC3\xB3"
                            "d\xC5\xBA#ff8000"}));
    const Prefs* prefs = second->GetPreferences();
    EXPECT_EQ(prefs->mMapFont, "Geneva & Co");
    EXPECT_EQ(prefs->mTextFont, "Times");
    EXPECT_EQ(prefs->GetMapLabelSize(), 14);
    EXPECT_EQ(prefs->GetTextSize(), 12);
    EXPECT_EQ(prefs->GetParagraphSpacing(), 6);
}

TEST_F(ColorsPanelTest, NamesWithControlsAndLineBreaksReadBackAsWritten) {
    // If saving or reading folded line ends, the carriage return would come back as a line feed,
    // and the lookup under the original name would miss.
    const std::string odd = "tab\there\nline\rend";
    SetColors(larch, {{odd, PColor(0x1200, 0x3400, 0x5600)}});
    const std::string path = (folder / "scheme.qfc").string();
    display().QueueFileChoice(path);
    Panel(Browser(doc)).SaveColors();
    LarchDoc* other = NewDocument();
    SetColors(other->GetHypertext(), {});
    LarchColorReader reader(other->GetHypertext());
    ASSERT_TRUE(reader.Parse(ReadFile(path)));
    EXPECT_EQ(PColor::ToString(other->GetHypertext()->GetColorTable()->Get(odd).GetRGBColor()),
              "#123456");
}

TEST_F(ColorsPanelTest, ACancelledOrFailedSaveLeavesTheDiskAsItWas) {
    SchemeDocument(larch);
    SystemColorPanel& panel = Panel(Browser(doc));
    display().QueueFileCancel();
    panel.SaveColors();
    // An empty folder also rules out a partly written or temporary file left beside the target.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(display().Shown().empty());

    // A file that may not be written keeps its bytes, and the user hears which file failed.
    const std::string path = (folder / "scheme.qfc").string();
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // write permission goes.
    std::ofstream(path) << "old scheme\n";
    ::chmod(path.c_str(), 0444);
    display().QueueFileChoice(path);
    panel.SaveColors();
    EXPECT_EQ(ReadFile(path), "old scheme\n");
    // One message in all: the cancelled save before it showed none.
    ASSERT_EQ(display().Shown().size(), 1u);
    const auto& texts = display().Shown()[0].texts;
    // The message may be split over several texts, so the quoted file name is looked for in each
    // of them.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.find("\"scheme.qfc\"") != std::string::npos;
    }));
}

} // namespace

TEST_F(ColorsPanelTest, TheChosenColourShowsInTheSwatches) {
    SetColors(larch, {{"normal", PColor()},
                      {"ash", PColor(0x1000, 0x1000, 0x1000)},
                      {"moss", PColor(0x2000, 0x4000, 0x2000)}});
    SystemColorPanel& panel = Panel(Browser(doc));
    auto* swatch = panel.Get<ColorSwatchPane>(SystemColorPanel::kSwatch);
    ASSERT_NE(swatch, nullptr);
    EXPECT_FALSE(swatch->HasValue());
    // "normal" is not listed, so row 2 is "moss" although the table holds three colours.
    List(panel).SelectCell(STableCell(2, 1));
    EXPECT_EQ(swatch->ColorName(), "moss");
    EXPECT_EQ(swatch->GetDocument(), larch);
    // Swatch 1 carries the "darker" prefix and swatch 3 has none, so swatch 3 must show the stored
    // colour itself.
    EXPECT_EQ(swatch->GetColorName(1), "darker moss");
    EXPECT_EQ(PColor::ToString(swatch->GetColor(3).GetRGBColor()), Hex("moss"));
}
