#include "app/Prefs.h"

#include "app/Helpers.h"
#include "app/PreferenceItem.h"
#include "app/VersionInfo.h"
#include "foundation/FileList.h"
#include "foundation/SFile.h"
#include "foundation/STime.h"
#include "foundation/UnicodeString.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/ThemeFont.h"

std::unique_ptr<Prefs> Prefs::sGlobalPrefs;

namespace {

std::unique_ptr<SFile> CopyOf(const SFile& file) {
    if (dynamic_cast<const NotAFile*>(&file))
        return std::make_unique<NotAFile>();
    return std::make_unique<SFile>(file);
}

// The sizes of the text size pop-ups, by item; 9 has an entry only for note text.
int PointsForItem(SInt16 item, bool large) {
    switch (item) {
    case 1:
        return 9;
    case 2:
        return 10;
    case 4:
        return 14;
    case 5:
        return 16;
    case 6:
        return 18;
    case 7:
        return 24;
    case 8:
        return 32;
    case 9:
        return large ? 48 : 12;
    default:
        return 12;
    }
}

SInt16 ItemForPoints(int points) {
    if (points > 29)
        return 8;
    if (points >= 24)
        return 7;
    if (points >= 18)
        return 6;
    if (points >= 16)
        return 5;
    if (points >= 14)
        return 4;
    if (points >= 12)
        return 3;
    if (points >= 10)
        return 2;
    return 1;
}

} // namespace

Prefs::Prefs(Hypertext* hypertext) : mHypertext(hypertext) {
    Prefs::UseDefaultValues();
    Prefs::InitializePanes();
}

Prefs::Prefs(const Prefs& other) : AbstractPrefs(), PrefsValues() {
    Prefs::UseDefaultValues();
    CopyFrom(other);
    Prefs::InitializePanes();
}

Prefs& Prefs::operator=(const Prefs& other) {
    if (this == &other)
        return *this;
    CreateSelf();
    CopyFrom(other);
    FinishCreateSelf();
    return *this;
}

Prefs::~Prefs() { DeleteItems(); }

void Prefs::CopyFrom(const Prefs& other) {
    static_cast<PrefsValues&>(*this) = other;
    mHypertext = other.mHypertext;
    ExportTemplate = CopyOf(*other.ExportTemplate);
    ExportTextTemplate = CopyOf(*other.ExportTextTemplate);
    ExportFolder = CopyOf(*other.ExportFolder);
    if (ExportTemplatePath.empty())
        ExportTemplatePath = "plain";
    if (ExportTextTemplatePath.empty())
        ExportTextTemplatePath = "outline";
}

std::unique_ptr<Prefs> Prefs::Create(Hypertext* hypertext) {
    auto prefs = std::make_unique<Prefs>(hypertext);
    prefs->CreateSelf();
    prefs->FinishCreateSelf();
    return prefs;
}

Prefs* Prefs::Get() {
    if (!sGlobalPrefs)
        sGlobalPrefs = Create(nullptr);
    return sGlobalPrefs.get();
}

void Prefs::SetGlobalPrefs(std::unique_ptr<Prefs> prefs) { sGlobalPrefs = std::move(prefs); }

bool Prefs::IsGlobalPreferences() const { return this == sGlobalPrefs.get(); }

void Prefs::DoFileLoaded(SFile&) { Finish(); }

void Prefs::Finish() {
    ReadOnly = BecomeReadOnly;
    if (ExportTemplatePath == "plain" && ExportTemplate->Exists())
        ExportTemplatePath = ExportTemplate->FullPath();
    if (ExportTextTemplatePath == "outline" && ExportTextTemplate->Exists())
        ExportTextTemplatePath = ExportTextTemplate->FullPath();
    Version = VersionInfo::VersionString();
    for (const auto& item : Items())
        if (auto* secret = dynamic_cast<PreferenceSecretItem*>(item.get()))
            secret->Restore();
}

void Prefs::PrepareToSave() { Fontmap.Clear(); }

std::unique_ptr<Prefs> Prefs::Clone() const { return std::make_unique<Prefs>(*this); }

void Prefs::CreateSelf() { UseDefaultValues(); }

void Prefs::FinishCreateSelf() { InitializePanes(); }

