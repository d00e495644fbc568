/*
 * Runs preference items directly against a handful of controls, with no dialog or editor around
 * them. A test hands an item a control number and the address of a variable; Set carries the
 * variable's value to the control of that number in the view, and Get carries the control's value
 * back. The fixture builds fresh controls for each test. Where the user would pick a colour or a
 * file, the answer has to be queued on the shared HeadlessDisplay before the click or the Get that
 * asks for it.
 */
#include "app/PreferenceItem.h"
#include "foundation/SFile.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LGAColorSwatchControl.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LSlider.h"
#include "toolbox/framework/LView.h"

#include <gtest/gtest.h>

#include <filesystem>

using toolbox::HeadlessDisplay;

namespace {

// A pane view with one control of each kind the items talk to.
class PreferenceControls : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessDisplay::Get().Reset();
        mBox = Add<LCheckBox>(10, Rect{}, 10, "box");
        mSwatch = Add<LGAColorSwatchControl>(11, Rect{}, 11, RGBColor{});
        mFonts = Add<LPopupButton>(12, Rect{}, 12, 0);
        for (const char* font : {"Geneva", "Futura", "Hoefler Text"})
            mFonts->AppendMenu(font);
        mEdit = Add<LEditText>(13, Rect{}, nullptr, "", 0, 13);
        mSlider = Add<LSlider>(14, Rect{}, 14, 0, 0, 4);
        mButton = Add<LPushButton>(15, Rect{}, 15, "choose");
    }

    // The view takes over the pane, so the pointer returned is borrowed and good only while mView
    // holds it. The first argument is the number by which the items find the control.
    template <typename T, typename... Args> T* Add(Args&&... args) {
        return static_cast<T*>(mView.AddSubPane(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    LView mView{1};
    LCheckBox* mBox = nullptr;
    LGAColorSwatchControl* mSwatch = nullptr;
    LPopupButton* mFonts = nullptr;
    LEditText* mEdit = nullptr;
    LSlider* mSlider = nullptr;
    LPushButton* mButton = nullptr;
};

} // namespace

TEST_F(PreferenceControls, MoveValuesBetweenFieldsAndControls) {
    // A flag of 2 ticks the box as 1, and Get then stores 1: a round trip keeps the truth of a
    // flag but not its number.
    unsigned char flag = 2;
    PreferenceBooleanItem boolean(10, &flag, 0, "K");
    boolean.Set(&mView);
    EXPECT_EQ(mBox->GetValue(), 1); // any flag but 0 ticks the box
    boolean.Get(&mView);
    EXPECT_EQ(flag, 1);

    RGBColor colour{1, 2, 3};
    PreferenceColorItem swatch(11, &colour, 0, "K");
    swatch.Set(&mView);
    RGBColor shown;
    mSwatch->GetSwatchColor(shown);
    EXPECT_EQ(shown.green, 2);
    HeadlessDisplay::Get().QueuePickedColor(RGBColor{4, 5, 6});
    mSwatch->SimulateHotSpotClick(); // the user picks a colour
    // The picker opens on the colour that Set put into the swatch, whose blue is 3, not on the
    // queued one.
    EXPECT_EQ(HeadlessDisplay::Get().ShownPickers().back().initial.blue, 3);
    swatch.Get(&mView);
    EXPECT_EQ(colour.blue, 6);

    SInt16 number = 3;
    PreferenceSliderItem slider(14, &number, 0, "K");
    slider.Set(&mView);
    EXPECT_EQ(mSlider->GetValue(), 3);
    mSlider->SetValue(4);
    slider.Get(&mView);
    EXPECT_EQ(number, 4);

    // Shares number with the slider above, so the 4 left there is overwritten before Set. The
    // value is a menu position counted from 1: 2 is Futura, 3 is Hoefler Text.
    PreferencePopupItem popup(12, &number, 0, "K");
    number = 2;
    popup.Set(&mView);
    EXPECT_EQ(mFonts->GetCurrentMenuItem(), 2);
    mFonts->SetCurrentMenuItem(3);
    popup.Get(&mView);
    EXPECT_EQ(number, 3);
}

TEST_F(PreferenceControls, AFontPopupWithoutTheStoredNameKeepsItsChoice) {
    std::string font = "Zapfino";
    PreferenceFontItem item(12, &font, 0, "K");
    // Position 2 is not the top of the menu, so falling back to the first font would show.
    mFonts->SetCurrentMenuItem(2);
    item.Set(&mView);
    EXPECT_EQ(mFonts->GetCurrentMenuItem(), 2);
    EXPECT_EQ(font, "Zapfino");

    font = "Hoefler Text";
    item.Set(&mView);
    EXPECT_EQ(mFonts->GetCurrentMenuItem(), 3);
    mFonts->SetCurrentMenuItem(1);
    item.Get(&mView);
    EXPECT_EQ(font, "Geneva");
}

TEST_F(PreferenceControls, AnEditFieldGivesAtMost1023Characters) {
    std::string text;
    PreferenceEditStringItem item(13, &text, 0, "K");
    mEdit->SetText(std::string(1500, 'a'));
    item.Get(&mView);
    EXPECT_EQ(text, std::string(1023, 'a'));
    text = "shown";
    item.Set(&mView);
    EXPECT_EQ(mEdit->GetText(), "shown");
}

TEST_F(PreferenceControls, MissingOrOtherControlsChangeNothing) {
    unsigned char flag = 1;
    std::string text = "kept";
    SInt16 number = 7;
    // Three ways to miss: no pane 99 at all, and two panes whose class is not the one the item
    // works with. Neither the variables nor the check box may change, and Get has to accept a null
    // view as well.
    PreferenceBooleanItem missing(99, &flag, 0, "K");
    PreferenceEditStringItem notAnEditField(10, &text, 0, "K"); // the check box
    PreferenceSliderItem notASlider(12, &number, 0, "K");       // the pop-up
    for (PreferenceItem* item :
         std::initializer_list<PreferenceItem*>{&missing, &notAnEditField, &notASlider}) {
        item->Set(&mView);
        item->Get(&mView);
        item->Get(nullptr);
    }
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 7);
    EXPECT_EQ(mBox->GetValue(), 0);
}

