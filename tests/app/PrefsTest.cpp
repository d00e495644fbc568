/*
 * Checks how preference objects turn stored choices into points, scale factors, extensions and
 * rectangles, what defaults the editions start with, and how objects are copied, finished and
 * shared. Most tests build their own object, often with a null document, and write its public
 * fields directly, so a getter can be checked without its setter. The state that outlives a test
 * is the global object behind Prefs::Get. Tests on the PrefsTest fixture drop it in TearDown,
 * while the two plain tests at the end have no such cleanup.
 */
#include "app/LarchPrefs.h"
#include "app/PreferenceItem.h"
#include "app/WispPrefs.h"
#include "foundation/SFile.h"
#include "support/TempFolder.h"
#include "toolbox/gfx/ThemeFont.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Renders the settings as text, so that two objects can be compared in one step. A field that
// ToXML does not write is invisible to such a comparison and needs a check of its own.
std::string XMLOf(const Prefs& prefs) {
    std::ostringstream out;
    prefs.ToXML(out);
    return out.str();
}

// Leaves no global object behind for the next test.
class PrefsTest : public ::testing::Test {
protected:
    // GoogleTest runs this even when an ASSERT has ended the test body early, so a global object
    // installed by a failing test is dropped too.
    void TearDown() override { Prefs::SetGlobalPrefs(nullptr); }
};

} // namespace

TEST_F(PrefsTest, TextSizesMapBothWays) {
    Prefs prefs(nullptr);
    const struct {
        SInt16 item;
        // The two columns part only at item 9, which is 48 points for note text but falls back to
        // 12 for labels and export views. Item 0 reads as 12 in both.
        int text, label; // note text; map labels and the export views
    } sizes[] = {{1, 9, 9},   {2, 10, 10}, {3, 12, 12}, {4, 14, 14}, {5, 16, 16},
                 {6, 18, 18}, {7, 24, 24}, {8, 32, 32}, {9, 48, 12}, {0, 12, 12}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.item);
        prefs.mTextSize = prefs.mMapLabelSize = prefs.mHTMLViewFontSize =
            prefs.mTextExportViewFontSize = s.item;
        EXPECT_EQ(prefs.GetTextSize(), s.text);
        EXPECT_EQ(prefs.GetMapLabelSize(), s.label);
        EXPECT_EQ(prefs.GetHTMLViewFontSize(), s.label);
        EXPECT_EQ(prefs.GetTextExportViewFontSize(), s.label);
    }

    // The setters take points and store an item number. They mostly round down to a listed size,
    // so 23 is stored as 6, which reads as 18. The ends differ: 5 is raised to item 1, and 30
    // already counts as item 8, although that reads as 32.
    const struct {
        int points;
        SInt16 item;
    } stored[] = {{5, 1},  {9, 1},  {10, 2}, {11, 2}, {12, 3}, {13, 3}, {14, 4}, {15, 4},
                  {16, 5}, {17, 5}, {18, 6}, {23, 6}, {24, 7}, {29, 7}, {30, 8}, {40, 8}};
    for (const auto& s : stored) {
        SCOPED_TRACE(s.points);
        prefs.SetMapLabelSize(s.points);
        EXPECT_EQ(prefs.mMapLabelSize, s.item);
        prefs.SetTextSize(s.points);
        EXPECT_EQ(prefs.mTextSize, s.item);
    }
    // A round trip need not return the points that went in: 30 is stored as item 8 and comes back
    // as 32.
    prefs.SetMapLabelSize(30);
    EXPECT_EQ(prefs.GetMapLabelSize(), 32);
    // Labels stop at item 8, since item 9 would read back as 12 for them. Note text does have a
    // ninth size, and 41 is the first value past the 40 tested above, which still gave item 8.
    prefs.SetMapLabelSize(300);
    EXPECT_EQ(prefs.mMapLabelSize, 8);
    prefs.SetTextSize(41);
    EXPECT_EQ(prefs.GetTextSize(), 48);
}