void Prefs::UseDefaultValues() {
    constexpr RGBColor kBlack{0, 0, 0};
    constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
    MapBackgroundColor = {0xF200, 0xF200, 0xE600};
    MapShowLinks = 1;
    MapCurvedLinks = 1;
    RememberWindowPositions = 1;
    KeepWindowsOpen = 1;
    MapFont = DefaultFontName(kThemeSmallSystemFont);
    ToolbarKind = 3;
    Version = UnicodeString(VersionResource(1).LongVersion().c_str(), false).UTF8();
    TarvelDefaultBug = 0;
    LeftMargin = 2;
    RightMargin = -2;
    ParagraphSpacing = 0;
    MapEnacted = 1;
    PreferencePane = 0;
    AllowViews = 1;
    ReadingReminders = 0;
    ExportImageFormat = 1;
    ExportURL = "http://";
    ExportTemplate = CopyOf(SFile::StandardHTMLTemplateFile("plain"));
    ExportTextTemplate = CopyOf(SFile::StandardTextTemplateFile("outline"));
    ShowTitle = 0;
    TitleBackgroundColor = kBlack;
    TitleForegroundColor = kWhite;
    TitleFont = MapFont;
    TitleSize = 2;
    TitleJust = 2;
    TextFont = SensibleTextFont();
    TextSize = 5;
    TextJust = 0;
    ExportFolder = std::make_unique<NotAFile>();
    ExportHTMLCreator = 1;
    ExportHTMLHelper = "Safari";
    ExportTextCreator = 1;
    ExportTextHelper = "TextEdit";
    ExportHTMLExtension = 1;
    Creator = "system";
    AlwaysShowTextLinks = 1;
    TextLinkColor = {0, 0x6600, 0xCC00};
    TextColor = kBlack;
    ToolbarVisible = 1;
    ToolbarX = 0;
    ToolbarY = 0;
    ReadOnly = 0;
    BecomeReadOnly = 0;
    VisitedLinkColor = {0x6600, 0, 0xCC00};
    ActiveLinkColor = {0xFFFF, 0, 0};
    TextWindowWidth = 6;
    TextWindowHeight = 4;
    DailyTip = 1;
    TipWindowX = 300;
    TipWindowY = 50;
    SoundOn = 1;
    TextBackgroundColor = kWhite;
    FindCaseSensitive = 1;
    AskToDelete = 2;
    OpenTextImmediately = 0;
    HTMLParagraphStyle = 1;
    MagnifyPictures = 1;
    TextLinkFrames = 1;
    AutomaticAgentUpdate = 1;
    MapLabelSize = 3;
    WarnEditingDefault = 1;
    WarnDuplicateName = 1;
    RunScriptsAutomatically = 1;
    InfoWindowHeight = 0;
    InfoWindowWidth = 0;
    DynamicSpelling = 0;
    RecentFiles.clear();
    UseStartupWizard = 1;
    Quillfern5Wizard = 1;
    AutoOpen = 1;
    WeblogServer = "http://www.example.com/cgi-bin/mt/mt-xmlrpc.cgi";
    WeblogUser.clear();
    WeblogPassword.clear();
    WeblogID = "1";
    WeblogKind = 2;
    FindWindowX = 600;
    FindWindowY = 100;
    RenameWindowX = -1;
    RenameWindowY = -1;
    HTMLViewFont = DefaultFontName(kThemeSmallSystemFont);
    HTMLViewFontSize = 2;
    TextExportViewFont = HTMLViewFont;
    TextExportViewFontSize = 2;
    RoadmapWindowWidth = 0;
    RoadmapWindowHeight = 0;
    DarkenOutlineColors = 1;
    OutlineLeading = 2;
    PingTechnorati = 1;
    PingWeblogsCom = 1;
    PingFeedster = 1;
    MapPrototypeColor = {0xCCCC, 0xEEEE, 0xCCCC};
    ShowSidebar = 1;
    ExpandMode = 1;
    LastVersionSeen = ::Version(0, 0, 0);
    UpdateViewShown.clear();
    PingFeedURL.clear();
    PingGoogle = 1;
    InteriorScale = 1;
    CheckMail = 0;
    MailHost.clear();
    MailUser.clear();
    MailPassword.clear();
    ExportTemplatePath = "plain";
    ExportTextTemplatePath = "outline";
    AutoIndentLists = 1;
    CurrentAttributeClass.clear();
    CurrentAttribute.clear();
    InPlaceEditing = 1;
    BlackOutlineText = 0;
    CheckSimplenote = 0;
    SimplenoteEmail.clear();
    SimplenotePassword.clear();
    MagnifyFonts = 1;
    RestorePing();
}

