// The toolbox's text-bearing parts keep UTF-8 whole, and their Mac Roman forms give what they
// always gave.

#include "support/UnicodeSamples.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LMenuController.h"
#include "toolbox/framework/LTableView.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/StDialogHandler.h"
#include "toolbox/gfx/MacRomanText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using testing_texts::UnicodeSamples;

// One kind of text-bearing part: sets and gets its text by the UTF-8 and the 8-bit forms.
struct Part {
    const char* kind;
    std::function<void(const std::string&)> setUTF8, setMacRoman;
    std::function<std::string()> getUTF8, getMacRoman;
};

template <typename P> Part PanePart(const char* kind, P& pane) {
    return {kind, [&pane](const std::string& t) { pane.SetUTF8Descriptor(t); },
            [&pane](const std::string& t) { pane.SetDescriptor(t); },
            [&pane] { return pane.GetUTF8Descriptor(); }, [&pane] { return pane.GetDescriptor(); }};
}

class UnicodeParts : public testing::Test {
protected:
    LStaticText label{1, Rect{0, 0, 20, 100}, ""};
    LPushButton button{2, Rect{0, 0, 20, 100}, 0, ""};
    LCheckBox check{3, Rect{0, 0, 20, 100}, 0, ""};
    LEditText field{4, Rect{0, 0, 20, 100}, nullptr, "", 255};
    LWindow window{0, "", Rect{40, 40, 240, 440}, nullptr};
    LTableView table{5, Rect{0, 0, 100, 100}};
    LMenu menu{200, ""};
    LMenuController popup;

    std::vector<Part> Parts() {
        std::vector<Part> parts{PanePart("static text", label), PanePart("button", button),
                                PanePart("check box", check), PanePart("window title", window)};
        parts.push_back({"edit field", [this](const std::string& t) { field.SetUTF8Text(t); },
                         [this](const std::string& t) { field.SetText(t); },
                         [this] { return field.GetUTF8Text(); },
                         [this] { return field.GetText(); }});
        parts.push_back({"table row",
                         [this](const std::string& t) {
                             table.RemoveAllRows();
                             table.AddUTF8Row(t);
                         },
                         [this](const std::string& t) {
                             table.RemoveAllRows();
                             table.AddRow(t);
                         },
                         [this] { return table.GetUTF8RowText(0); },
                         [this] { return table.GetRowText(0); }});
        parts.push_back({"menu item",
                         [this](const std::string& t) {
                             menu.RemoveItem(1);
                             menu.AppendUTF8Command(t, 1);
                         },
                         [this](const std::string& t) {
                             menu.RemoveItem(1);
                             menu.AppendCommand(t, 1);
                         },
                         [this] { return menu.GetItem(1)->text; },
                         [this] { return menu.GetItemText(1); }});
        parts.push_back({"menu title", [this](const std::string& t) { menu.SetUTF8Title(t); },
                         [this](const std::string& t) { menu.SetTitle(t); },
                         [this] { return menu.GetUTF8Title(); },
                         [this] { return menu.GetTitle(); }});
        parts.push_back({"pop-up item",
                         [this](const std::string& t) {
                             popup.DeleteAllMenuItems();
                             popup.AppendUTF8Menu(t);
                         },
                         [this](const std::string& t) {
                             popup.DeleteAllMenuItems();
                             popup.AppendMenu(t);
                         },
                         [this] { return popup.GetMenu()->GetItem(1)->text; },
                         [this] { return popup.GetMenu()->GetItemText(1); }});
        return parts;
    }
};

} // namespace

TEST_F(UnicodeParts, EachPartGivesBackTheUTF8ItWasGivenWhole) {
    for (Part& part : Parts())
        for (const auto& sample : UnicodeSamples()) {
            part.setUTF8(sample.text);
            EXPECT_EQ(part.getUTF8(), sample.text) << part.kind << ", " << sample.what;
            // The 8-bit getter answers what the Mac Roman conversion has always answered.
            EXPECT_EQ(part.getMacRoman(), toolbox::UTF8ToMacRoman(sample.text))
                << part.kind << ", " << sample.what;
        }
}

TEST_F(UnicodeParts, TheMacRomanFormsGiveBackWhatTheyWereGiven) {
    // "café ±" and the apple in Mac Roman: each has its own Unicode character.
    const std::string macRoman = "caf\x8E \xB1 \xF0";
    for (Part& part : Parts()) {
        part.setMacRoman(macRoman);
        EXPECT_EQ(part.getMacRoman(), macRoman) << part.kind;
        EXPECT_EQ(part.getUTF8(), "caf\xC3\xA9 \xC2\xB1 \xEF\xA3\xBF") << part.kind;
    }
    // A character Mac Roman lacks reads as "?" there, and whole in UTF-8.
    label.SetUTF8Descriptor("\xE7\xAC\x94 x");
    EXPECT_EQ(label.GetDescriptor(), "? x");
}