TEST_F(PrefsTest, SpacingAndScales) {
    Prefs prefs(nullptr);
    EXPECT_EQ(prefs.GetParagraphSpacing(), -2); // the base default 0
    // Stored spacing is an item number, not points: 8 points become item 5, and 0 points become
    // item 1, because item 0 means -2. Values beyond the ends, 9 and -3, land on the same items as
    // 8 and -2. The first entry names std::pair, and the remaining braces take their type from it.
    for (const auto& [points, stored] : {std::pair{8, 5}, {9, 5}, {0, 1}, {-2, 0}, {-3, 0}}) {
        prefs.SetParagraphSpacing(points);
        EXPECT_EQ(prefs.mParagraphSpacing, stored) << points;
    }
    prefs.mParagraphSpacing = 5;
    EXPECT_EQ(prefs.GetParagraphSpacing(), 8);

    // Items 0 and 1 both mean unscaled, so an object whose field is still 0 draws at factor 1.0.
    for (const auto& [magnify, factor] :
         {std::pair{0, 1.0}, {1, 1.0}, {2, 1.25}, {3, 1.5}, {4, 1.75}}) {
        prefs.mMagnifyFonts = SInt16(magnify);
        EXPECT_DOUBLE_EQ(prefs.ScaleFactor(), factor) << magnify;
    }
    // The setter does not pick the nearest step: 1.7 is closer to 1.75 but is stored as 3, which
    // reads as 1.5, while 1.2 goes up to item 2, or 1.25. Factors above the last step, such as
    // 2.0, stay at item 4.
    for (const auto& [factor, magnify] :
         {std::pair{1.1, 1}, {1.2, 2}, {1.3, 2}, {1.6, 3}, {1.7, 3}, {1.8, 4}, {2.0, 4}}) {
        prefs.SetScaleFactor(factor);
        EXPECT_EQ(prefs.mMagnifyFonts, magnify) << factor;
    }

    // Numbers outside the choices still give a usable factor: -1 reads like item 0, and 5 like
    // item 4.
    for (const auto& [interior, factor] :
         {std::pair{0, 1.25}, {1, 1.5}, {2, 2.25}, {3, 3.0}, {4, 6.0}, {5, 6.0}, {-1, 1.25}}) {
        prefs.mInteriorScale = SInt16(interior);
        EXPECT_DOUBLE_EQ(prefs.GetInteriorScale(), factor) << interior;
    }
}

TEST_F(PrefsTest, ExportExtensionsAndFormats) {
    Prefs prefs(nullptr);
    // Choice 3 means no extension at all, so the empty result is a real answer. Choice 0 reads
    // like choice 1.
    for (const auto& [choice, extension] :
         {std::pair{0, ".html"}, {1, ".html"}, {2, ".htm"}, {3, ""}}) {
        prefs.mExportHTMLExtension = SInt16(choice);
        EXPECT_EQ(prefs.GetHTMLExtension(), extension) << choice;
    }
    // Extension and format are derived separately from the same choice and must agree, also for
    // the choices 5 and 0, where both fall back to JPEG.
    const struct {
        SInt16 choice;
        const char* extension;
        OSType format;
    } images[] = {{1, ".jpg", FourCC("JPEG")}, {2, ".gif", FourCC("GIFf")},
                  {3, ".png", FourCC("PNGf")}, {4, ".swf", FourCC("SWFL")},
                  {5, ".jpg", FourCC("JPEG")}, {0, ".jpg", FourCC("JPEG")}};
    for (const auto& image : images) {
        prefs.mExportImageFormat = image.choice;
        EXPECT_EQ(prefs.GetImageExtension(), image.extension) << image.choice;
        EXPECT_EQ(prefs.GetImageFormat(), image.format) << image.choice;
    }
}