void Prefs::RestorePing() {
    PingServer = "http://rpc.weblogs.com/RPC2";
    PingMethod = "weblogUpdates.ping";
    PingTitle = "your weblog name";
    PingURL = "weblog URL";
}

void Prefs::AddSecretItem(int controlID, std::string* field, int pane, const std::string& key,
                          const std::string* server, const std::string* user,
                          const std::string& serverName) {
    AddItem(new PreferenceSecretItem(controlID, field, pane, key, server, user, serverName));
}

// The base key table; the edition classes build their own.
void Prefs::InitializePanes() {
    DeleteItems();
    AddPopupItem(9004, &ToolbarKind, 0, "ToolbarKind");
    AddItem(9017, &ReadingReminders, 0, "ReadingReminders");
    AddEditStringItem(9033, &Creator, 0, "Creator");
    AddItem(9050, &ToolbarVisible, 0, "ToolbarVisible");
    AddItem(9071, &BecomeReadOnly, 0, "BecomeReadOnly");
    AddItem(9058, &SoundOn, 0, "SoundOn");
    AddItem(9055, &DailyTip, 0, "DailyTip");
    AddPopupItem(9064, &AskToDelete, 0, "AskToDelete");
    AddItem(9065, &OpenTextImmediately, 0, "OpenTextImmediately");
    AddItem(9093, &DynamicSpelling, 0, "DynamicSpelling");
    AddItem(9144, &AutoOpen, 0, "AutoOpen");
    AddItem(9005, &RememberWindowPositions, 1, "RememberWindowPositions");
    AddItem(9006, &KeepWindowsOpen, 1, "KeepWindowsOpen");
    AddSliderItem(9010, &LeftMargin, 1, "LeftMargin");
    AddSliderItem(9011, &RightMargin, 1, "RightMargin");
    AddPopupItem(9012, &ParagraphSpacing, 1, "ParagraphSpacing");
    AddPopupItem(9016, &MagnifyFonts, 1, "MagnifyFonts");
    AddFontItem(9044, &TextFont, 1, "TextFont");
    AddPopupItem(9045, &TextSize, 1, "TextSize");
    AddPopupItem(9046, &TextJust, 1, "TextJust");
    AddItem(9047, &AlwaysShowTextLinks, 1, "AlwaysShowTextLinks");
    AddItem(9070, &TextLinkFrames, 1, "TextLinkFrames");
    AddItem(9048, &TextLinkColor, 1, "TextLinkColor");
    AddItem(9052, &VisitedLinkColor, 1, "VisitedLinkColor");
    AddItem(9067, &ActiveLinkColor, 1, "ActiveLinkColor");
    AddItem(9068, &MagnifyPictures, 1, "MagnifyPictures");
    AddPopupItem(9053, &TextWindowWidth, 1, "TextWindowWidth");
    AddPopupItem(9054, &TextWindowHeight, 1, "TextWindowHeight");
    AddItem(9059, &TextBackgroundColor, 1, "TextBackgroundColor");
    AddItem(9049, &TextColor, 1, "TextColor");
    AddItem(9024, &ShowTitle, 2, "ShowTitle");
    AddItem(9025, &TitleBackgroundColor, 2, "TitleBackgroundColor");
    AddItem(9026, &TitleForegroundColor, 2, "TitleForegroundColor");
    AddFontItem(9027, &TitleFont, 2, "TitleFont");
    AddPopupItem(9028, &TitleSize, 2, "TitleSize");
    AddPopupItem(9029, &TitleJust, 2, "TitleJust");
    AddItem(9001, &MapShowLinks, 3, "MapShowLinks");
    AddItem(9002, &MapCurvedLinks, 3, "MapCurvedLinks");
    AddItem(9013, &MapEnacted, 3, "MapEnacted");
    AddItem(9015, &AllowViews, 3, "AllowViews");
    AddPopupItem(9077, &MapLabelSize, 3, "MapLabelSize");
    AddItem(9000, &MapBackgroundColor, 3, "MapBackgroundColor");
    AddItem(9119, &MapPrototypeColor, 3, "MapPrototypeColor");
    AddFontItem(9003, &MapFont, 3, "MapFont");
    AddItem(9114, &DarkenOutlineColors, 3, "DarkenOutlineColors");
    AddSliderItem(9115, &OutlineLeading, 3, "OutlineLeading");
    AddSliderItem(9129, &InteriorScale, 3, "InteriorScale");
    AddPopupItem(9021, &ExportImageFormat, 4, "ExportImageFormat");
    AddEditStringItem(9022, &ExportURL, 4, "ExportURL");
    AddAliasItem(9023, &ExportTemplate, 4, "ExportTemplate");
    AddPopupItem(9031, &ExportHTMLCreator, 4, "ExportHTMLCreator");
    AddStringItem(9139, &ExportHTMLHelper, 4, "ExportHTMLHelper");
    AddPopupItem(9032, &ExportHTMLExtension, 4, "ExportHTMLExtension");
    AddPopupItem(9066, &HTMLParagraphStyle, 4, "HTMLParagraphStyle");
    AddFontItem(9110, &HTMLViewFont, 4, "HTMLViewFont");
    AddPopupItem(9111, &HTMLViewFontSize, 4, "HTMLViewFontSize");
    AddAliasItem(9069, &ExportTextTemplate, 5, "ExportTextTemplate");
    AddPopupItem(9073, &ExportTextCreator, 5, "ExportTextCreator");
    AddStringItem(9140, &ExportTextHelper, 5, "ExportTextHelper");
    AddFontItem(9123, &TextExportViewFont, 5, "TextExportViewFont");
    AddPopupItem(9124, &TextExportViewFontSize, 5, "TextExportViewFontSize");
    AddItem(9009, &TarvelDefaultBug, 6, "TarvelDefaultBug");
    AddStringItem(9007, &Version, -1, "Version");
    AddPopupItem(9014, &PreferencePane, -1, "PreferencePane");
    AddFontmapItem(9008, &Fontmap, -1, "Fontmap");
    AddPopupItem(9056, &TipWindowX, -1, "TipWindowX");
    AddPopupItem(9057, &TipWindowY, -1, "TipWindowY");
    AddVersionItem(9125, &LastVersionSeen, -1, "LastVersionSeen");
    AddStringItem(9126, &UpdateViewShown, -1, "UpdateViewShown");
    AddItem(9063, &FindCaseSensitive, -1, "FindCaseSensitive");
    AddFolderItem(9030, &ExportFolder, -1, "ExportFolder");
    AddItem(9051, &ReadOnly, -1, "ReadOnly");
    AddPopupItem(9074, &ToolbarX, -1, "ToolbarX");
    AddPopupItem(9075, &ToolbarY, -1, "ToolbarY");
    AddItem(9076, &AutomaticAgentUpdate, -1, "AutomaticAgentUpdate");
    AddItem(9090, &RunScriptsAutomatically, -1, "RunScriptsAutomatically");
    AddPopupItem(9091, &InfoWindowHeight, -1, "InfoWindowHeight");
    AddPopupItem(9092, &InfoWindowWidth, -1, "InfoWindowWidth");
    AddStringItem(9094, &RecentFiles, -1, "RecentFiles");
    AddItem(9095, &UseStartupWizard, -1, "UseStartupWizard");
    AddItem(9143, &Quillfern5Wizard, -1, "Quillfern5Wizard");
    AddPopupItem(9106, &FindWindowX, -1, "FindWindowX");
    AddPopupItem(9107, &FindWindowY, -1, "FindWindowY");
    AddPopupItem(9108, &RenameWindowX, -1, "RenameWindowX");
    AddPopupItem(9109, &RenameWindowY, -1, "RenameWindowY");
    AddPopupItem(9112, &RoadmapWindowWidth, -1, "RoadmapWindowWidth");
    AddPopupItem(9113, &RoadmapWindowHeight, -1, "RoadmapWindowHeight");
    AddEditStringItem(9096, &PingServer, 8, "PingServer");
    AddEditStringItem(9097, &PingMethod, 8, "PingMethod");
    AddEditStringItem(9098, &PingTitle, 8, "PingTitle");
    AddEditStringItem(9099, &PingURL, 8, "PingURL");
    AddItem(9116, &PingTechnorati, 8, "PingTechnorati");
    AddItem(9117, &PingWeblogsCom, 8, "PingWeblogsCom");
    AddItem(9118, &PingFeedster, 8, "PingFeedster");
    AddItem(9127, &PingGoogle, 8, "PingGoogle");
    AddEditStringItem(9128, &PingFeedURL, 8, "PingFeedURL");
    AddSliderItem(9010, &LeftMargin, 7, "LeftMargin");
    AddSliderItem(9011, &RightMargin, 7, "RightMargin");
    AddPopupItem(9012, &ParagraphSpacing, 7, "ParagraphSpacing");
    AddPopupItem(9016, &MagnifyFonts, 7, "MagnifyFonts");
    AddItem(9058, &SoundOn, 7, "SoundOn");
    AddItem(9071, &BecomeReadOnly, 7, "BecomeReadOnly");
    AddItem(9130, &CheckMail, 10, "CheckMail");
    AddEditStringItem(9131, &MailHost, 10, "MailHost");
    AddEditStringItem(9132, &MailUser, 10, "MailUser");
    AddSecretItem(9133, &MailPassword, 10, "MailPassword", &MailHost, &MailUser);
}

