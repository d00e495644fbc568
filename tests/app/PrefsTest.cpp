#include "app/LarchPrefs.h"
#include "app/PreferenceItem.h"
#include "app/WispPrefs.h"
#include "foundation/SFile.h"
#include "support/TempFolder.h"
#include "toolbox/gfx/ThemeFont.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string XMLOf(const Prefs& prefs) {
    std::ostringstream out;
    prefs.ToXML(out);
    return out.str();
}

// Leaves no global object behind for the next test.
class PrefsTest : public ::testing::Test {
protected:
    void TearDown() override { Prefs::SetGlobalPrefs(nullptr); }
};

} // namespace

TEST_F(PrefsTest, TextSizesMapBothWays) {
    Prefs prefs(nullptr);
    const struct {
        SInt16 item;
        int text, label; // note text; map labels and the export views
    } sizes[] = {{1, 9, 9},   {2, 10, 10}, {3, 12, 12}, {4, 14, 14}, {5, 16, 16},
                 {6, 18, 18}, {7, 24, 24}, {8, 32, 32}, {9, 48, 12}, {0, 12, 12}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.item);
        prefs.TextSize = prefs.MapLabelSize = prefs.HTMLViewFontSize =
            prefs.TextExportViewFontSize = s.item;
        EXPECT_EQ(prefs.GetTextSize(), s.text);
        EXPECT_EQ(prefs.GetMapLabelSize(), s.label);
        EXPECT_EQ(prefs.GetHTMLViewFontSize(), s.label);
        EXPECT_EQ(prefs.GetTextExportViewFontSize(), s.label);
    }

    const struct {
        int points;
        SInt16 item;
    } stored[] = {{5, 1},  {9, 1},  {10, 2}, {11, 2}, {12, 3}, {13, 3}, {14, 4}, {15, 4},
                  {16, 5}, {17, 5}, {18, 6}, {23, 6}, {24, 7}, {29, 7}, {30, 8}, {40, 8}};
    for (const auto& s : stored) {
        SCOPED_TRACE(s.points);
        prefs.SetMapLabelSize(s.points);
        EXPECT_EQ(prefs.MapLabelSize, s.item);
        prefs.SetTextSize(s.points);
        EXPECT_EQ(prefs.TextSize, s.item);
    }
    prefs.SetMapLabelSize(30);
    EXPECT_EQ(prefs.GetMapLabelSize(), 32);
    prefs.SetMapLabelSize(300);
    EXPECT_EQ(prefs.MapLabelSize, 8);
    prefs.SetTextSize(41);
    EXPECT_EQ(prefs.GetTextSize(), 48);
}

TEST_F(PrefsTest, SpacingJustificationAndScales) {
    Prefs prefs(nullptr);
    EXPECT_EQ(prefs.GetParagraphSpacing(), -2); // the base default 0
    for (const auto& [points, stored] : {std::pair{8, 5}, {9, 5}, {0, 1}, {-2, 0}, {-3, 0}}) {
        prefs.SetParagraphSpacing(points);
        EXPECT_EQ(prefs.ParagraphSpacing, stored) << points;
    }
    prefs.ParagraphSpacing = 5;
    EXPECT_EQ(prefs.GetParagraphSpacing(), 8);

    for (const auto& [just, code] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, -1}, {4, 0}}) {
        prefs.TextJust = SInt16(just);
        EXPECT_EQ(prefs.GetTextJustification(), code) << just;
    }

    for (const auto& [magnify, factor] :
         {std::pair{0, 1.0}, {1, 1.0}, {2, 1.25}, {3, 1.5}, {4, 1.75}}) {
        prefs.MagnifyFonts = SInt16(magnify);
        EXPECT_DOUBLE_EQ(prefs.ScaleFactor(), factor) << magnify;
    }
    for (const auto& [factor, magnify] :
         {std::pair{1.1, 1}, {1.2, 2}, {1.3, 2}, {1.6, 3}, {1.7, 3}, {1.8, 4}, {2.0, 4}}) {
        prefs.SetScaleFactor(factor);
        EXPECT_EQ(prefs.MagnifyFonts, magnify) << factor;
    }

    for (const auto& [interior, factor] :
         {std::pair{0, 1.25}, {1, 1.5}, {2, 2.25}, {3, 3.0}, {4, 6.0}, {5, 6.0}, {-1, 1.25}}) {
        prefs.InteriorScale = SInt16(interior);
        EXPECT_DOUBLE_EQ(prefs.GetInteriorScale(), factor) << interior;
    }
}

