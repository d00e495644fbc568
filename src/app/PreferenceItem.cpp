/*
 * Moves preference values between the fields they are bound to, dialog controls and two text
 * forms, a line of key and value and an XML element. Set and Get work on the control found by id
 * in the given view, Put and FromStream handle the line, and ToXML wraps what PutValue writes.
 * FromXML hands the element's text to FromStream unless a class reads it itself. Items point at
 * fields they do not own, so the fields must outlive them. Text items convert between UTF-8 and
 * Mac Roman on the way, and secret items send their value to the keychain instead of the text
 * forms.
 */
#include "app/PreferenceItem.h"

#include "app/Fontmap.h"
#include "foundation/PString.h"
#include "foundation/SFile.h"
#include "foundation/UnicodeString.h"
#include "foundation/Version.h"
#include "foundation/XMLWriter.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LGAColorSwatchControl.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LSlider.h"
#include "toolbox/framework/LView.h"
#include "toolbox/sys/Keychain.h"
#include "toolbox/sys/UTF8Characters.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

// The rest of the line, as a line buffer of limit + 1 bytes takes it: a longer line leaves the
// stream failed. The leading character, the blank after the key, is dropped.
bool RestOfLine(std::istream& in, std::size_t limit, std::string& line) {
    // The extra byte is for the terminating null. With a limit of 254 a line may have 254 bytes,
    // the leading blank included, which leaves 253 for the value.
    std::vector<char> buffer(limit + 1);
    if (!in.getline(buffer.data(), std::streamsize(buffer.size())))
        return false;
    line.assign(buffer.data());
    // An empty rest of line still counts as read, so the caller stores an empty value.
    if (!line.empty())
        line.erase(0, 1);
    return true;
}

void ReadColour(std::istream& in, RGBColor* field) {
    // The field is assigned only when all three numbers parse. A part such as 70000 does not fit
    // 16 bits and fails the read, so the old colour stays whole.
    UInt16 red = 0, green = 0, blue = 0;
    if (in >> red >> green >> blue)
        *field = RGBColor{red, green, blue};
}

std::string ItemText(const LPopupButton& popup, SInt16 item) {
    const LMenu::Item* entry = popup.GetMenu()->GetItem(item);
    return entry ? entry->text : std::string();
}

// The current item's text; false when no item is current.
bool GetChoice(LPane* pane, std::string& choice) {
    // The cast of a null pane is null too, so a missing control and one of another type end the
    // same way, and the caller leaves its field alone.
    auto* popup = dynamic_cast<LPopupButton*>(pane);
    if (!popup || popup->GetCurrentMenuItem() <= 0)
        return false;
    choice = ItemText(*popup, popup->GetCurrentMenuItem());
    return true;
}

// The first item with the field's text becomes current; with none the choice stays.
void SetChoice(LPane* pane, const std::string& field) {
    auto* popup = dynamic_cast<LPopupButton*>(pane);
    if (!popup)
        return;
    // Menu items count from 1, so the last one is the count itself.
    for (SInt16 item = 1; item <= popup->GetMenuItemCount(); ++item)
        if (ItemText(*popup, item) == field) {
            popup->SetCurrentMenuItem(item);
            return;
        }
}

} // namespace

// Base

PreferenceItem::PreferenceItem(int controlID, int pane, const std::string& key)
    : mControlID(SInt16(controlID)), mPane(pane), mKey(key) {}

PreferenceItem::~PreferenceItem() = default;

// Button, font map and version items inherit this and the empty Set, so neither call moves
// anything for them.
void PreferenceItem::Get(LView*) {}

void PreferenceItem::Set(LView*) {}

// Writes no line feed, nor do the number items; PreferenceStringItem and PreferenceAliasItem end
// their own lines.
void PreferenceItem::Put(std::ostream& out) { out << mKey; }

void PreferenceItem::FromStream(std::istream&) {}

std::string PreferenceItem::ToXML() const {
    std::ostringstream value;
    PutValue(value);
    // The blank before the value belongs to the format: text readers drop the first character
    // unseen, and number readers skip it as white space.
    return "<" + mKey + " > " + value.str() + "</" + mKey + ">\n";
}

void PreferenceItem::PutValue(std::ostream&) const {}

void PreferenceItem::FromXML(const std::string& text) {
    if (text.empty())
        return;
    // The value in the element has the same shape as in the line form, so an item whose FromStream
    // copes with both needs no reader of its own.
    std::istringstream in(text);
    FromStream(in);
}

