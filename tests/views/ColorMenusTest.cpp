/*
 * Drives ColorMenus, which ties a colour popup, an optional modifier popup and an optional swatch
 * to one colour value held as text. The fixture supplies a document with two named colours and the
 * colour popup; a test adds the other controls it needs before it constructs ColorMenus, passing 0
 * for an absent one. Values go in through Set, a simulated popup choice or a swatch click, and are
 * read back through Get and the state of the controls. Answers for the colour picker have to be
 * queued before the step that opens it.
 */
#include "views/ColorMenus.h"
#include "document/Colors.h"
#include "hypertext/Larch.h"
#include "platform/EPane.h"
#include "platform/PColor.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LGAColorSwatchControl.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each number is given to its control twice, as pane ID and as value message, so the listener
// tests can expect kColour as the message.
constexpr long kColour = 10;
constexpr long kModifier = 11;
constexpr long kSwatch = 12;

struct Heard : LListener {
    std::vector<MessageT> messages;
    void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
};

// The panel owns the controls added to it; the raw pointers here are just for looking at them. The
// panel is declared before the host, which is built with its address.
struct ColorMenusTest : ::testing::Test {
    Larch larch{nullptr};
    LView panel{1, Rect{0, 0, 100, 300}};
    EPane host{&panel};
    LPopupButton* colour = nullptr;
    LPopupButton* modifier = nullptr;
    LGAColorSwatchControl* swatch = nullptr;
    Heard heard;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        // Red goes in before blue, yet the popup is expected to list blue first, so the order
        // tests can tell a sorted list from one in order of insertion.
        larch.GetColorTable()->Add("red", PColor(0xDD00, 0x0800, 0x0600));
        larch.GetColorTable()->Add("blue", PColor(0, 0, 0xD400));
        colour = static_cast<LPopupButton*>(panel.AddSubPane(
            std::make_unique<LPopupButton>(kColour, Rect{0, 0, 20, 100}, kColour, 0)));
    }

    void AddModifier() {
        modifier = static_cast<LPopupButton*>(panel.AddSubPane(std::make_unique<LPopupButton>(
            kModifier, Rect{0, 100, 20, 200}, kModifier, ColorMenus::kModifierMenuID)));
    }
    void AddSwatch() {
        swatch = static_cast<LGAColorSwatchControl*>(
            panel.AddSubPane(std::make_unique<LGAColorSwatchControl>(kSwatch, Rect{0, 200, 20, 220},
                                                                     kSwatch, RGBColor{0, 0, 0})));
    }

    // At most six entries are returned. With both extra items offered the popup holds seven
    // (normal, custom, automatic, transparent, separator, blue, red), so red is cut from that
    // result.
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        for (SInt16 i = 1; i <= std::min<SInt16>(colour->GetMenuItemCount(), 6); ++i)
            items.push_back(colour->GetMenu()->GetItem(i)->text);
        return items;
    }
    RGBColor Swatch() const {
        RGBColor c;
        swatch->GetSwatchColor(c);
        return c;
    }
};

} // namespace

TEST_F(ColorMenusTest, SetThenGetGivesTheValueBackWithAndWithoutTheModifierMenu) {
    // Without the modifier popup a modifier is dropped, so "darker red" comes back as "red".
    // "auto" comes back spelled out, and an unknown name falls back to "normal".
    const struct {
        const char* value;
        const char* withModifier;
        const char* without;
    } cases[] = {
        {"red", "red", "red"},
        {"darker red", "darker red", "red"},
        {"#12ab34", "#12ab34", "#12ab34"},
        {"normal", "normal", "normal"},
        {"automatic", "automatic", "automatic"},
        {"auto", "automatic", "automatic"},
        {"transparent", "transparent", "transparent"},
        {"nonsense", "normal", "normal"},
    };
    // The pass with the modifier has to come first, because it creates the popup that the second
    // pass takes out of the panel.
    for (bool withModifier : {true, false}) {
        if (withModifier)
            AddModifier();
        else
            panel.RemoveSubPane(modifier);
        ColorMenus menus(host, &larch, kColour, withModifier ? kModifier : 0, 0);
        menus.CanBeAutomatic();
        menus.CanBeTransparent();
        for (const auto& c : cases) {
            menus.Set(c.value);
            EXPECT_EQ(menus.Get(), withModifier ? c.withModifier : c.without) << c.value;
        }
    }
}

TEST_F(ColorMenusTest, CustomAsksForAColourAndACancelledPickerChangesNothing) {
    AddModifier();
    AddSwatch();
    ColorMenus menus(host, &larch, kColour, kModifier, kSwatch);
    auto& display = toolbox::HeadlessDisplay::Get();
    menus.Set("dark blue");
    // An empty answer stands for Cancel. It is queued first because Set("custom") opens the picker
    // before it returns.
    display.QueuePickedColor(std::nullopt);
    menus.Set("custom");
    EXPECT_EQ(menus.Get(), "dark blue");
    EXPECT_TRUE(modifier->IsEnabled());

    display.QueuePickedColor(RGBColor{0x1200, 0xAB00, 0x3400});
    menus.Set("custom");
    // The expected text comes from PColor, and the swatch is compared with the colour parsed back
    // from that text, so any precision lost in the text form affects both sides alike.
    const std::string picked = PColor(0x1200, 0xAB00, 0x3400).AsString();
    EXPECT_EQ(menus.Get(), picked);
    EXPECT_EQ(colour->GetCurrentMenuItem(), 2);
    EXPECT_FALSE(modifier->IsEnabled()); // a custom colour takes no modifier
    EXPECT_EQ(Swatch().green, PColor(picked).Green());
}