TEST_F(PrefsTest, ToolbarAndPings) {
    Prefs prefs(nullptr);
    // The argument decides whether kind 3 may be returned. With false it is lowered to 2, while
    // kind 1 passes unchanged.
    prefs.mToolbarKind = 3;
    EXPECT_EQ(prefs.GetToolbarKind(false), 2);
    EXPECT_EQ(prefs.GetToolbarKind(true), 3);
    prefs.mToolbarKind = 1;
    EXPECT_EQ(prefs.GetToolbarKind(false), 1);

    EXPECT_FALSE(prefs.CanPing()); // "weblog URL"
    prefs.mPingURL = "http://example.org/blog";
    EXPECT_TRUE(prefs.CanPing());
    // The URL was already changed above, so all four ping fields differ from their defaults before
    // RestorePing has to bring them back.
    prefs.mPingServer = prefs.mPingMethod = prefs.mPingTitle = "changed";
    prefs.RestorePing();
    EXPECT_EQ(prefs.mPingMethod, "weblogUpdates.ping");
    EXPECT_EQ(prefs.mPingTitle, "your weblog name");
    EXPECT_EQ(prefs.mPingURL, "weblog URL");
    EXPECT_NE(prefs.mPingServer.find("/RPC2"), std::string::npos);
}

TEST_F(PrefsTest, TheEditionsChangeTheirDefaults) {
    std::string smallSystem;
    SInt16 size;
    Style style;
    // The expected name is asked of the system at run time, because the default map font depends
    // on the machine. Without it the comparisons below would mean nothing, hence the ASSERT.
    ASSERT_EQ(GetThemeFont(kThemeSmallSystemFont, smallSystem, size, style), noErr);

    auto base = Prefs::Create(nullptr);
    EXPECT_EQ(base->mMapFont, smallSystem);
    EXPECT_EQ(base->mParagraphSpacing, 0);
    EXPECT_EQ(base->mTextWindowHeight, 4);
    EXPECT_EQ(base->mShowSidebar, 1);

    auto larch = LarchPrefs::Create(nullptr);
    EXPECT_EQ(larch->mTextFont, "Hoefler Text");
    EXPECT_EQ(larch->mParagraphSpacing, 4);
    EXPECT_EQ(larch->mTextWindowHeight, 6);

    auto wisp = WispPrefs::Create(nullptr);
    EXPECT_EQ(wisp->mMapFont, "Futura");
    EXPECT_EQ(wisp->mTextFont, "Hoefler Text");
    EXPECT_EQ(wisp->mParagraphSpacing, 5);
    // The field holds item 5 and the getter turns it into 8 points, so the two numbers describe
    // the same setting.
    EXPECT_EQ(wisp->GetParagraphSpacing(), 8);
    EXPECT_EQ(wisp->mTextWindowWidth, 6);
    EXPECT_EQ(wisp->mTextWindowHeight, 6);
    EXPECT_EQ(wisp->mShowSidebar, 0);
    EXPECT_EQ(wisp->mExpandMode, 2);
    EXPECT_EQ(wisp->mTitleFont, smallSystem); // copied from the map font before Futura
    EXPECT_EQ(wisp->mTitleForegroundColor.green, 0xBBBB);
    EXPECT_EQ(wisp->mTitleBackgroundColor.red, 0xFFFF);
    EXPECT_EQ(wisp->mMapBackgroundColor.red, 0xEC00);
}