TEST_F(PreferenceControls, FileButtonsShowTheChosenFilesName) {
    testsupport::TempFolder dir;
    testsupport::WriteFile(dir / "page.html", "");
    std::filesystem::create_directory(dir / "site");
    auto& display = HeadlessDisplay::Get();

    // The item gets the address of the unique_ptr, so a choice can put another SFile in place of
    // the NotAFile.
    std::unique_ptr<SFile> file = std::make_unique<NotAFile>();
    PreferenceAliasItem alias(15, &file, 4, "ExportTemplate");
    display.QueueFileCancel();
    alias.Get(&mView);
    EXPECT_FALSE(file->IsValid()); // cancelled: unchanged
    EXPECT_EQ(mButton->GetDescriptor(), "choose");

    display.QueueFileChoice(dir / "page.html");
    alias.Get(&mView);
    EXPECT_EQ(file->UnixPath(), dir / "page.html");
    EXPECT_EQ(mButton->GetDescriptor(), "page.html");

    // Emptied so that the name seen next must come from Set and not from the Get before it.
    mButton->SetDescriptor("");
    alias.Set(&mView);
    EXPECT_EQ(mButton->GetDescriptor(), "page.html");

    // The folder itself, not a file in it; the next choice starts where the last ended.
    std::unique_ptr<SFile> folder = std::make_unique<NotAFile>();
    PreferenceFolderItem exportFolder(15, &folder, -1, "ExportFolder");
    display.QueueFileChoice(dir / "site");
    exportFolder.Get(&mView);
    EXPECT_TRUE(folder->IsDirectory());
    EXPECT_EQ(folder->UnixPath(), dir / "site");
    EXPECT_EQ(mButton->GetDescriptor(), "site");
    display.QueueFileCancel();
    exportFolder.Get(&mView);
    EXPECT_EQ(display.FileRequests().back().startPath, dir / "site");
    EXPECT_EQ(folder->UnixPath(), dir / "site");
}