int Prefs::TranslateFont(int font) const { return int(Fontmap.Translate(font)); }

double Prefs::ScaleFactor() const {
    return MagnifyFonts == 0 ? 1.0 : 1.0 + (MagnifyFonts - 1) * 0.25;
}

void Prefs::SetScaleFactor(double factor) {
    MagnifyFonts = factor < 1.2 ? 1 : factor < 1.6 ? 2 : factor < 1.8 ? 3 : 4;
}

int Prefs::GetParagraphSpacing() const { return 2 * ParagraphSpacing - 2; }

void Prefs::SetParagraphSpacing(int points) { ParagraphSpacing = SInt16(points / 2 + 1); }

int Prefs::GetTextJustification() const { return TextJust == 2 ? 1 : TextJust == 3 ? -1 : 0; }

std::string Prefs::GetHTMLExtension() const {
    return ExportHTMLExtension < 2 ? ".html" : ExportHTMLExtension == 2 ? ".htm" : "";
}

std::string Prefs::GetImageExtension() const {
    switch (ExportImageFormat) {
    case 2:
        return ".gif";
    case 3:
        return ".png";
    case 4:
        return ".swf";
    default:
        return ".jpg";
    }
}

OSType Prefs::GetImageFormat() const {
    switch (ExportImageFormat) {
    case 2:
        return FourCC("GIFf");
    case 3:
        return FourCC("PNGf");
    case 4:
        return FourCC("SWFL");
    default:
        return FourCC("JPEG");
    }
}