TEST_F(PrefsTest, ACloneEqualsItsOriginalButForTheFontMap) {
    int hypertext = 0; // stands for a document; the preferences only keep the pointer
    auto original = WispPrefs::Create(reinterpret_cast<Hypertext*>(&hypertext));
    original->mTextFont = "DejaVu Serif";
    original->mMapBackgroundColor = {1, 2, 3};
    original->mLastVersionSeen = Version(4, 6, 1);
    original->mMapCurvedLinks = 0; // stored by no table of this edition
    original->mExportFolder = std::make_unique<SFile>(FSSpec::FromPath("/tmp"));
    original->GetFontmap().Add(3, "Geneva", 1025);

    const std::unique_ptr<Prefs> clone = original->Clone();
    // Clone returns a base pointer, so the cast is what shows that the copy is still of the
    // edition's own type and has its items.
    ASSERT_NE(dynamic_cast<WispPrefs*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetHypertext(), original->GetHypertext());
    // Checked directly because the XML comparison further down cannot notice the loss of a field
    // that no table stores.
    EXPECT_EQ(clone->mMapCurvedLinks, 0);
    EXPECT_EQ(*clone->mExportFolder, *original->mExportFolder);
    // Equal values in different objects: each side owns its folder through a unique_ptr, so
    // changing one cannot affect the other.
    EXPECT_NE(clone->mExportFolder.get(), original->mExportFolder.get());
    EXPECT_FALSE(clone->HasFontMap());
    EXPECT_TRUE(original->HasFontMap());
    // Every stored setting, through the clone's own items.
    original->GetFontmap().Clear();
    // The original's font map is emptied beforehand because the clone has none, and entries held
    // by one side alone must not make the texts differ.
    EXPECT_EQ(XMLOf(*clone), XMLOf(*original));
    ASSERT_EQ(clone->Items().size(), original->Items().size());
}

TEST_F(PrefsTest, AssignmentKeepsTheTargetsFontMapAndNeverAnEmptyTemplate) {
    auto source = WispPrefs::Create(nullptr);
    source->mExportTemplatePath.clear();
    source->mExportTextTemplatePath.clear();
    source->mTextFont = "Chosen";
    // The two maps get different numbers, 3 here and 21 in the target, so that after the
    // assignment it is clear whose map the target holds.
    source->GetFontmap().Add(3, "Geneva", 1025);

    auto target = WispPrefs::Create(nullptr);
    target->GetFontmap().Add(21, "Times", 20);
    *target = *source;
    EXPECT_EQ(target->mTextFont, "Chosen");
    EXPECT_EQ(target->mExportTemplatePath, "plain");
    EXPECT_EQ(target->mExportTextTemplatePath, "outline");
    EXPECT_TRUE(target->GetFontmap().Has(21));
    EXPECT_FALSE(target->GetFontmap().Has(3));
    // The items point at the target's own fields.
    dynamic_cast<PreferenceFontItem&>(*target->FindItemNamed("TextFont")).FromXML(" Set");
    // The item drops the leading space of the text it reads. Had the assignment taken over the
    // source's items, this write would have changed the source's font instead.
    EXPECT_EQ(target->mTextFont, "Set");
    EXPECT_EQ(source->mTextFont, "Chosen");
}

TEST_F(PrefsTest, ReadingMakesTheDocumentReadOnlyWhenAsked) {
    auto prefs = WispPrefs::Create(nullptr);
    prefs->mBecomeReadOnly = 1;
    EXPECT_FALSE(prefs->IsReadOnly());
    // mBecomeReadOnly is only a request, and the object reports itself read-only once Finish has
    // acted on it.
    prefs->Finish();
    EXPECT_TRUE(prefs->IsReadOnly());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(prefs->mVersion.rfind("version ", 0), 0u);
}

TEST_F(PrefsTest, TheGlobalObjectServesWhatADocumentLacks) {
    WispPrefs::Initialize();
    Prefs* global = Prefs::Get();
    ASSERT_NE(dynamic_cast<WispPrefs*>(global), nullptr);
    EXPECT_TRUE(global->IsGlobalPreferences());
    EXPECT_EQ(WispPrefs::Get(), global);

    const std::unique_ptr<Prefs> document = global->Clone();
    EXPECT_FALSE(document->IsGlobalPreferences());
    EXPECT_FALSE(document->GetExportFolder().IsValid());
    // The document was cloned before this folder was set, yet it answers with it next. The global
    // object is therefore consulted at the time of the call, not copied from when cloning.
    global->mExportFolder = std::make_unique<SFile>(FSSpec::FromPath("/tmp"));
    EXPECT_EQ(document->GetExportFolder().UnixPath(), "/tmp");

    document->DontAskToDelete();
    EXPECT_EQ(document->mAskToDelete, 1);
    EXPECT_EQ(global->mAskToDelete, 1);
}

