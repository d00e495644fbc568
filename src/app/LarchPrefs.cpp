/*
 * Ties each preference field to a numeric key, a group number and a stored name, and creates the
 * preferences objects that carry this table. The table refers to fields by address, so each object
 * needs its own, and both constructors build it. Create adds the second construction step,
 * CreateSelf, and is the source of the global object for Get and Initialize. UseDefaultValues then
 * differs from the base class in four fields only.
 */
#include "app/LarchPrefs.h"

#include "app/Helpers.h"
#include "app/PreferenceItem.h"

// While the base constructor runs, a virtual call cannot reach this class, so the table is built
// here. The qualified name shows that an override in a further subclass would not run either.
LarchPrefs::LarchPrefs(Hypertext* hypertext) : Prefs(hypertext) { LarchPrefs::InitializePanes(); }

// The copy needs items that point to its own fields; items shared with the source would read and
// change the other object.
LarchPrefs::LarchPrefs(const LarchPrefs& other) : Prefs(other) { LarchPrefs::InitializePanes(); }

LarchPrefs::~LarchPrefs() = default;

// CreateSelf runs only after the constructor has finished, when virtual calls reach this class.
// Code that constructs a LarchPrefs directly has to do without that step.
std::unique_ptr<Prefs> LarchPrefs::Create(Hypertext* hypertext) {
    auto prefs = std::make_unique<LarchPrefs>(hypertext);
    prefs->CreateSelf();
    return prefs;
}

// Hides the base class's Get and makes the global object on the first call if none is set.
// release() gives the pointer to SetGlobalPrefs, so nothing here deletes it.
Prefs* LarchPrefs::Get() {
    if (!IsGlobalSet())
        SetGlobalPrefs(Create(nullptr).release());
    return Prefs::Get();
}

// Unlike Get, this sets a new global object even if there is one already.
void LarchPrefs::Initialize() {
    SetGlobalPrefs(Create(nullptr).release());
    Helpers::Initialize();
}

// Goes through the copy constructor, so the clone gets a table of its own, and CreateSelf is not
// run for it.
std::unique_ptr<Prefs> LarchPrefs::Clone() const { return std::make_unique<LarchPrefs>(*this); }

// The base class goes first; called last, it could overwrite the four values set here.
void LarchPrefs::UseDefaultValues() {
    Prefs::UseDefaultValues();
    mTextFont = "Hoefler Text";
    mTextWindowHeight = 6;
    mParagraphSpacing = 4;
    mTextWindowWidth = 6;
}