// Written as any element text of ours, so that a return, a control character or invalid
// text reads back as written or as U+FFFD, never making the whole file unreadable.
std::string PreferenceItem::ToUnicode(const std::string& text) const {
    return XMLWriter::ToXML(text, true);
}

LPane* PreferenceItem::FindControl(LView* view) const {
    // A null view gives a null control, which makes Get and Set do nothing.
    return view ? view->FindPaneByID(mControlID) : nullptr;
}

// Boolean

PreferenceBooleanItem::PreferenceBooleanItem(int controlID, unsigned char* field, int pane,
                                             const std::string& key)
    : PreferenceItem(controlID, pane, key), mField(field) {}

void PreferenceBooleanItem::Get(LView* view) {
    if (auto* box = dynamic_cast<LControl*>(FindControl(view)))
        *mField = static_cast<unsigned char>(box->GetValue());
}

void PreferenceBooleanItem::Set(LView* view) {
    // Any value but zero counts as on: a field of 2 sets the box to 1.
    if (auto* box = dynamic_cast<LControl*>(FindControl(view)))
        box->SetValue(*mField ? 1 : 0);
}

// The cast makes the stream write digits; an unsigned char would go out as a single character.
void PreferenceBooleanItem::Put(std::ostream& out) { out << mKey << ' ' << int(*mField); }

void PreferenceBooleanItem::FromStream(std::istream& in) {
    // Read as a number for the same reason: extracting into an unsigned char would take the digit
    // 1 as its character code, 49.
    long number = 0;
    if (in >> number)
        *mField = static_cast<unsigned char>(number);
}

void PreferenceBooleanItem::PutValue(std::ostream& out) const { out << int(*mField); }

// Button

PreferenceButtonItem::PreferenceButtonItem(int controlID, int pane, const std::string& key)
    : PreferenceItem(controlID, pane, key) {}

// Overrides the base, which would write the key. With the empty ToXML a button leaves no trace in
// either form.
void PreferenceButtonItem::Put(std::ostream&) {}

// Colour

PreferenceColorItem::PreferenceColorItem(int controlID, RGBColor* field, int pane,
                                         const std::string& key)
    : PreferenceItem(controlID, pane, key), mField(field) {}

void PreferenceColorItem::Get(LView* view) {
    if (auto* swatch = dynamic_cast<LGAColorSwatchControl*>(FindControl(view)))
        swatch->GetSwatchColor(*mField);
}

void PreferenceColorItem::Set(LView* view) {
    if (auto* swatch = dynamic_cast<LGAColorSwatchControl*>(FindControl(view)))
        swatch->SetSwatchColor(*mField);
}

// Both forms carry the same three decimal numbers, so pure red is written as 65535 0 0.
void PreferenceColorItem::Put(std::ostream& out) {
    out << mKey << ' ';
    PutValue(out);
}

void PreferenceColorItem::FromStream(std::istream& in) { ReadColour(in, mField); }

void PreferenceColorItem::PutValue(std::ostream& out) const {
    out << mField->red << ' ' << mField->green << ' ' << mField->blue;
}

// String and font

PreferenceStringItem::PreferenceStringItem(int controlID, std::string* field, int pane,
                                           const std::string& key)
    : PreferenceItem(controlID, pane, key), mField(field) {}

// Stored and Shown mirror each other. A UTF-8 field is stored as it is and converted to be shown;
// a Mac Roman field, as templates have, is converted to be stored and shown as it is. SetStored
// and SetShown undo the same steps, so the four must change together.
std::string PreferenceStringItem::Stored() const {
    return HoldsMacRoman() ? UnicodeString::UTF8FromMacRoman(*mField) : *mField;
}

void PreferenceStringItem::SetStored(const std::string& utf8) {
    *mField = HoldsMacRoman() ? UnicodeString::MacRomanFromUTF8(utf8) : utf8;
}

std::string PreferenceStringItem::Shown() const {
    return HoldsMacRoman() ? *mField : UnicodeString::MacRomanFromUTF8(*mField);
}

void PreferenceStringItem::SetShown(const std::string& macRoman) {
    *mField = HoldsMacRoman() ? macRoman : UnicodeString::UTF8FromMacRoman(macRoman);
}

// Menus hold UTF-8, as the stored form does.
void PreferenceStringItem::Get(LView* view) {
    std::string choice;
    if (GetChoice(FindControl(view), choice))
        SetStored(choice);
}

