/*
 * Shows that a model without a document shares the application's Prefs, while a document's model
 * has its own copy, tied back to that model and untouched by later changes to the shared one.
 */
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "platform/PColor.h"

#include <gtest/gtest.h>

TEST(HypertextPreferences, ADocumentHasPreferencesOfItsOwn) {
    Hypertext loose(nullptr);
    EXPECT_EQ(loose.GetPreferences(), Prefs::Get());
    Prefs::Get()->mCreator = "ann";
    HypertextDoc doc(nullptr);
    Prefs* own = doc.GetHypertext()->GetPreferences();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, Prefs::Get());
    EXPECT_EQ(own->mCreator, "ann"); // a copy of the application's
    EXPECT_EQ(own->GetHypertext(), doc.GetHypertext());
    Prefs::Get()->mCreator = "system";
    EXPECT_EQ(own->mCreator, "ann");
    EXPECT_EQ(loose.TranslateColor("red"), PColor::Black());
}