TEST(UnicodeEditField, TheLimitCountsCharactersAndNeverCutsOne) {
    LEditText field(1, Rect{0, 0, 20, 100}, nullptr, "", 4);
    field.SetUTF8Text("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xF0\x9F\x92\xA1!"); // 日本語💡!
    EXPECT_EQ(field.GetUTF8Text(), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xF0\x9F\x92\xA1");

    // Typing past the limit drops what does not fit, never what the field holds.
    field.SetUTF8Text("ab");
    field.SetSelection(1, 1);
    field.TypeUTF8Text("\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(field.GetUTF8Text(), "a\xC3\xA9\xC3\xA9"
                                   "b");
    EXPECT_EQ(field.GetSelectionStart(), 5);

    // A selection inside a character starts at the character.
    field.SetSelection(2, 4);
    EXPECT_EQ(field.GetSelectionStart(), 1);
    EXPECT_EQ(field.GetSelectionEnd(), 3);
}

TEST(UnicodeEditField, DeletingAroundTheCaretTakesWholeCharacters) {
    LEditText field(1, Rect{0, 0, 20, 100}, nullptr, "", 255);
    field.SetUTF8Text("a\xE6\x97\xA5\xF0\x9F\x92\xA1"
                      "b");
    field.SetSelection(4, 4); // between 日 and 💡
    field.DeleteAroundCaret(1, 1);
    EXPECT_EQ(field.GetUTF8Text(), "ab");
    EXPECT_EQ(field.GetSelectionStart(), 1);
    field.DeleteAroundCaret(5, 5); // more than there is
    EXPECT_EQ(field.GetUTF8Text(), "");
}

TEST(UnicodeMenu, ItemSyntaxReadsEitherFormAndTheKeysStayOneCharacter) {
    LMenu menu(200, "");
    menu.AppendUTF8Items("\xE7\xAC\x94/K;(caf\xC3\xA9;-");
    menu.AppendItems("caf\x8E!\x12");
    ASSERT_EQ(menu.CountItems(), 4);
    EXPECT_EQ(menu.GetItem(1)->text, "\xE7\xAC\x94");
    EXPECT_EQ(menu.GetItem(1)->key, 'K');
    EXPECT_EQ(menu.GetItem(2)->text, "caf\xC3\xA9");
    EXPECT_FALSE(menu.GetItem(2)->enabled);
    EXPECT_EQ(menu.GetItem(3)->text, "-");
    EXPECT_EQ(menu.GetItem(4)->text, "caf\xC3\xA9");
    EXPECT_EQ(menu.GetItem(4)->mark, 0x12);
}

TEST(UnicodeDialog, AShownDialogAndItsTypedAnswerKeepTheText) {
    constexpr ResIDT kDialog = 30077;
    toolbox::WindowResource w;
    w.id = kDialog;
    w.bounds = Rect{100, 100, 200, 400};
    w.modal = true;
    toolbox::PaneResource label;
    label.classID = LStaticText::class_ID;
    label.paneID = 100;
    toolbox::PaneResource field;
    field.classID = LEditText::class_ID;
    field.paneID = 101;
    toolbox::PaneResource ok;
    ok.classID = LPushButton::class_ID;
    ok.paneID = 1;
    ok.text = "OK";
    ok.message = msg_OK;
    w.panes = {label, field, ok};
    toolbox::ResourceStore::Get().AddWindow(w);
    auto& display = toolbox::HeadlessDisplay::Get();
    for (const auto& sample : UnicodeSamples()) {
        display.Reset();
        display.QueueAnswer(toolbox::DialogAnswer().Type(101, sample.text).Press(msg_OK));
        StDialogHandler handler(kDialog, nullptr);
        handler.GetDialog()->SetUTF8Descriptor(sample.text);
        handler.GetDialog()->FindPaneByID(100)->SetUTF8Descriptor(sample.text);
        EXPECT_EQ(handler.DoDialog(), msg_OK);
        auto* typed = dynamic_cast<LEditText*>(handler.GetDialog()->FindPaneByID(101));
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(typed->GetUTF8Text(), sample.text) << sample.what;
        ASSERT_EQ(display.Shown().size(), 1u);
        EXPECT_EQ(display.Shown()[0].title, sample.text) << sample.what;
        EXPECT_EQ(display.Shown()[0].texts.front(), sample.text) << sample.what;
    }
}