TEST_F(PrefsTest, ExportExtensionsAndFormats) {
    Prefs prefs(nullptr);
    for (const auto& [choice, extension] :
         {std::pair{0, ".html"}, {1, ".html"}, {2, ".htm"}, {3, ""}}) {
        prefs.ExportHTMLExtension = SInt16(choice);
        EXPECT_EQ(prefs.GetHTMLExtension(), extension) << choice;
    }
    const struct {
        SInt16 choice;
        const char* extension;
        OSType format;
    } images[] = {{1, ".jpg", FourCC("JPEG")}, {2, ".gif", FourCC("GIFf")},
                  {3, ".png", FourCC("PNGf")}, {4, ".swf", FourCC("SWFL")},
                  {5, ".jpg", FourCC("JPEG")}, {0, ".jpg", FourCC("JPEG")}};
    for (const auto& image : images) {
        prefs.ExportImageFormat = image.choice;
        EXPECT_EQ(prefs.GetImageExtension(), image.extension) << image.choice;
        EXPECT_EQ(prefs.GetImageFormat(), image.format) << image.choice;
    }
}

TEST_F(PrefsTest, ToolbarWindowAndPings) {
    Prefs prefs(nullptr);
    prefs.ToolbarKind = 3;
    EXPECT_EQ(prefs.GetToolbarKind(false), 2);
    EXPECT_EQ(prefs.GetToolbarKind(true), 3);
    prefs.ToolbarKind = 1;
    EXPECT_EQ(prefs.GetToolbarKind(false), 1);

    Rect frame;
    prefs.TextWindowWidth = 1;
    prefs.TextWindowHeight = 4;
    prefs.GetWindowRect(frame);
    EXPECT_EQ(frame.top, 50);
    EXPECT_EQ(frame.left, 50);
    EXPECT_EQ(frame.bottom, 350);
    EXPECT_EQ(frame.right, 300);
    prefs.TextWindowWidth = 6;
    prefs.GetWindowRect(frame);
    EXPECT_EQ(frame.right, 750);

    EXPECT_FALSE(prefs.CanPing()); // "weblog URL"
    prefs.PingURL = "http://example.org/blog";
    EXPECT_TRUE(prefs.CanPing());
    prefs.PingServer = prefs.PingMethod = prefs.PingTitle = "changed";
    prefs.RestorePing();
    EXPECT_EQ(prefs.PingMethod, "weblogUpdates.ping");
    EXPECT_EQ(prefs.PingTitle, "your weblog name");
    EXPECT_EQ(prefs.PingURL, "weblog URL");
    EXPECT_NE(prefs.PingServer.find("/RPC2"), std::string::npos);
}

TEST_F(PrefsTest, TheEditionsChangeTheirDefaults) {
    std::string smallSystem;
    SInt16 size;
    Style style;
    ASSERT_EQ(GetThemeFont(kThemeSmallSystemFont, smallSystem, size, style), noErr);

    auto base = Prefs::Create(nullptr);
    EXPECT_EQ(base->MapFont, smallSystem);
    EXPECT_EQ(base->ParagraphSpacing, 0);
    EXPECT_EQ(base->TextWindowHeight, 4);
    EXPECT_EQ(base->ShowSidebar, 1);

    auto larch = LarchPrefs::Create(nullptr);
    EXPECT_EQ(larch->TextFont, "Hoefler Text");
    EXPECT_EQ(larch->ParagraphSpacing, 4);
    EXPECT_EQ(larch->TextWindowHeight, 6);

    auto wisp = WispPrefs::Create(nullptr);
    EXPECT_EQ(wisp->MapFont, "Futura");
    EXPECT_EQ(wisp->TextFont, "Hoefler Text");
    EXPECT_EQ(wisp->ParagraphSpacing, 5);
    EXPECT_EQ(wisp->GetParagraphSpacing(), 8);
    EXPECT_EQ(wisp->TextWindowWidth, 6);
    EXPECT_EQ(wisp->TextWindowHeight, 6);
    EXPECT_EQ(wisp->ShowSidebar, 0);
    EXPECT_EQ(wisp->ExpandMode, 2);
    EXPECT_EQ(wisp->TitleFont, smallSystem); // copied from the map font before Futura
    EXPECT_EQ(wisp->TitleForegroundColor.green, 0xBBBB);
    EXPECT_EQ(wisp->TitleBackgroundColor.red, 0xFFFF);
    EXPECT_EQ(wisp->MapBackgroundColor.red, 0xEC00);
}

