#include "app/LarchPrefs.h"

#include "app/Helpers.h"
#include "app/PreferenceItem.h"

LarchPrefs::LarchPrefs(Hypertext* hypertext) : Prefs(hypertext) { LarchPrefs::InitializePanes(); }

LarchPrefs::LarchPrefs(const LarchPrefs& other) : Prefs(other) { LarchPrefs::InitializePanes(); }

LarchPrefs::~LarchPrefs() = default;

std::unique_ptr<Prefs> LarchPrefs::Create(Hypertext* hypertext) {
    auto prefs = std::make_unique<LarchPrefs>(hypertext);
    prefs->CreateSelf();
    return prefs;
}

Prefs* LarchPrefs::Get() {
    if (!IsGlobalSet())
        SetGlobalPrefs(Create(nullptr));
    return Prefs::Get();
}

void LarchPrefs::Initialize() { SetGlobalPrefs(Create(nullptr)); }

std::unique_ptr<Prefs> LarchPrefs::Clone() const { return std::make_unique<LarchPrefs>(*this); }

void LarchPrefs::UseDefaultValues() {
    Prefs::UseDefaultValues();
    TextFont = "Hoefler Text";
    TextWindowHeight = 6;
    ParagraphSpacing = 4;
    TextWindowWidth = 6;
}

