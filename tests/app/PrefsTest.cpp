#include "app/Prefs.h"

#include <gtest/gtest.h>

TEST(Prefs, AnswersSettingsInTheFormsTheirReadersUse) {
    Prefs prefs(nullptr);
    EXPECT_EQ(prefs.mCreator, "system");
    EXPECT_EQ(prefs.GetParagraphSpacing(), -2);
    EXPECT_EQ(prefs.GetTextSize(), 16);
    EXPECT_EQ(prefs.GetHTMLExtension(), ".html");
    EXPECT_EQ(prefs.GetInteriorScale(), 1.5);
    EXPECT_FALSE(prefs.IsReadOnly());
    EXPECT_FALSE(prefs.mTextFont.empty());
    EXPECT_EQ(prefs.mTitleFont, prefs.mMapFont);

    struct Case {
        SInt16 just;
        int justification;
    } justifications[] = {{0, 0}, {1, 0}, {2, 1}, {3, -1}, {7, 0}};
    for (const auto& c : justifications) {
        prefs.mTextJust = c.just;
        EXPECT_EQ(prefs.GetTextJustification(), c.justification) << c.just;
    }
    prefs.mExportHTMLExtension = 2;
    EXPECT_EQ(prefs.GetHTMLExtension(), ".htm");
    prefs.mExportHTMLExtension = 3;
    EXPECT_EQ(prefs.GetHTMLExtension(), "");

    Rect r;
    prefs.mTextWindowWidth = 1;
    prefs.GetWindowRect(r);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.bottom, 350);
    EXPECT_EQ(r.right, 300);
    prefs.mTextWindowWidth = 6;
    prefs.GetWindowRect(r);
    EXPECT_EQ(r.right, 750);
}

TEST(Prefs, TheGlobalObjectIsMadeOnceAndReplacedWhole) {
    Prefs* global = Prefs::Get();
    EXPECT_EQ(Prefs::Get(), global);
    EXPECT_TRUE(global->IsGlobalPreferences());
    auto copy = global->Clone();
    EXPECT_FALSE(copy->IsGlobalPreferences());
    copy->mCreator = "ann";
    Prefs::SetGlobalPrefs(copy.release());
    EXPECT_EQ(Prefs::Get()->mCreator, "ann");
    Prefs::SetGlobalPrefs(new Prefs(nullptr));
    EXPECT_EQ(Prefs::Get()->mCreator, "system");
}
