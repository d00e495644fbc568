/*
 * Checks how the font pop-up turns a font number into a menu item and back, and what it broadcasts
 * when its value changes. The fixture fills a menu of four items, then attaches a listener that
 * records the texts, so a test sees the broadcasts of its own choices only. The last test builds
 * the pop-up through the pane registry instead, with no items given.
 */
#include "app/CFontPopupMenu.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/gfx/FontCatalog.h"
#include "views/FontMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr MessageT kFontChosen = 7100;

// Keeps a copy of each text the pop-up broadcast.
struct TextListener : LListener {
    void ListenToMessage(MessageT message, void* parameter) override {
        if (message == kFontChosen)
            texts.push_back(*static_cast<std::string*>(parameter));
    }
    std::vector<std::string> texts;
};

// Items of installed families and one named in Japanese that no installed family has.
struct Popup : ::testing::Test {
    void SetUp() override {
        popup.AppendUTF8Menu("DejaVu Sans");
        popup.AppendUTF8Menu("DejaVu Serif");
        popup.AppendUTF8Menu(kJapanese);
        // Items count from 1, so this one is 4. Its name begins with the whole of item 1's, so
        // matching by prefix would pick the wrong item.
        popup.AppendUTF8Menu("DejaVu Sans Mono");
        popup.AddListener(&listener);
    }
    static constexpr const char* kJapanese = "游ゴシック体";
    CFontPopupMenu popup{1, Rect{0, 0, 20, 160}, kFontChosen, 0};
    TextListener listener;
};

short Number(const char* family) { return short(FontMenu::GetFNum(family)); }

TEST_F(Popup, ChoosesTheExactItemOfAFontAndAnswersItsNumber) {
    popup.SetInitialValue(Number("DejaVu Serif"));
    EXPECT_EQ(popup.GetCurrentMenuItem(), 2);
    EXPECT_EQ(popup.GetFontValue(), Number("DejaVu Serif"));
    popup.SetInitialValue(Number("DejaVu Sans Mono"));
    EXPECT_EQ(popup.GetCurrentMenuItem(), 4);
    EXPECT_EQ(listener.texts, (std::vector<std::string>{"DejaVu Serif", "DejaVu Sans Mono"}));
}

TEST_F(Popup, AFamilyNamedInJapaneseTravelsWhole) {
    popup.SetValue(3);
    EXPECT_EQ(popup.GetCurrentItemText(), kJapanese);
    // No such family is installed, so both sides are the number GetFNum gives for a missing name.
    EXPECT_EQ(popup.GetFontValue(), FontMenu::GetFNum(kJapanese));
    ASSERT_EQ(listener.texts.size(), 1u);
    EXPECT_EQ(listener.texts[0], kJapanese);
}

TEST_F(Popup, AFontNotInTheMenuChoosesTheApplicationFontsItem) {
    // This becomes item 5. The item appended after it shows that the fallback finds the
    // application font by name and does not just take the last item.
    popup.AppendUTF8Menu(
        toolbox::FontCatalog::Get().FamilyName(toolbox::FontCatalog::kApplicationFont));
    popup.AppendUTF8Menu("DejaVu Math TeX Gyre");
    popup.SetInitialValue(Number("No Such Family Anywhere"));
    EXPECT_EQ(popup.GetCurrentMenuItem(), 5);
    // A family that is not installed is no exact match for the unknown number either.
    popup.SetInitialValue(short(toolbox::FontCatalog::kUnknownFamily));
    EXPECT_EQ(popup.GetCurrentMenuItem(), 5);
}

TEST_F(Popup, NeitherLeavesTheValueAndLogs) {
    popup.SetValue(2);
    // SetValue broadcasts too, so its text is dropped before checking that the failed choice sends
    // nothing.
    listener.texts.clear();
    ::testing::internal::CaptureStderr();
    popup.SetInitialValue(short(toolbox::FontCatalog::kUnknownFamily - 1));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(popup.GetCurrentMenuItem(), 2);
    EXPECT_TRUE(listener.texts.empty());
#ifndef NDEBUG
    // The message is expected only in builds without NDEBUG; the unchanged value and the silence
    // hold in both.
    EXPECT_NE(log.find("Can't determine font item"), std::string::npos);
#endif
}

TEST(FontPopupMenu, WithoutItemsOfItsOwnListsTheInstalledFamilies) {
    toolbox::PaneResource r;
    r.classID = CFontPopupMenu::class_ID;
    r.frame = Rect{0, 0, 20, 160};
    auto pane = toolbox::PaneRegistry::Get().MakePane(r, nullptr);
    auto* popup = dynamic_cast<CFontPopupMenu*>(pane.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), SInt16(toolbox::FontCatalog::Get().FamilyNames().size()));
}

} // namespace