OSType Prefs::GetHTMLCreator() const {
    return OSType(Helpers::ForHTML().GetType(ExportHTMLHelper));
}

OSType Prefs::GetExportTextCreator() const {
    return OSType(Helpers::ForHTML().GetType(ExportTextHelper));
}

int Prefs::GetTextSize() const { return PointsForItem(TextSize, true); }

// Above 40 points the largest item, 48 points, rather than an item no pop-up has.
void Prefs::SetTextSize(int points) { TextSize = points > 40 ? 9 : ItemForPoints(points); }

int Prefs::GetMapLabelSize() const { return PointsForItem(MapLabelSize, false); }

void Prefs::SetMapLabelSize(int points) { MapLabelSize = ItemForPoints(points); }

int Prefs::GetHTMLViewFontSize() const { return PointsForItem(HTMLViewFontSize, false); }

int Prefs::GetTextExportViewFontSize() const {
    return PointsForItem(TextExportViewFontSize, false);
}

int Prefs::GetToolbarKind(unsigned char wide) const {
    return ToolbarKind == 3 && !wide ? 2 : ToolbarKind;
}

void Prefs::GetWindowRect(Rect& frame) const {
    frame.top = 50;
    frame.left = 50;
    frame.bottom = SInt16(150 + 50 * TextWindowHeight);
    frame.right = SInt16(50 + (TextWindowWidth > 1 ? 100 * TextWindowWidth + 100 : 250));
}