TEST_F(ColorMenusTest, TheSwatchShowsTheColourAndTheModifierFollowsTheChoice) {
    AddModifier();
    AddSwatch();
    ColorMenus menus(host, &larch, kColour, kModifier, kSwatch);
    menus.CanBeAutomatic();
    menus.Set("red");
    EXPECT_EQ(Swatch().red, 0xDD00);
    EXPECT_EQ(modifier->GetCurrentMenuItem(), ColorMenus::kNoModifierItem);
    EXPECT_TRUE(modifier->IsEnabled());
    menus.Set("normal");
    // The fixture adds no table colour for normal or automatic, but the swatch still changes for
    // both: its red part is 0xC000 for normal and 0xFFFF for automatic.
    EXPECT_EQ(Swatch().red, 0xC000);
    EXPECT_EQ(modifier->GetCurrentMenuItem(), ColorMenus::kNoModifierItem);
    EXPECT_FALSE(modifier->IsEnabled());
    menus.Set("auto");
    EXPECT_EQ(Swatch().red, 0xFFFF);
}

TEST_F(ColorMenusTest, AutomaticAndTransparentKeepTheirPlacesAndGoInEitherOrder) {
    ColorMenus menus(host, &larch, kColour, 0, 0);
    menus.CanBeAutomatic();
    menus.CanBeTransparent();
    menus.CanBeAutomatic(); // offered once only
    menus.CanBeTransparent();
    EXPECT_EQ(Items(), (std::vector<std::string>{"normal", "custom", "automatic", "transparent",
                                                 "-", "blue"}));
    // Taking automatic out moves transparent up from fourth to third place, so the next removal
    // has to work although the item is no longer where it was put.
    menus.CannotBeAutomatic();
    EXPECT_EQ(Items(),
              (std::vector<std::string>{"normal", "custom", "transparent", "-", "blue", "red"}));
    menus.CannotBeTransparent();
    EXPECT_EQ(Items(), (std::vector<std::string>{"normal", "custom", "-", "blue", "red"}));

    ColorMenus other(host, &larch, kColour, 0, 0);
    other.CanBeTransparent(); // on its own: after the separator
    // Automatic goes in at third place and pushes the rest down: the separator moves to fourth and
    // transparent to fifth.
    other.CanBeAutomatic();
    EXPECT_EQ(Items(), (std::vector<std::string>{"normal", "custom", "automatic", "-",
                                                 "transparent", "blue"}));
    other.CannotBeTransparent();
    other.CannotBeAutomatic();
    EXPECT_EQ(Items(), (std::vector<std::string>{"normal", "custom", "-", "blue", "red"}));
}

TEST_F(ColorMenusTest, AChoiceInAPopupIsToldToTheOwner) {
    AddModifier();
    ColorMenus menus(host, &larch, kColour, kModifier, 0);
    menus.AddListener(&heard);
    menus.Set("blue");
    EXPECT_TRUE(heard.messages.empty()); // showing a value is not a change
    // Both popups make up one value, so a change of modifier is announced with the colour popup's
    // message, not its own.
    host.SelectPopupButtonChoice(kModifier, "darker");
    EXPECT_EQ(heard.messages, (std::vector<MessageT>{kColour}));
    EXPECT_EQ(menus.Get(), "darker blue");
    host.SelectPopupButtonChoice(kColour, "normal");
    EXPECT_EQ(menus.Get(), "normal");
    EXPECT_FALSE(modifier->IsEnabled());
}

TEST_F(ColorMenusTest, WithoutAColourTableTheControlsStayAsTheyAre) {
    Hypertext bare(nullptr);
    colour->AppendMenu("as made");
    ColorMenus menus(host, &bare, kColour, 0, 0);
    menus.Set("red");
    EXPECT_EQ(Items(), (std::vector<std::string>{"as made"}));
}

TEST_F(ColorMenusTest, AColourPickedInTheSwatchBecomesTheCustomColour) {
    AddModifier();
    AddSwatch();
    ColorMenus menus(host, &larch, kColour, kModifier, kSwatch);
    menus.AddListener(&heard);
    menus.Set("red");
    toolbox::HeadlessDisplay::Get().QueuePickedColor(RGBColor{0x1111, 0x2222, 0x3333});
    // The click runs the picker and returns with the choice made. The owner hears one message, the
    // colour popup's, although the swatch and the popup both take part.
    swatch->SimulateHotSpotClick();
    EXPECT_EQ(menus.Get(), PColor(0x1111, 0x2222, 0x3333).AsString());
    EXPECT_EQ(colour->GetCurrentMenuItem(), 2);
    EXPECT_EQ(heard.messages, (std::vector<MessageT>{kColour}));
}