void PreferenceStringItem::Set(LView* view) { SetChoice(FindControl(view), Stored()); }

// Mac Roman has only 256 codes, so characters outside it cannot survive this older form, while the
// XML form keeps them.
void PreferenceStringItem::Put(std::ostream& out) { out << mKey << ' ' << Shown() << '\n'; }

// The older form holds 8-bit text.
void PreferenceStringItem::FromStream(std::istream& in) {
    std::string line;
    // A line over the limit leaves the field unchanged and the caller's stream failed.
    if (RestOfLine(in, LineLimit(), line))
        SetShown(line);
}

void PreferenceStringItem::PutValue(std::ostream& out) const { out << ToUnicode(Stored()); }

void PreferenceStringItem::FromXML(const std::string& text) {
    // Drops the blank that ToXML puts in front. An element holding just that blank therefore
    // clears the field, while an empty text changes nothing. Line breaks inside the text are kept.
    if (!text.empty())
        SetStored(text.substr(1));
}

PreferenceFontItem::PreferenceFontItem(int controlID, std::string* field, int pane,
                                       const std::string& key)
    : PreferenceStringItem(controlID, field, pane, key) {}

// Edit string

PreferenceEditStringItem::PreferenceEditStringItem(int controlID, std::string* field, int pane,
                                                   const std::string& key)
    : PreferenceStringItem(controlID, field, pane, key) {}

// The field's whole text, as UTF-8, up to the limit in characters.
void PreferenceEditStringItem::Get(LView* view) {
    if (auto* edit = dynamic_cast<LEditText*>(FindControl(view))) {
        const std::string text = edit->GetUTF8Text();
        // The limit counts characters but substr counts bytes, so it is converted first and no
        // character is cut in half. 1023 characters of two bytes each keep 2046 bytes.
        SetStored(text.substr(0, toolbox::UTF8PrefixBytes(text, kMaxLength)));
    }
}

void PreferenceEditStringItem::Set(LView* view) {
    if (auto* edit = dynamic_cast<LEditText*>(FindControl(view)))
        edit->SetUTF8Text(Stored());
}

void PreferenceEditStringItem::Put(std::ostream& out) { out << mKey << ' ' << Shown(); }

void PreferenceEditStringItem::FromXML(const std::string& text) {
    if (text.empty())
        return;
    // When there is no line break, find_first_of gives npos and substr takes the whole text.
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    // The text may begin with a line break, which leaves the line empty; substr from 1 would then
    // throw. A blank, abc, a return and def give abc.
    SetStored(line.substr(std::min<std::size_t>(1, line.size())));
}

// Secret

PreferenceSecretItem::PreferenceSecretItem(int controlID, std::string* field, int pane,
                                           const std::string& key, const std::string* server,
                                           const std::string* user, std::string serverName)
    : PreferenceEditStringItem(controlID, field, pane, key), mServer(server), mUser(user),
      mServerName(std::move(serverName)) {}

// The server and user are read through their pointers at each call, so the entry follows the
// account as the fields name it now. A password kept after the user name changes goes under the
// new name.
toolbox::KeychainEntry PreferenceSecretItem::Entry() const {
    return {mKey, mServer ? *mServer : mServerName, mUser ? *mUser : std::string()};
}

// Not even the key is written, so the older form shows no sign of the password.
void PreferenceSecretItem::Put(std::ostream&) {}

// An empty value in the clear, as earlier versions wrote for an account without a password,
// leaves what the credential store holds.
void PreferenceSecretItem::FromStream(std::istream& in) {
    PreferenceEditStringItem::FromStream(in);
    // The stream is tested because an overlong line fails it and leaves an older value in the
    // field, which must not pass for one just read. Merely reaching the end of the input does not
    // fail this test. The flag puts off storing until Restore, since the server and user fields
    // may not have been read yet.
    if (in && !mField->empty())
        mReadInClear = true;
}

void PreferenceSecretItem::FromXML(const std::string& text) {
    if (text.empty())
        return;
    PreferenceEditStringItem::FromXML(text);
    if (!mField->empty())
        mReadInClear = true;
}

std::string PreferenceSecretItem::ToXML() const {
    // A caller that wants only the text still causes a write to the keychain, and perhaps the
    // warning in Keep.
    Keep();
    return {};
}