SFile Prefs::GetExportFolder() const {
    if (ExportFolder->IsValid())
        return *ExportFolder;
    if (sGlobalPrefs && sGlobalPrefs->ExportFolder->IsValid())
        return *sGlobalPrefs->ExportFolder;
    return NotAFile();
}

SFile Prefs::GetExportTemplateFile() const {
    SFile file(ExportTemplatePath);
    if (file.Exists())
        return file;
    SFile standard = SFile::StandardHTMLTemplateFile(ExportTemplatePath);
    return standard.Exists() ? standard : file;
}

bool Prefs::HasExportTemplate() const { return SFile(ExportTemplatePath).Exists(); }

SFile Prefs::GetExportTextTemplateFile() const {
    SFile file(ExportTextTemplatePath);
    if (file.Exists())
        return file;
    SFile standard = SFile::StandardTextTemplateFile(ExportTextTemplatePath);
    return standard.Exists() ? standard : file;
}

void Prefs::SetExportTemplate(const FSSpec& spec) { SetExportTemplate(SFile(spec)); }

void Prefs::SetExportTemplate(const SFile& file) {
    ExportTemplate = std::make_unique<SFile>(file);
    if (file.Exists())
        ExportTemplatePath = file.FullPath();
}

void Prefs::SetExportTextTemplate(const FSSpec& spec) {
    ExportTextTemplate = std::make_unique<SFile>(spec);
    if (ExportTextTemplate->Exists())
        ExportTextTemplatePath = ExportTextTemplate->FullPath();
}

void Prefs::SetExportTextTemplate(const std::string& path) {
    ExportTextTemplatePath = path;
    ExportTextTemplate = std::make_unique<SFile>(path);
}

void Prefs::DontAskToDelete() {
    AskToDelete = 1;
    Get()->AskToDelete = 1;
}

void Prefs::SetExportFolder(const FSSpec& spec) { ExportFolder = std::make_unique<SFile>(spec); }

bool Prefs::ChooseExportFolder(FSSpec& start) {
    SFile folder(start);
    if (!folder.ChooseFolder("Select export folder", "Select"))
        return false;
    SetExportFolder(folder.GetSpecifier());
    return true;
}

void Prefs::SaveRecentFiles(const FileList* list) {
    if (list)
        RecentFiles = list->ToXML();
}

void Prefs::LoadRecentFiles(FileList* list) const {
    if (list)
        list->FromXML(RecentFiles);
}

void Prefs::UpdateViewHasBeenShown() { UpdateViewShown = STime().AsString(); }

bool Prefs::CanPing() const { return PingURL.find("http") != std::string::npos; }

// Beyond the five scales the slider offers, the nearest of them.
double Prefs::GetInteriorScale() const {
    static constexpr double kScales[] = {1.25, 1.5, 2.25, 3.0, 6.0};
    return kScales[InteriorScale < 0 ? 0 : InteriorScale > 4 ? 4 : InteriorScale];
}

std::string Prefs::SensibleTextFont() {
    const auto& fonts = toolbox::FontCatalog::Get();
    if (fonts.IsInstalled("Cochin"))
        return "Cochin";
    if (fonts.IsInstalled("Hoefler Text"))
        return "Hoefler Text";
    return DefaultFontName(kThemeApplicationFont);
}

std::string Prefs::DefaultFontName(int themeFontID) {
    std::string name;
    SInt16 size = 0;
    Style style = 0;
    if (GetThemeFont(ThemeFontID(themeFontID), name, size, style) == noErr && !name.empty())
        return name;
    return toolbox::FontCatalog::Get().FamilyName(toolbox::FontCatalog::kApplicationFont);
}

int Prefs::GetFontNumber(const std::string& name) {
    const auto number = toolbox::FontCatalog::Get().FamilyNumber(name.substr(0, 255));
    return number ? *number : toolbox::FontCatalog::kUnknownFamily;
}