// The order is the order of the stored elements.
void LarchPrefs::InitializePanes() {
    DeleteItems();
    AddEditStringItem(9033, &Creator, 0, "Creator");
    AddItem(9050, &ToolbarVisible, 0, "ToolbarVisible");
    AddItem(9065, &OpenTextImmediately, 0, "OpenTextImmediately");
    AddItem(9090, &RunScriptsAutomatically, 0, "RunScriptsAutomatically");
    AddItem(9143, &Quillfern5Wizard, 0, "Quillfern5Wizard");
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
    AddItem(9121, &ShowSidebar, 1, "ShowSidebar");
    AddItem(9136, &AutoIndentLists, 1, "AutoIndentLists");
    AddItem(9024, &ShowTitle, 2, "ShowTitle");
    AddItem(9025, &TitleBackgroundColor, 2, "TitleBackgroundColor");
    AddItem(9026, &TitleForegroundColor, 2, "TitleForegroundColor");
    AddFontItem(9027, &TitleFont, 2, "TitleFont");
    AddPopupItem(9028, &TitleSize, 2, "TitleSize");
    AddPopupItem(9029, &TitleJust, 2, "TitleJust");
    AddItem(9001, &MapShowLinks, 3, "MapShowLinks");
    AddItem(9013, &MapEnacted, 3, "MapEnacted");
    AddItem(9141, &InPlaceEditing, 3, "InPlaceEditing");
    AddPopupItem(9077, &MapLabelSize, 3, "MapLabelSize");
    AddItem(9000, &MapBackgroundColor, 3, "MapBackgroundColor");
    AddItem(9119, &MapPrototypeColor, 3, "MapPrototypeColor");
    AddFontItem(9003, &MapFont, 3, "MapFont");
    AddItem(9114, &DarkenOutlineColors, 3, "DarkenOutlineColors");
    AddItem(9142, &BlackOutlineText, 3, "BlackOutlineText");
    AddSliderItem(9115, &OutlineLeading, 3, "OutlineLeading");
    AddSliderItem(9129, &InteriorScale, 3, "InteriorScale");
    AddPopupItem(9122, &ExpandMode, 3, "ExpandMode");
    AddPopupItem(9021, &ExportImageFormat, 4, "ExportImageFormat");
    AddEditStringItem(9022, &ExportURL, 4, "ExportURL");
    AddPopupItem(9031, &ExportHTMLCreator, 4, "ExportHTMLCreator");
    AddStringItem(9139, &ExportHTMLHelper, 4, "ExportHTMLHelper");
    AddPopupItem(9032, &ExportHTMLExtension, 4, "ExportHTMLExtension");
    AddPopupItem(9066, &HTMLParagraphStyle, 4, "HTMLParagraphStyle");
    AddFontItem(9110, &HTMLViewFont, 4, "HTMLViewFont");
    AddPopupItem(9111, &HTMLViewFontSize, 4, "HTMLViewFontSize");
    AddTemplateItem(9134, &ExportTemplatePath, 4, "ExportTemplatePath");
    AddAliasItem(9023, &ExportTemplate, 4, "ExportTemplate");
    AddAliasItem(9069, &ExportTextTemplate, 5, "ExportTextTemplate");
    AddPopupItem(9112, &RoadmapWindowWidth, -1, "RoadmapWindowWidth");
    AddPopupItem(9113, &RoadmapWindowHeight, -1, "RoadmapWindowHeight");
    AddPopupItem(9073, &ExportTextCreator, 5, "ExportTextCreator");
    AddFontItem(9123, &TextExportViewFont, 5, "TextExportViewFont");
    AddPopupItem(9124, &TextExportViewFontSize, 5, "TextExportViewFontSize");
    AddTextTemplateItem(9135, &ExportTextTemplatePath, 5, "ExportTextTemplatePath");
    AddStringItem(9140, &ExportTextHelper, 5, "ExportTextHelper");
    AddPopupItem(9064, &AskToDelete, 6, "AskToDelete");
    AddItem(9055, &DailyTip, 6, "DailyTip");
    AddItem(9088, &WarnEditingDefault, 6, "WarnEditingDefault");
    AddItem(9089, &WarnDuplicateName, 6, "WarnDuplicateName");
    AddStringItem(9007, &Version, -1, "Version");
    AddPopupItem(9014, &PreferencePane, -1, "PreferencePane");
    AddFontmapItem(9008, &Fontmap, -1, "Fontmap");
    AddPopupItem(9056, &TipWindowX, -1, "TipWindowX");
    AddPopupItem(9057, &TipWindowY, -1, "TipWindowY");
    AddStringItem(9137, &CurrentAttributeClass, -1, "CurrentAttributeClass");
    AddStringItem(9138, &CurrentAttribute, -1, "CurrentAttribute");
    AddItem(9063, &FindCaseSensitive, -1, "FindCaseSensitive");
    AddFolderItem(9030, &ExportFolder, -1, "ExportFolder");
    AddItem(9051, &ReadOnly, -1, "ReadOnly");
    AddPopupItem(9091, &InfoWindowHeight, -1, "InfoWindowHeight");
    AddPopupItem(9092, &InfoWindowWidth, -1, "InfoWindowWidth");
    AddStringItem(9094, &RecentFiles, -1, "RecentFiles");
    AddEditStringItem(9096, &PingServer, 8, "PingServer");
    AddEditStringItem(9097, &PingMethod, 8, "PingMethod");
    AddEditStringItem(9098, &PingTitle, 8, "PingTitle");
    AddEditStringItem(9099, &PingURL, 8, "PingURL");
    AddButtonItem(9100, 8, "PingRestoreDefaults");
    AddItem(9116, &PingTechnorati, 8, "PingTechnorati");
    AddItem(9117, &PingWeblogsCom, 8, "PingWeblogsCom");
    AddItem(9127, &PingGoogle, 8, "PingGoogle");
    AddEditStringItem(9128, &PingFeedURL, 8, "PingFeedURL");
    AddEditStringItem(9101, &WeblogServer, 9, "WeblogServer");
    AddEditStringItem(9102, &WeblogUser, 9, "WeblogUser");
    AddSecretItem(9103, &WeblogPassword, 9, "WeblogPassword", &WeblogServer, &WeblogUser);
    AddEditStringItem(9104, &WeblogID, 9, "WeblogID");
    AddPopupItem(9105, &WeblogKind, 9, "WeblogKind");
    AddPopupItem(9004, &ToolbarKind, -1, "ToolbarKind");
    AddItem(9017, &ReadingReminders, -1, "ReadingReminders");
    AddItem(9015, &AllowViews, -1, "AllowViews");
    AddItem(9076, &AutomaticAgentUpdate, -1, "AutomaticAgentUpdate");
    AddPopupItem(9074, &ToolbarX, -1, "ToolbarX");
    AddPopupItem(9075, &ToolbarY, -1, "ToolbarY");
    AddPopupItem(9106, &FindWindowX, -1, "FindWindowX");
    AddPopupItem(9107, &FindWindowY, -1, "FindWindowY");
    AddPopupItem(9108, &RenameWindowX, -1, "RenameWindowX");
    AddPopupItem(9109, &RenameWindowY, -1, "RenameWindowY");
    AddVersionItem(9125, &LastVersionSeen, -1, "LastVersionSeen");
    AddStringItem(9126, &UpdateViewShown, -1, "UpdateViewShown");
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
    AddItem(9145, &CheckSimplenote, 11, "CheckSimplenote");
    AddEditStringItem(9146, &SimplenoteEmail, 11, "SimplenoteEmail");
    AddSecretItem(9147, &SimplenotePassword, 11, "SimplenotePassword", nullptr, &SimplenoteEmail,
                  kSimplenoteServer);
}