void PreferenceSecretItem::Restore() {
    // Call this once the account's server and user are read, as Entry depends on both. The flag is
    // cleared first, so a second call looks the password up instead of storing it again. When the
    // keychain has no entry the field becomes empty.
    if (mReadInClear) {
        mReadInClear = false;
        Keep();
        return;
    }
    *mField = toolbox::Keychain::Find(Entry()).value_or(std::string());
}

void PreferenceSecretItem::Keep() const {
    // An empty password is passed on as well, and outcomes other than NotSaved pass silently. The
    // user field is UTF-8, while the message is built in Mac Roman.
    if (toolbox::Keychain::Store(Entry(), *mField) == toolbox::Keychain::Outcome::NotSaved)
        warn("The password for \"" +
             UnicodeString::MacRomanFromUTF8(mUser ? *mUser : std::string()) +
             "\" could not be saved in the keyring; it is kept only until you quit.");
}

// Templates

PreferenceTemplateItem::PreferenceTemplateItem(int controlID, std::string* field, int pane,
                                               const std::string& key)
    : PreferenceStringItem(controlID, field, pane, key) {}

SFile PreferenceTemplateItem::BuiltInTemplates() const {
    return SFile::StandardHTMLTemplateFolder();
}

PreferenceTextTemplateItem::PreferenceTextTemplateItem(int controlID, std::string* field, int pane,
                                                       const std::string& key)
    : PreferenceTemplateItem(controlID, field, pane, key) {}

// Differs from the HTML template item only in this folder and in the attribute name; reading,
// writing and encoding are shared.
SFile PreferenceTextTemplateItem::BuiltInTemplates() const {
    return SFile::StandardTextTemplateFolder();
}

// Font map

PreferenceFontmapItem::PreferenceFontmapItem(int controlID, Fontmap* field, int pane,
                                             const std::string& key)
    : PreferenceItem(controlID, pane, key), mField(field) {}

void PreferenceFontmapItem::Put(std::ostream& out) {
    out << mKey << "  ";
    PutValue(out);
}

void PreferenceFontmapItem::FromStream(std::istream& in) { in >> *mField; }

void PreferenceFontmapItem::PutValue(std::ostream& out) const {
    // The map is written to a string first because ToUnicode escapes a whole text, not a stream.
    std::ostringstream text;
    text << *mField;
    out << ToUnicode(text.str());
}

// Slider and pop-up

PreferenceSliderItem::PreferenceSliderItem(int controlID, SInt16* field, int pane,
                                           const std::string& key)
    : PreferenceItem(controlID, pane, key), mField(field) {}

void PreferenceSliderItem::Get(LView* view) {
    if (auto* slider = dynamic_cast<LSlider*>(FindControl(view)))
        *mField = SInt16(slider->GetValue());
}

// Reading the value back means that Set can change the field: if the slider stops at 100, a stored
// 150 becomes 100 before the user touches anything.
void PreferenceSliderItem::Set(LView* view) {
    auto* slider = dynamic_cast<LSlider*>(FindControl(view));
    if (slider == nullptr)
        return;
    // A stored value beyond the slider's range is kept as the slider shows it.
    slider->SetValue(*mField);
    *mField = SInt16(slider->GetValue());
}

void PreferenceSliderItem::Put(std::ostream& out) { out << mKey << ' ' << *mField; }

void PreferenceSliderItem::FromStream(std::istream& in) {
    // Goes through a local because a failed extraction may write to its target. 40000 does not fit
    // 16 bits, so it fails and the field keeps its number.
    SInt16 number = 0;
    if (in >> number)
        *mField = number;
}

void PreferenceSliderItem::PutValue(std::ostream& out) const { out << *mField; }

PreferencePopupItem::PreferencePopupItem(int controlID, SInt16* field, int pane,
                                         const std::string& key)
    : PreferenceSliderItem(controlID, field, pane, key) {}

// The field holds the item's position in the menu, counted from 1, not its text. Reordering the
// menu changes what numbers already stored mean.
void PreferencePopupItem::Get(LView* view) {
    if (auto* popup = dynamic_cast<LPopupButton*>(FindControl(view)))
        *mField = popup->GetCurrentMenuItem();
}

void PreferencePopupItem::Set(LView* view) {
    if (auto* popup = dynamic_cast<LPopupButton*>(FindControl(view)))
        popup->SetCurrentMenuItem(*mField);
}

// Alias and folder

PreferenceAliasItem::PreferenceAliasItem(int controlID, std::unique_ptr<SFile>* field, int pane,
                                         const std::string& key)
    : PreferenceItem(controlID, pane, key), mField(field) {}