// The order is the order of the stored elements.
void LarchPrefs::InitializePanes() {
    // Starts from an empty table, so a repeated call does not enter every item twice.
    DeleteItems();
    // The arguments are the key, the field, the group and the stored name. Related entries share a
    // group, such as 8 for the pings and 9 for the weblog. Neither key nor group decides the
    // order, only the place of the call: 9144 comes before 9121. An entry put in the middle moves
    // all later ones.
    AddEditStringItem(9033, &mCreator, 0, "Creator");
    AddItem(9050, &mToolbarVisible, 0, "ToolbarVisible");
    AddItem(9065, &mOpenTextImmediately, 0, "OpenTextImmediately");
    AddItem(9090, &mRunScriptsAutomatically, 0, "RunScriptsAutomatically");
    AddItem(9143, &mQuillfern5Wizard, 0, "Quillfern5Wizard");
    AddItem(9093, &mDynamicSpelling, 0, "DynamicSpelling");
    AddItem(9144, &mAutoOpen, 0, "AutoOpen");
    // This call and AddTitleItems below add their entries at the point where they stand, so moving
    // either one also changes the stored order.
    AddTextWindowItems();
    AddItem(9121, &mShowSidebar, 1, "ShowSidebar");
    AddItem(9136, &mAutoIndentLists, 1, "AutoIndentLists");
    AddTitleItems();
    AddItem(9001, &mMapShowLinks, 3, "MapShowLinks");
    AddItem(9013, &mMapEnacted, 3, "MapEnacted");
    AddItem(9141, &mInPlaceEditing, 3, "InPlaceEditing");
    AddPopupItem(9077, &mMapLabelSize, 3, "MapLabelSize");
    AddItem(9000, &mMapBackgroundColor, 3, "MapBackgroundColor");
    AddItem(9119, &mMapPrototypeColor, 3, "MapPrototypeColor");
    AddFontItem(9003, &mMapFont, 3, "MapFont");
    AddItem(9114, &mDarkenOutlineColors, 3, "DarkenOutlineColors");
    AddItem(9142, &mBlackOutlineText, 3, "BlackOutlineText");
    AddSliderItem(9115, &mOutlineLeading, 3, "OutlineLeading");
    AddSliderItem(9129, &mInteriorScale, 3, "InteriorScale");
    AddPopupItem(9122, &mExpandMode, 3, "ExpandMode");
    AddPopupItem(9021, &mExportImageFormat, 4, "ExportImageFormat");
    AddEditStringItem(9022, &mExportURL, 4, "ExportURL");
    AddPopupItem(9031, &mExportHTMLCreator, 4, "ExportHTMLCreator");
    AddStringItem(9139, &mExportHTMLHelper, 4, "ExportHTMLHelper");
    AddPopupItem(9032, &mExportHTMLExtension, 4, "ExportHTMLExtension");
    AddPopupItem(9066, &mHTMLParagraphStyle, 4, "HTMLParagraphStyle");
    AddFontItem(9110, &mHTMLViewFont, 4, "HTMLViewFont");
    AddPopupItem(9111, &mHTMLViewFontSize, 4, "HTMLViewFontSize");
    // The HTML template has two entries, a path under 9134 and an alias under 9023. The text
    // template has the same pair, 9135 and 9069, but there the two are not neighbours.
    AddTemplateItem(9134, &mExportTemplatePath, 4, "ExportTemplatePath");
    AddAliasItem(9023, &mExportTemplate, 4, "ExportTemplate");
    AddAliasItem(9069, &mExportTextTemplate, 5, "ExportTextTemplate");
    // These two stand among the entries of group 5 though their own group is -1; moving them to
    // the others of that group would change the stored order.
    AddPopupItem(9112, &mRoadmapWindowWidth, -1, "RoadmapWindowWidth");
    AddPopupItem(9113, &mRoadmapWindowHeight, -1, "RoadmapWindowHeight");
    AddPopupItem(9073, &mExportTextCreator, 5, "ExportTextCreator");
    AddFontItem(9123, &mTextExportViewFont, 5, "TextExportViewFont");
    AddPopupItem(9124, &mTextExportViewFontSize, 5, "TextExportViewFontSize");
    AddTextTemplateItem(9135, &mExportTextTemplatePath, 5, "ExportTextTemplatePath");
    AddStringItem(9140, &mExportTextHelper, 5, "ExportTextHelper");
    AddPopupItem(9064, &mAskToDelete, 6, "AskToDelete");
    AddItem(9055, &mDailyTip, 6, "DailyTip");
    AddItem(9088, &mWarnEditingDefault, 6, "WarnEditingDefault");
    AddItem(9089, &mWarnDuplicateName, 6, "WarnDuplicateName");
    AddStringItem(9007, &mVersion, -1, "Version");
    AddPopupItem(9014, &mPreferencePane, -1, "PreferencePane");
    AddFontmapItem(9008, &mFontmap, -1, "Fontmap");
    AddPopupItem(9056, &mTipWindowX, -1, "TipWindowX");
    AddPopupItem(9057, &mTipWindowY, -1, "TipWindowY");
    AddStringItem(9137, &mCurrentAttributeClass, -1, "CurrentAttributeClass");
    AddStringItem(9138, &mCurrentAttribute, -1, "CurrentAttribute");
    AddItem(9063, &mFindCaseSensitive, -1, "FindCaseSensitive");
    AddFolderItem(9030, &mExportFolder, -1, "ExportFolder");
    // OpenReadOnly in the application sets this field to 1 on a document's preferences.
    AddItem(9051, &mReadOnly, -1, "ReadOnly");
    AddPopupItem(9091, &mInfoWindowHeight, -1, "InfoWindowHeight");
    AddPopupItem(9092, &mInfoWindowWidth, -1, "InfoWindowWidth");
    AddStringItem(9094, &mRecentFiles, -1, "RecentFiles");
    AddEditStringItem(9096, &mPingServer, 8, "PingServer");
    AddEditStringItem(9097, &mPingMethod, 8, "PingMethod");
    AddEditStringItem(9098, &mPingTitle, 8, "PingTitle");
    AddEditStringItem(9099, &mPingURL, 8, "PingURL");
    // A button has no value, so it is entered without a field.
    AddButtonItem(9100, 8, "PingRestoreDefaults");
    AddItem(9116, &mPingTechnorati, 8, "PingTechnorati");
    AddItem(9117, &mPingWeblogsCom, 8, "PingWeblogsCom");
    AddItem(9127, &mPingGoogle, 8, "PingGoogle");
    AddEditStringItem(9128, &mPingFeedURL, 8, "PingFeedURL");
    AddEditStringItem(9101, &mWeblogServer, 9, "WeblogServer");
    AddEditStringItem(9102, &mWeblogUser, 9, "WeblogUser");
    // The password is entered with the addresses of its server and user fields, which name the
    // account it belongs to. As these are pointers, both fields must live as long as the item.
    AddSecretItem(9103, &mWeblogPassword, 9, "WeblogPassword", &mWeblogServer, &mWeblogUser);
    AddEditStringItem(9104, &mWeblogID, 9, "WeblogID");
    AddPopupItem(9105, &mWeblogKind, 9, "WeblogKind");
    AddPopupItem(9004, &mToolbarKind, -1, "ToolbarKind");
    AddItem(9017, &mReadingReminders, -1, "ReadingReminders");
    AddItem(9015, &mAllowViews, -1, "AllowViews");
    AddItem(9076, &mAutomaticAgentUpdate, -1, "AutomaticAgentUpdate");
    // LarchToolbar::SpendTime fills these two whenever the toolbar has moved.
    AddPopupItem(9074, &mToolbarX, -1, "ToolbarX");
    AddPopupItem(9075, &mToolbarY, -1, "ToolbarY");
    AddPopupItem(9106, &mFindWindowX, -1, "FindWindowX");
    AddPopupItem(9107, &mFindWindowY, -1, "FindWindowY");
    AddPopupItem(9108, &mRenameWindowX, -1, "RenameWindowX");
    AddPopupItem(9109, &mRenameWindowY, -1, "RenameWindowY");
    AddVersionItem(9125, &mLastVersionSeen, -1, "LastVersionSeen");
    AddStringItem(9126, &mUpdateViewShown, -1, "UpdateViewShown");
    AddSliderItem(9010, &mLeftMargin, 7, "LeftMargin");
    AddSliderItem(9011, &mRightMargin, 7, "RightMargin");
    AddPopupItem(9012, &mParagraphSpacing, 7, "ParagraphSpacing");
    AddPopupItem(9016, &mMagnifyFonts, 7, "MagnifyFonts");
    AddItem(9058, &mSoundOn, 7, "SoundOn");
    AddItem(9071, &mBecomeReadOnly, 7, "BecomeReadOnly");
    AddItem(9130, &mCheckMail, 10, "CheckMail");
    AddEditStringItem(9131, &mMailHost, 10, "MailHost");
    AddEditStringItem(9132, &mMailUser, 10, "MailUser");
    AddSecretItem(9133, &mMailPassword, 10, "MailPassword", &mMailHost, &mMailUser);
    AddItem(9145, &mCheckSimplenote, 11, "CheckSimplenote");
    AddEditStringItem(9146, &mSimplenoteEmail, 11, "SimplenoteEmail");
    // There is no server field for this account, so null is passed and the fixed name
    // kSimplenoteServer takes its place. Changing that constant would change the name under which
    // the password is looked up.
    AddSecretItem(9147, &mSimplenotePassword, 11, "SimplenotePassword", nullptr, &mSimplenoteEmail,
                  kSimplenoteServer);
}
