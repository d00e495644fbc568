/*
 * Keeps a set of preference values, gives them defaults and binds them to dialog controls, panes
 * and keys. An object gets its values first and its items second; the items point into the
 * object's own fields, so a copy takes the values but builds fresh items. Once a file is loaded,
 * Finish settles the values that depend on others. Many fields hold pop-up item numbers rather
 * than real sizes, and the getters and setters convert between the two. One shared instance, made
 * on first use by Get, holds the global preferences and lends its export folder to objects that
 * have none.
 */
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
#include "toolbox/sys/Keychain.h"

// Owns the global preferences; empty until Get or SetGlobalPrefs fills it.
std::unique_ptr<Prefs> Prefs::sGlobalPrefs;

namespace {

std::unique_ptr<SFile> CopyOf(const SFile& file) {
    // Copying through SFile would slice a NotAFile down to a plain SFile, so the type is tested
    // first and "no file" stays "no file" in the copy.
    if (dynamic_cast<const NotAFile*>(&file))
        return std::make_unique<NotAFile>();
    return std::make_unique<SFile>(file);
}

// The sizes of the text size pop-ups, by item; 9 has an entry only for note text.
int PointsForItem(SInt16 item, bool large) {
    // Item 3 has no case of its own and takes the default of 12 points, as do 0 and numbers above
    // 9.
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

// The largest size whose smallest point size the points reach; 1 below 10 points.
SInt16 ItemForPoints(int points) {
    static constexpr struct {
        int from;
        SInt16 item;
    } kFrom[] = {{30, 8}, {24, 7}, {18, 6}, {16, 5}, {14, 4}, {12, 3}, {10, 2}};
    // The table runs from large to small, so the first match is the right one. 20 points gives
    // item 6, which reads back as 18; 30 gives item 8, which reads back as 32.
    for (const auto& size : kFrom)
        if (points >= size.from)
            return size.item;
    return 1;
}

} // namespace

// The qualified calls run this class's own versions, even while a derived object is being built.
// The derived versions can only run later, through a call on the finished object.
Prefs::Prefs(Hypertext* hypertext) : mHypertext(hypertext) {
    Prefs::UseDefaultValues();
    Prefs::InitializePanes();
}

// The other object's items are not copied, because they hold the addresses of its fields.
// InitializePanes makes a new set bound to this object.
Prefs::Prefs(const Prefs& other) : AbstractPrefs(), PrefsValues() {
    Prefs::UseDefaultValues();
    CopyFrom(other);
    Prefs::InitializePanes();
}

Prefs& Prefs::operator=(const Prefs& other) {
    // Without this test, assigning an object to itself would reset its values to the defaults
    // before copying them.
    if (this == &other)
        return *this;
    CreateSelf();
    CopyFrom(other);
    FinishCreateSelf();
    return *this;
}

Prefs::~Prefs() { DeleteItems(); }

void Prefs::CopyFrom(const Prefs& other) {
    // The plain values are assigned in one go. The three files are held by unique pointers, so
    // each is duplicated and the two objects share none of them.
    static_cast<PrefsValues&>(*this) = other;
    mHypertext = other.mHypertext;
    mExportTemplate = CopyOf(*other.mExportTemplate);
    mExportTextTemplate = CopyOf(*other.mExportTextTemplate);
    mExportFolder = CopyOf(*other.mExportFolder);
    // An empty path would name no template at all, so the copy falls back on the standard names
    // that UseDefaultValues sets too.
    if (mExportTemplatePath.empty())
        mExportTemplatePath = "plain";
    if (mExportTextTemplatePath.empty())
        mExportTextTemplatePath = "outline";
}

std::unique_ptr<Prefs> Prefs::Create(Hypertext* hypertext) {
    auto prefs = std::make_unique<Prefs>(hypertext);
    // Repeats the two steps of the constructor, now on a complete object. InitializePanes clears
    // the items before adding any, so the table is not doubled.
    prefs->CreateSelf();
    prefs->FinishCreateSelf();
    return prefs;
}

// The caller must not delete the result: it belongs to sGlobalPrefs and lives until SetGlobalPrefs
// replaces it.
Prefs* Prefs::Get() {
    if (!sGlobalPrefs)
        sGlobalPrefs = Create(nullptr);
    return sGlobalPrefs.get();
}

// Takes ownership and destroys the former global object, so pointers got from Get earlier are dead
// afterwards. The argument must come from new and must not be the object already held. Null
// empties the slot, and the next Get makes a new default set.
void Prefs::SetGlobalPrefs(Prefs* prefs) { sGlobalPrefs.reset(prefs); }

// Compares identity, not values: a clone of the global preferences is not global.
bool Prefs::IsGlobalPreferences() const { return this == sGlobalPrefs.get(); }

void Prefs::DoFileLoaded(SFile&) { Finish(); }

void Prefs::Finish() {
    // The setting made in the dialog is mBecomeReadOnly; it takes effect here, when the
    // preferences are next loaded, and overrides whatever mReadOnly held.
    mReadOnly = mBecomeReadOnly;
    // The item table stores the template file but not its path. A path still at its default name
    // is therefore derived here from the file, if that exists; a path already changed is left
    // alone.
    if (mExportTemplatePath == "plain" && mExportTemplate->Exists())
        mExportTemplatePath = mExportTemplate->FullPath();
    if (mExportTextTemplatePath == "outline" && mExportTextTemplate->Exists())
        mExportTextTemplatePath = mExportTextTemplate->FullPath();
    // Overwrites the version read from the file with that of the running program.
    mVersion = VersionInfo::VersionString();
    // Comes after the load, when the server and user fields that the secret items point to have
    // their values.
    for (const auto& item : Items())
        if (auto* secret = dynamic_cast<PreferenceSecretItem*>(item.get()))
            secret->Restore();
}

// Translations held from an earlier load are dropped, so TranslateFont works from an emptied map
// after this.
void Prefs::PrepareToSave() { mFontmap.Clear(); }

// Makes a full copy with items of its own, so editing the clone leaves this object untouched.
std::unique_ptr<Prefs> Prefs::Clone() const { return std::make_unique<Prefs>(*this); }

void Prefs::CreateSelf() { UseDefaultValues(); }

void Prefs::FinishCreateSelf() { InitializePanes(); }

// Sets the values alone and leaves the items to InitializePanes. The order matters where one
// default is taken from another, as with the fonts. Many numbers are pop-up or slider positions
// that mean something only through their getter.
void Prefs::UseDefaultValues() {
    constexpr RGBColor kBlack{0, 0, 0};
    constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
    mMapBackgroundColor = {0xF200, 0xF200, 0xE600};
    mMapShowLinks = 1;
    mMapCurvedLinks = 1;
    mRememberWindowPositions = 1;
    mKeepWindowsOpen = 1;
    mMapFont = DefaultFontName(kThemeSmallSystemFont);
    mToolbarKind = 3;
    mVersion = UnicodeString(VersionResource(1).LongVersion().c_str(), false).UTF8();
    mTarvelDefaultBug = 0;
    mLeftMargin = 2;
    mRightMargin = -2;
    mParagraphSpacing = 0;
    mMapEnacted = 1;
    mPreferencePane = 0;
    mAllowViews = 1;
    mReadingReminders = 0;
    mExportImageFormat = 1;
    mExportURL = "http://";
    // CopyOf gives this object a file of its own, which a later SetExportTemplate can replace
    // freely.
    mExportTemplate = CopyOf(SFile::StandardHTMLTemplateFile("plain"));
    mExportTextTemplate = CopyOf(SFile::StandardTextTemplateFile("outline"));
    mShowTitle = 0;
    mTitleBackgroundColor = kBlack;
    mTitleForegroundColor = kWhite;
    // Must follow the assignment of mMapFont, whose value it takes.
    mTitleFont = mMapFont;
    mTitleSize = 2;
    mTitleJust = 2;
    mTextFont = SensibleTextFont();
    // An item number, not points: GetTextSize reads 5 as 16 points.
    mTextSize = 5;
    mTextJust = 0;
    // With no valid folder here, GetExportFolder turns to the global preferences.
    mExportFolder = std::make_unique<NotAFile>();
    mExportHTMLCreator = 1;
    mExportHTMLHelper = "Safari";
    mExportTextCreator = 1;
    mExportTextHelper = "TextEdit";
    mExportHTMLExtension = 1;
    mCreator = "system";
    mAlwaysShowTextLinks = 1;
    mTextLinkColor = {0, 0x6600, 0xCC00};
    mTextColor = kBlack;
    mToolbarVisible = 1;
    mToolbarX = 0;
    mToolbarY = 0;
    mReadOnly = 0;
    mBecomeReadOnly = 0;
    mVisitedLinkColor = {0x6600, 0, 0xCC00};
    mActiveLinkColor = {0xFFFF, 0, 0};
    // Steps, not pixels: width 6 and height 4 make a window 700 wide and 300 high in
    // GetWindowRect.
    mTextWindowWidth = 6;
    mTextWindowHeight = 4;
    mDailyTip = 1;
    mTipWindowX = 300;
    mTipWindowY = 50;
    mSoundOn = 1;
    mTextBackgroundColor = kWhite;
    mFindCaseSensitive = 1;
    mAskToDelete = 2;
    mOpenTextImmediately = 0;
    mHTMLParagraphStyle = 1;
    mMagnifyPictures = 1;
    mTextLinkFrames = 1;
    mAutomaticAgentUpdate = 1;
    mMapLabelSize = 3;
    mWarnEditingDefault = 1;
    mWarnDuplicateName = 1;
    mRunScriptsAutomatically = 1;
    mInfoWindowHeight = 0;
    mInfoWindowWidth = 0;
    mDynamicSpelling = 0;
    mRecentFiles.clear();
    mUseStartupWizard = 1;
    mQuillfern5Wizard = 1;
    mAutoOpen = 1;
    mWeblogServer = "http://www.example.com/cgi-bin/mt/mt-xmlrpc.cgi";
    mWeblogUser.clear();
    mWeblogPassword.clear();
    mWeblogID = "1";
    mWeblogKind = 2;
    mFindWindowX = 600;
    mFindWindowY = 100;
    mRenameWindowX = -1;
    mRenameWindowY = -1;
    mHTMLViewFont = DefaultFontName(kThemeSmallSystemFont);
    mHTMLViewFontSize = 2;
    // Must follow mHTMLViewFont, which it copies.
    mTextExportViewFont = mHTMLViewFont;
    mTextExportViewFontSize = 2;
    mRoadmapWindowWidth = 0;
    mRoadmapWindowHeight = 0;
    mDarkenOutlineColors = 1;
    mOutlineLeading = 2;
    mPingTechnorati = 1;
    mPingWeblogsCom = 1;
    mPingFeedster = 1;
    mMapPrototypeColor = {0xCCCC, 0xEEEE, 0xCCCC};
    mShowSidebar = 1;
    mExpandMode = 1;
    mLastVersionSeen = Version(0, 0, 0);
    mUpdateViewShown.clear();
    mPingFeedURL.clear();
    mPingGoogle = 1;
    // An index into the scales of GetInteriorScale, where 1 stands for 1.5.
    mInteriorScale = 1;
    mCheckMail = 0;
    mMailHost.clear();
    mMailUser.clear();
    mMailPassword.clear();
    // Names of standard templates rather than paths. GetExportTemplateFile looks such a name up
    // among the standard templates when no file is found under it directly.
    mExportTemplatePath = "plain";
    mExportTextTemplatePath = "outline";
    mAutoIndentLists = 1;
    mCurrentAttributeClass.clear();
    mCurrentAttribute.clear();
    mInPlaceEditing = 1;
    mBlackOutlineText = 0;
    mCheckSimplenote = 0;
    mSimplenoteEmail.clear();
    mSimplenotePassword.clear();
    // Position 1 is a scale of 1.0 in ScaleFactor.
    mMagnifyFonts = 1;
    RestorePing();
}

// Asks the keychain and not the mWeblogPassword field. The entry is found by server and user, so
// changing either leads to another entry; a missing entry gives an empty string.
std::string Prefs::WeblogPassword() const {
    return toolbox::Keychain::Find({"WeblogPassword", mWeblogServer, mWeblogUser})
        .value_or(std::string());
}

void Prefs::RestorePing() {
    mPingServer = "http://rpc.weblogs.com/RPC2";
    mPingMethod = "weblogUpdates.ping";
    mPingTitle = "your weblog name";
    // A prompt for the user rather than an address. It lacks "http", so CanPing answers false
    // until the field is changed.
    mPingURL = "weblog URL";
}

void Prefs::AddSecretItem(int controlID, std::string* field, int pane, const std::string& key,
                          const std::string* server, const std::string* user,
                          const std::string& serverName) {
    // The item keeps pointers to the field, and the server and user are passed by address as well,
    // so these strings must live as long as the item does. Pass members of this object, not
    // temporaries.
    AddItem(new PreferenceSecretItem(controlID, field, pane, key, server, user, serverName));
}

void Prefs::AddTextWindowItems() {
    // The arguments are the control's ID, the bound field, the pane number and the key. The kind
    // of Add call must suit the control, since it decides how the value moves to and from it.
    AddItem(9005, &mRememberWindowPositions, 1, "RememberWindowPositions");
    AddItem(9006, &mKeepWindowsOpen, 1, "KeepWindowsOpen");
    AddSliderItem(9010, &mLeftMargin, 1, "LeftMargin");
    AddSliderItem(9011, &mRightMargin, 1, "RightMargin");
    AddPopupItem(9012, &mParagraphSpacing, 1, "ParagraphSpacing");
    AddPopupItem(9016, &mMagnifyFonts, 1, "MagnifyFonts");
    AddFontItem(9044, &mTextFont, 1, "TextFont");
    AddPopupItem(9045, &mTextSize, 1, "TextSize");
    AddPopupItem(9046, &mTextJust, 1, "TextJust");
    AddItem(9047, &mAlwaysShowTextLinks, 1, "AlwaysShowTextLinks");
    AddItem(9070, &mTextLinkFrames, 1, "TextLinkFrames");
    AddItem(9048, &mTextLinkColor, 1, "TextLinkColor");
    AddItem(9052, &mVisitedLinkColor, 1, "VisitedLinkColor");
    AddItem(9067, &mActiveLinkColor, 1, "ActiveLinkColor");
    AddItem(9068, &mMagnifyPictures, 1, "MagnifyPictures");
    AddPopupItem(9053, &mTextWindowWidth, 1, "TextWindowWidth");
    AddPopupItem(9054, &mTextWindowHeight, 1, "TextWindowHeight");
    AddItem(9059, &mTextBackgroundColor, 1, "TextBackgroundColor");
    AddItem(9049, &mTextColor, 1, "TextColor");
}

void Prefs::AddTitleItems() {
    AddItem(9024, &mShowTitle, 2, "ShowTitle");
    AddItem(9025, &mTitleBackgroundColor, 2, "TitleBackgroundColor");
    AddItem(9026, &mTitleForegroundColor, 2, "TitleForegroundColor");
    AddFontItem(9027, &mTitleFont, 2, "TitleFont");
    AddPopupItem(9028, &mTitleSize, 2, "TitleSize");
    AddPopupItem(9029, &mTitleJust, 2, "TitleJust");
}

// The base key table; the edition classes build their own.
void Prefs::InitializePanes() {
    // Clears the table first, as this method runs more than once in an object's life: from the
    // constructor, from FinishCreateSelf and after an assignment.
    DeleteItems();
    AddPopupItem(9004, &mToolbarKind, 0, "ToolbarKind");
    AddItem(9017, &mReadingReminders, 0, "ReadingReminders");
    AddEditStringItem(9033, &mCreator, 0, "Creator");
    AddItem(9050, &mToolbarVisible, 0, "ToolbarVisible");
    AddItem(9071, &mBecomeReadOnly, 0, "BecomeReadOnly");
    AddItem(9058, &mSoundOn, 0, "SoundOn");
    AddItem(9055, &mDailyTip, 0, "DailyTip");
    AddPopupItem(9064, &mAskToDelete, 0, "AskToDelete");
    AddItem(9065, &mOpenTextImmediately, 0, "OpenTextImmediately");
    AddItem(9093, &mDynamicSpelling, 0, "DynamicSpelling");
    // PreferencePane knows this control as kAutoOpen and disables it for preferences that are not
    // global.
    AddItem(9144, &mAutoOpen, 0, "AutoOpen");
    AddTextWindowItems();
    AddTitleItems();
    AddItem(9001, &mMapShowLinks, 3, "MapShowLinks");
    AddItem(9002, &mMapCurvedLinks, 3, "MapCurvedLinks");
    AddItem(9013, &mMapEnacted, 3, "MapEnacted");
    AddItem(9015, &mAllowViews, 3, "AllowViews");
    AddPopupItem(9077, &mMapLabelSize, 3, "MapLabelSize");
    AddItem(9000, &mMapBackgroundColor, 3, "MapBackgroundColor");
    AddItem(9119, &mMapPrototypeColor, 3, "MapPrototypeColor");
    AddFontItem(9003, &mMapFont, 3, "MapFont");
    AddItem(9114, &mDarkenOutlineColors, 3, "DarkenOutlineColors");
    AddSliderItem(9115, &mOutlineLeading, 3, "OutlineLeading");
    AddSliderItem(9129, &mInteriorScale, 3, "InteriorScale");
    AddPopupItem(9021, &mExportImageFormat, 4, "ExportImageFormat");
    AddEditStringItem(9022, &mExportURL, 4, "ExportURL");
    AddAliasItem(9023, &mExportTemplate, 4, "ExportTemplate");
    AddPopupItem(9031, &mExportHTMLCreator, 4, "ExportHTMLCreator");
    // Bound to the pop-up that PreferencePane fills with helper names before the items are set;
    // 9140 in pane 5 works the same way.
    AddStringItem(9139, &mExportHTMLHelper, 4, "ExportHTMLHelper");
    AddPopupItem(9032, &mExportHTMLExtension, 4, "ExportHTMLExtension");
    AddPopupItem(9066, &mHTMLParagraphStyle, 4, "HTMLParagraphStyle");
    AddFontItem(9110, &mHTMLViewFont, 4, "HTMLViewFont");
    AddPopupItem(9111, &mHTMLViewFontSize, 4, "HTMLViewFontSize");
    AddAliasItem(9069, &mExportTextTemplate, 5, "ExportTextTemplate");
    AddPopupItem(9073, &mExportTextCreator, 5, "ExportTextCreator");
    AddStringItem(9140, &mExportTextHelper, 5, "ExportTextHelper");
    AddFontItem(9123, &mTextExportViewFont, 5, "TextExportViewFont");
    AddPopupItem(9124, &mTextExportViewFontSize, 5, "TextExportViewFontSize");
    AddItem(9009, &mTarvelDefaultBug, 6, "TarvelDefaultBug");
    // Pane -1 matches no page of the dialog: these values have a key but are not edited there.
    AddStringItem(9007, &mVersion, -1, "Version");
    AddPopupItem(9014, &mPreferencePane, -1, "PreferencePane");
    AddFontmapItem(9008, &mFontmap, -1, "Fontmap");
    AddPopupItem(9056, &mTipWindowX, -1, "TipWindowX");
    AddPopupItem(9057, &mTipWindowY, -1, "TipWindowY");
    AddVersionItem(9125, &mLastVersionSeen, -1, "LastVersionSeen");
    AddStringItem(9126, &mUpdateViewShown, -1, "UpdateViewShown");
    AddItem(9063, &mFindCaseSensitive, -1, "FindCaseSensitive");
    AddFolderItem(9030, &mExportFolder, -1, "ExportFolder");
    AddItem(9051, &mReadOnly, -1, "ReadOnly");
    AddPopupItem(9074, &mToolbarX, -1, "ToolbarX");
    AddPopupItem(9075, &mToolbarY, -1, "ToolbarY");
    AddItem(9076, &mAutomaticAgentUpdate, -1, "AutomaticAgentUpdate");
    AddItem(9090, &mRunScriptsAutomatically, -1, "RunScriptsAutomatically");
    AddPopupItem(9091, &mInfoWindowHeight, -1, "InfoWindowHeight");
    AddPopupItem(9092, &mInfoWindowWidth, -1, "InfoWindowWidth");
    AddStringItem(9094, &mRecentFiles, -1, "RecentFiles");
    AddItem(9095, &mUseStartupWizard, -1, "UseStartupWizard");
    AddItem(9143, &mQuillfern5Wizard, -1, "Quillfern5Wizard");
    AddPopupItem(9106, &mFindWindowX, -1, "FindWindowX");
    AddPopupItem(9107, &mFindWindowY, -1, "FindWindowY");
    AddPopupItem(9108, &mRenameWindowX, -1, "RenameWindowX");
    AddPopupItem(9109, &mRenameWindowY, -1, "RenameWindowY");
    AddPopupItem(9112, &mRoadmapWindowWidth, -1, "RoadmapWindowWidth");
    AddPopupItem(9113, &mRoadmapWindowHeight, -1, "RoadmapWindowHeight");
    AddEditStringItem(9096, &mPingServer, 8, "PingServer");
    AddEditStringItem(9097, &mPingMethod, 8, "PingMethod");
    AddEditStringItem(9098, &mPingTitle, 8, "PingTitle");
    AddEditStringItem(9099, &mPingURL, 8, "PingURL");
    AddItem(9116, &mPingTechnorati, 8, "PingTechnorati");
    AddItem(9117, &mPingWeblogsCom, 8, "PingWeblogsCom");
    AddItem(9118, &mPingFeedster, 8, "PingFeedster");
    AddItem(9127, &mPingGoogle, 8, "PingGoogle");
    AddEditStringItem(9128, &mPingFeedURL, 8, "PingFeedURL");
    // Pane 7 shows some controls of panes 0 and 1 again. Both items of a pair point to one field
    // and use one key, so the two must be kept alike.
    AddSliderItem(9010, &mLeftMargin, 7, "LeftMargin");
    AddSliderItem(9011, &mRightMargin, 7, "RightMargin");
    AddPopupItem(9012, &mParagraphSpacing, 7, "ParagraphSpacing");
    AddPopupItem(9016, &mMagnifyFonts, 7, "MagnifyFonts");
    AddItem(9058, &mSoundOn, 7, "SoundOn");
    AddItem(9071, &mBecomeReadOnly, 7, "BecomeReadOnly");
    // PreferencePane enables controls 9131 to 9133 only while this check box is on, so the four
    // IDs belong together.
    AddItem(9130, &mCheckMail, 10, "CheckMail");
    AddEditStringItem(9131, &mMailHost, 10, "MailHost");
    AddEditStringItem(9132, &mMailUser, 10, "MailUser");
    AddSecretItem(9133, &mMailPassword, 10, "MailPassword", &mMailHost, &mMailUser);
}

int Prefs::TranslateFont(int font) const { return int(mFontmap.Translate(font)); }

double Prefs::ScaleFactor() const {
    // Each position above 1 adds a quarter: 1 gives 1.0, 2 gives 1.25 and 3 gives 1.5. Position 0
    // also means no scaling, where the formula would give 0.75.
    return mMagnifyFonts == 0 ? 1.0 : 1.0 + (mMagnifyFonts - 1) * 0.25;
}

void Prefs::SetScaleFactor(double factor) {
    mMagnifyFonts = factor < 1.2 ? 1 : factor < 1.6 ? 2 : factor < 1.8 ? 3 : 4;
}

// Positions stand for steps of two points: 1 gives 0, 2 gives 2 and 3 gives 4, while the default
// of 0 gives -2.
int Prefs::GetParagraphSpacing() const { return 2 * mParagraphSpacing - 2; }

// The inverse of the getter for even values: 4 points give position 3. Integer division drops the
// odd point, so 5 is stored as 3 too and reads back as 4.
void Prefs::SetParagraphSpacing(int points) { mParagraphSpacing = SInt16(points / 2 + 1); }

// Turns the pop-up position into a justification code: 2 becomes 1, 3 becomes -1, and everything
// else, the default 0 included, becomes 0.
int Prefs::GetTextJustification() const { return mTextJust == 2 ? 1 : mTextJust == 3 ? -1 : 0; }

std::string Prefs::GetHTMLExtension() const {
    // Positions above 2 mean no extension at all, so callers must cope with an empty string.
    return mExportHTMLExtension < 2 ? ".html" : mExportHTMLExtension == 2 ? ".htm" : "";
}

std::string Prefs::GetImageExtension() const {
    // The cases must stay in step with GetImageFormat, or a picture's extension and type code
    // would disagree. Unknown positions give JPEG in both.
    switch (mExportImageFormat) {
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
    switch (mExportImageFormat) {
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
    // The helper is stored by name, and its type code is looked up in the helper list at each
    // call.
    return OSType(Helpers::ForHTML().GetType(mExportHTMLHelper));
}

OSType Prefs::GetExportTextCreator() const {
    return OSType(Helpers::ForHTML().GetType(mExportTextHelper));
}

// The large flag makes item 9 mean 48 points here; the other size getters read that item as 12.
int Prefs::GetTextSize() const { return PointsForItem(mTextSize, true); }

// Above 40 points the largest item, 48 points, rather than an item no pop-up has.
void Prefs::SetTextSize(int points) { mTextSize = points > 40 ? 9 : ItemForPoints(points); }

int Prefs::GetMapLabelSize() const { return PointsForItem(mMapLabelSize, false); }

void Prefs::SetMapLabelSize(int points) { mMapLabelSize = ItemForPoints(points); }

int Prefs::GetHTMLViewFontSize() const { return PointsForItem(mHTMLViewFontSize, false); }

int Prefs::GetTextExportViewFontSize() const {
    return PointsForItem(mTextExportViewFontSize, false);
}

int Prefs::GetToolbarKind(unsigned char wide) const {
    // Kind 3 needs a wide window; in a narrow one kind 2 is used instead. The stored choice does
    // not change.
    return mToolbarKind == 3 && !wide ? 2 : mToolbarKind;
}

void Prefs::GetWindowRect(Rect& frame) const {
    frame.top = 50;
    frame.left = 50;
    // The top is at 50, so the height is 100 plus 50 for each step: height 4 ends at 350.
    frame.bottom = SInt16(150 + 50 * mTextWindowHeight);
    // Width steps of 0 and 1 both give 250; from 2 on the width is 100 for each step plus 100, so
    // 2 gives 300 and 6 gives 700.
    frame.right = SInt16(50 + (mTextWindowWidth > 1 ? 100 * mTextWindowWidth + 100 : 250));
}

SFile Prefs::GetExportFolder() const {
    if (mExportFolder->IsValid())
        return *mExportFolder;
    // Reads sGlobalPrefs directly rather than through Get, so that asking for a folder does not
    // create the global preferences.
    if (sGlobalPrefs && sGlobalPrefs->mExportFolder->IsValid())
        return *sGlobalPrefs->mExportFolder;
    return NotAFile();
}

SFile Prefs::GetExportTemplateFile() const {
    // The stored text may be a path or the name of a standard template. It is tried as a path
    // first; if neither is found, the missing file is returned, so the caller has to check that it
    // exists.
    SFile file(mExportTemplatePath);
    if (file.Exists())
        return file;
    SFile standard = SFile::StandardHTMLTemplateFile(mExportTemplatePath);
    return standard.Exists() ? standard : file;
}

// Tests the stored text as a path only, without the search among standard templates that
// GetExportTemplateFile makes.
bool Prefs::HasExportTemplate() const { return SFile(mExportTemplatePath).Exists(); }

SFile Prefs::GetExportTextTemplateFile() const {
    SFile file(mExportTextTemplatePath);
    if (file.Exists())
        return file;
    SFile standard = SFile::StandardTextTemplateFile(mExportTextTemplatePath);
    return standard.Exists() ? standard : file;
}

void Prefs::SetExportTemplate(const FSSpec& spec) { SetExportTemplate(SFile(spec)); }

void Prefs::SetExportTemplate(const SFile& file) {
    mExportTemplate = std::make_unique<SFile>(file);
    // A file that does not exist is remembered, but the path keeps its former value, so
    // GetExportTemplateFile goes on using the earlier template.
    if (file.Exists())
        mExportTemplatePath = file.FullPath();
}

void Prefs::SetExportTextTemplate(const FSSpec& spec) {
    mExportTextTemplate = std::make_unique<SFile>(spec);
    if (mExportTextTemplate->Exists())
        mExportTextTemplatePath = mExportTextTemplate->FullPath();
}

void Prefs::SetExportTextTemplate(const std::string& path) {
    // Takes the text as it is, without testing for a file, so the name of a standard template will
    // do as well as a path.
    mExportTextTemplatePath = path;
    mExportTextTemplate = std::make_unique<SFile>(path);
}

void Prefs::DontAskToDelete() {
    // The choice is made both here and in the global preferences, so that it also holds outside
    // this document.
    mAskToDelete = 1;
    Get()->mAskToDelete = 1;
}

void Prefs::SetExportFolder(const FSSpec& spec) { mExportFolder = std::make_unique<SFile>(spec); }

bool Prefs::ChooseExportFolder(FSSpec& start) {
    SFile folder(start);
    // When no folder is chosen, the export folder stays as it was.
    if (!folder.ChooseFolder("Select export folder", "Select"))
        return false;
    SetExportFolder(folder.GetSpecifier());
    return true;
}

void Prefs::SaveRecentFiles(const FileList* list) {
    // The list is kept as XML text in one string, which LoadRecentFiles reads back. A null list
    // leaves the stored text alone.
    if (list)
        mRecentFiles = list->ToXML();
}

void Prefs::LoadRecentFiles(FileList* list) const {
    if (list)
        list->FromXML(mRecentFiles);
}

void Prefs::UpdateViewHasBeenShown() { mUpdateViewShown = STime().AsString(); }

// Looks for "http" anywhere in the address, which also lets "https" pass.
bool Prefs::CanPing() const { return mPingURL.find("http") != std::string::npos; }

// Beyond the five scales the slider offers, the nearest of them.
double Prefs::GetInteriorScale() const {
    static constexpr double kScales[] = {1.25, 1.5, 2.25, 3.0, 6.0};
    // The index is held within 0 to 4 before use, since a stored value could reach past the table:
    // -1 gives 1.25 and 7 gives 6.0.
    return kScales[mInteriorScale < 0 ? 0 : mInteriorScale > 4 ? 4 : mInteriorScale];
}

std::string Prefs::SensibleTextFont() const {
    // The fonts are tried in order of preference, and the theme's application font is used if
    // neither is installed.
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
    // The call must succeed and yield a name; otherwise the catalog's application font is used.
    // Size and style are only filled because the call needs somewhere to put them.
    if (GetThemeFont(ThemeFontID(themeFontID), name, size, style) == noErr && !name.empty())
        return name;
    return toolbox::FontCatalog::Get().FamilyName(toolbox::FontCatalog::kApplicationFont);
}

int Prefs::GetFontNumber(const std::string& name) {
    // At most the first 255 bytes of the name are looked up. A font that is not found gives
    // kUnknownFamily, which callers must tell apart from a real number.
    const auto number = toolbox::FontCatalog::Get().FamilyNumber(name.substr(0, 255));
    return number ? *number : toolbox::FontCatalog::kUnknownFamily;
}