TEST_F(PrefsTest, ACloneEqualsItsOriginalButForTheFontMap) {
    int hypertext = 0; // stands for a document; the preferences only keep the pointer
    auto original = WispPrefs::Create(reinterpret_cast<Hypertext*>(&hypertext));
    original->TextFont = "DejaVu Serif";
    original->MapBackgroundColor = {1, 2, 3};
    original->LastVersionSeen = Version(4, 6, 1);
    original->MapCurvedLinks = 0; // stored by no table of this edition
    original->ExportFolder = std::make_unique<SFile>(FSSpec::FromPath("/tmp"));
    original->Fontmap.Add(3, "Geneva", 1025);

    const std::unique_ptr<Prefs> clone = original->Clone();
    ASSERT_NE(dynamic_cast<WispPrefs*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetHypertext(), original->GetHypertext());
    EXPECT_EQ(clone->MapCurvedLinks, 0);
    EXPECT_EQ(*clone->ExportFolder, *original->ExportFolder);
    EXPECT_NE(clone->ExportFolder.get(), original->ExportFolder.get());
    EXPECT_FALSE(clone->HasFontMap());
    EXPECT_TRUE(original->HasFontMap());
    // Every stored setting, through the clone's own items.
    original->Fontmap.Clear();
    EXPECT_EQ(XMLOf(*clone), XMLOf(*original));
    ASSERT_EQ(clone->Items().size(), original->Items().size());
}

TEST_F(PrefsTest, AssignmentKeepsTheTargetsFontMapAndNeverAnEmptyTemplate) {
    auto source = WispPrefs::Create(nullptr);
    source->ExportTemplatePath.clear();
    source->ExportTextTemplatePath.clear();
    source->TextFont = "Chosen";
    source->Fontmap.Add(3, "Geneva", 1025);

    auto target = WispPrefs::Create(nullptr);
    target->Fontmap.Add(21, "Times", 20);
    *target = *source;
    EXPECT_EQ(target->TextFont, "Chosen");
    EXPECT_EQ(target->ExportTemplatePath, "plain");
    EXPECT_EQ(target->ExportTextTemplatePath, "outline");
    EXPECT_TRUE(target->Fontmap.Has(21));
    EXPECT_FALSE(target->Fontmap.Has(3));
    // The items point at the target's own fields.
    dynamic_cast<PreferenceFontItem&>(*target->FindItemNamed("TextFont")).FromXML(" Set");
    EXPECT_EQ(target->TextFont, "Set");
    EXPECT_EQ(source->TextFont, "Chosen");
}

TEST_F(PrefsTest, ReadingMakesTheDocumentReadOnlyWhenAsked) {
    auto prefs = WispPrefs::Create(nullptr);
    prefs->BecomeReadOnly = 1;
    EXPECT_FALSE(prefs->IsReadOnly());
    prefs->Finish();
    EXPECT_TRUE(prefs->IsReadOnly());
    EXPECT_EQ(prefs->Version.rfind("version ", 0), 0u);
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
    global->ExportFolder = std::make_unique<SFile>(FSSpec::FromPath("/tmp"));
    EXPECT_EQ(document->GetExportFolder().UnixPath(), "/tmp");

    document->DontAskToDelete();
    EXPECT_EQ(document->AskToDelete, 1);
    EXPECT_EQ(global->AskToDelete, 1);
}

TEST_F(PrefsTest, ExportTemplatesResolveToFilesWhereThereAreSome) {
    testsupport::TempFolder dir;
    testsupport::WriteFile(dir / "mine.html", "^title^");
    Prefs prefs(nullptr);
    const SFile mine(FSSpec::FromPath(dir / "mine.html"));

    EXPECT_FALSE(prefs.HasExportTemplate()); // "plain", no such file here
    prefs.SetExportTemplate(mine);
    EXPECT_EQ(prefs.ExportTemplatePath, mine.FullPath());
    EXPECT_TRUE(prefs.HasExportTemplate());
    EXPECT_EQ(prefs.GetExportTemplateFile(), mine);

    prefs.SetExportTextTemplate(FSSpec::FromPath(dir / "missing.txt"));
    EXPECT_EQ(prefs.ExportTextTemplatePath, "outline"); // only an existing file's path
    prefs.SetExportTextTemplate(mine.FullPath());
    EXPECT_EQ(prefs.GetExportTextTemplateFile(), mine);

    // A stored default becomes the path of its file when that exists.
    prefs.ExportTemplatePath = "plain";
    prefs.ExportTemplate = std::make_unique<SFile>(mine);
    prefs.Finish();
    EXPECT_EQ(prefs.ExportTemplatePath, mine.FullPath());
}

TEST_F(PrefsTest, FontsByName) {
    EXPECT_EQ(Prefs::GetFontNumber("No Such Font Here"), 1024);
    EXPECT_NE(Prefs::GetFontNumber("DejaVu Sans"), 1024);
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
    withMap.Fontmap.Add(3, "DejaVu Sans");
    EXPECT_EQ(withMap.TranslateFont(3), Prefs::GetFontNumber("DejaVu Sans"));
    EXPECT_EQ(withMap.TranslateFont(4), 1);
}