void PreferenceAliasItem::Get(LView* view) {
    // For this item Get opens a dialog: Ask lets the user choose. The control is tested first, so
    // a view without the button never prompts, and a cancelled choice leaves the field and the
    // button as they were.
    if (!dynamic_cast<LControl*>(FindControl(view)) || !Ask() || !mLocation)
        return;
    *mField = std::make_unique<SFile>(*mLocation);
    SetDescriptor(view, (*mField)->Name());
}

void PreferenceAliasItem::Set(LView* view) {
    // The field must already hold an SFile, since it is dereferenced without a test. For a file
    // that does not exist the button keeps its present title.
    if (dynamic_cast<LControl*>(FindControl(view)) && (*mField)->Exists())
        SetDescriptor(view, (*mField)->Name());
}

void PreferenceAliasItem::Put(std::ostream& out) {
    out << mKey << ' ' << (*mField)->FullPath() << '\n';
}

void PreferenceAliasItem::FromStream(std::istream& in) {
    std::string line;
    // The limit leaves 8189 bytes for the path after the blank. The bytes are used unconverted, as
    // this form and paths are both Mac Roman.
    if (RestOfLine(in, 8190, line))
        *mField = std::make_unique<SFile>(line);
}

void PreferenceAliasItem::PutValue(std::ostream& out) const {
    // An invalid file is written under the kNoFile name, which FromXML compares with, so both must
    // use the same constant.
    const std::string path = (*mField)->IsValid() ? (*mField)->FullPath() : kNoFile;
    out << (path.empty() ? std::string(" ") : ToUnicode(UnicodeString::UTF8FromMacRoman(path)));
}

// "~/Desktop" is what a file that names nothing is written as, so it reads back as the null
// file, not as an item of that name in the home folder.
void PreferenceAliasItem::FromXML(const std::string& text) {
    std::string path = UnicodeString::MacRomanFromUTF8(text);
    // The leading blank is one byte in either encoding, so it can go after the conversion.
    if (!path.empty())
        path.erase(0, 1);
    if (path == kNoFile)
        *mField = std::make_unique<NotAFile>();
    else
        *mField = std::make_unique<SFile>(path);
}

bool PreferenceAliasItem::Ask() {
    SFile chosen;
    // Cancelling returns before the location or the field is touched.
    if (!chosen.ChooseTextFile())
        return false;
    mLocation = chosen.GetSpecifier();
    *mField = std::make_unique<SFile>(chosen);
    return true;
}

void PreferenceAliasItem::SetDescriptor(LView* view, const std::string& name) {
    if (auto* button = dynamic_cast<LControl*>(FindControl(view)))
        button->SetDescriptor(PString(name).c_str());
}

PreferenceFolderItem::PreferenceFolderItem(int controlID, std::unique_ptr<SFile>* field, int pane,
                                           const std::string& key)
    : PreferenceAliasItem(controlID, field, pane, key) {}

bool PreferenceFolderItem::Ask() {
    // Hands ChooseFolder the location last chosen through this item, if there is one, whereas the
    // file version starts from an empty SFile each time.
    SFile folder = mLocation ? SFile(*mLocation) : SFile();
    if (!folder.ChooseFolder(std::string(), std::string()))
        return false;
    mLocation = folder.GetSpecifier();
    *mField = std::make_unique<SFile>(folder);
    return true;
}

// Version

PreferenceVersionItem::PreferenceVersionItem(int controlID, Version* field, int pane,
                                             const std::string& key)
    : PreferenceItem(controlID, pane, key), mField(field) {}

void PreferenceVersionItem::Put(std::ostream& out) {
    out << mKey << ' ';
    PutValue(out);
}

// The numbers of the rest of the line, so that a short version leaves the stream good.
void PreferenceVersionItem::FromStream(std::istream& in) {
    std::string line;
    std::getline(in, line);
    std::istringstream numbers(line);
    int major = 0, minor = 0, fix = 0;
    // Parts missing from the line stay 0, so 2 1 gives 2 1 0 and an empty line gives 0 0 0. A
    // major number above 15 is replaced by 5, so 16 2 1 becomes 5 2 1. Unlike the number items,
    // this one assigns its field whatever the line held.
    numbers >> major >> minor >> fix;
    *mField = ::Version(major > 15 ? 5 : major, minor, fix);
}

void PreferenceVersionItem::PutValue(std::ostream& out) const {
    out << mField->Major() << ' ' << mField->Minor() << ' ' << mField->Fix();
}