TEST_F(PrefsTest, ExportTemplatesResolveToFilesWhereThereAreSome) {
    testsupport::TempFolder dir;
    testsupport::WriteFile(dir / "mine.html", "^title^");
    Prefs prefs(nullptr);
    const SFile mine(FSSpec::FromPath(dir / "mine.html"));

    EXPECT_FALSE(prefs.HasExportTemplate()); // "plain", no such file here
    prefs.SetExportTemplate(mine);
    EXPECT_EQ(prefs.mExportTemplatePath, mine.FullPath());
    EXPECT_TRUE(prefs.HasExportTemplate());
    EXPECT_EQ(prefs.GetExportTemplateFile(), mine);

    prefs.SetExportTextTemplate(FSSpec::FromPath(dir / "missing.txt"));
    EXPECT_EQ(prefs.mExportTextTemplatePath, "outline"); // only an existing file's path
    prefs.SetExportTextTemplate(mine.FullPath());
    EXPECT_EQ(prefs.GetExportTextTemplateFile(), mine);

    // A stored default becomes the path of its file when that exists.
    prefs.mExportTemplatePath = "plain";
    // The path and the file are separate fields. Finish reconciles them, here replacing "plain"
    // with the full path of the existing file.
    prefs.mExportTemplate = std::make_unique<SFile>(mine);
    prefs.Finish();
    EXPECT_EQ(prefs.mExportTemplatePath, mine.FullPath());
}

TEST_F(PrefsTest, FontsByName) {
    // 1024 is the answer for a name that matches no font, so callers must compare with it before
    // using the number.
    EXPECT_EQ(Prefs::GetFontNumber("No Such Font Here"), 1024);
    EXPECT_NE(Prefs::GetFontNumber("DejaVu Sans"), 1024);
    // 300 characters are more than the 255 a Pascal string can hold, and such a name must count as
    // not found too.
    EXPECT_EQ(Prefs::GetFontNumber(std::string(300, 'x')), 1024);
    std::string application;
    SInt16 size;
    Style style;
    ASSERT_EQ(GetThemeFont(kThemeApplicationFont, application, size, style), noErr);
    EXPECT_EQ(Prefs::DefaultFontName(kThemeApplicationFont), application);
    // Neither "Cochin" nor "Hoefler Text" is installed here.
    Prefs prefs(nullptr);
    EXPECT_EQ(prefs.SensibleTextFont(), application);

    Prefs withMap(nullptr);
    // TranslateFont goes from a document's font number to a name through the map, then from the
    // name to this system's number. Number 4 has no entry, so it gives 1.
    withMap.GetFontmap().Add(3, "DejaVu Sans");
    EXPECT_EQ(withMap.TranslateFont(3), Prefs::GetFontNumber("DejaVu Sans"));
    EXPECT_EQ(withMap.TranslateFont(4), 1);
}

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
    // Only 2 and 3 lead to something other than 0, and an unknown value such as 7 is treated like
    // the first choices.
    for (const auto& c : justifications) {
        prefs.mTextJust = c.just;
        EXPECT_EQ(prefs.GetTextJustification(), c.justification) << c.just;
    }
    prefs.mExportHTMLExtension = 2;
    EXPECT_EQ(prefs.GetHTMLExtension(), ".htm");
    prefs.mExportHTMLExtension = 3;
    EXPECT_EQ(prefs.GetHTMLExtension(), "");

    Rect r;
    // The corner stays at 50, 50 and the choice sets the width: 1 gives 250 (300 less 50), and 6
    // gives 700 (750 less 50).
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
    // release() gives up the clone, so the unique_ptr will not delete an object that is now the
    // global one.
    Prefs::SetGlobalPrefs(copy.release());
    EXPECT_EQ(Prefs::Get()->mCreator, "ann");
    // Replaces the changed object with a fresh one, which also keeps "ann" from reaching a later
    // test, as no fixture cleans up here.
    Prefs::SetGlobalPrefs(new Prefs(nullptr));
    EXPECT_EQ(Prefs::Get()->mCreator, "system");
}
