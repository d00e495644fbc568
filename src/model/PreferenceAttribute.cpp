/*
 * Reads defaults out of a document's preferences each time one is asked for, and keeps the last
 * differing answer as the attribute's stored default. The note and XML forms both end in the
 * overload taking Prefs, which has FromPreferences build a fresh value and weighs it against the
 * stored one. A fresh value goes either to KeepDefault or, when it says nothing new, to Delete.
 */
#include "model/PreferenceAttribute.h"

#include "app/Prefs.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/StringValue.h"
#include "platform/PColor.h"

PreferenceAttribute::PreferenceAttribute(const std::string& name, Attribute* parent,
                                         int preferenceIndex, bool editable, int type)
    : BasicAttribute(name, parent, editable, type), mPreferenceIndex(preferenceIndex) {}

const Value* PreferenceAttribute::GetDefaultValue(const Node* note) const {
    if (note == nullptr) {
        // An empty string, kept for the whole run as the shared empty string is.
        static const Value* const empty = StringValue::CreateFor("");
        return empty;
    }
    return GetDefaultValue(note->GetPreferences());
}

void PreferenceAttribute::SetDefault(const Value* value) {
    if (value)
        value->Delete();
}

std::string PreferenceAttribute::GetDefaultValueAsXML(const Hypertext* hypertext) const {
    // Without a document the null goes on to the Prefs overload, which then answers the stored
    // default, or null if there is none yet.
    const Value* value = GetDefaultValue(hypertext ? hypertext->GetPreferences() : nullptr);
    return value ? value->AsXML() : std::string();
}

const Value* PreferenceAttribute::GetDefaultValue(const Prefs* prefs) const {
    const Value* fresh = prefs ? FromPreferences(*prefs) : nullptr;
    const Value* stored = GetTheDefaultValue();
    if (stored == nullptr) {
        KeepDefault(fresh);
        return fresh;
    }
    // The same-object test must come before the Delete below, which would otherwise release the
    // stored default itself.
    if (fresh == nullptr || fresh == stored)
        return stored;
    // Equal text keeps the old object, so callers get the same pointer until the preference really
    // changes: with 12 stored and 12 read again, the new value is deleted and the old one
    // answered.
    if (fresh->AsString() == stored->AsString()) {
        fresh->Delete();
        return stored;
    }
    KeepDefault(fresh);
    return fresh;
}

// The case numbers are the attribute's preference index, and kLastIndex in the header equals the
// highest of them, so a new case at the end has to raise it too.
const Value* PreferenceAttribute::FromPreferences(const Prefs& prefs) const {
    auto colour = [](const RGBColor& rgb) { return Value::ForColor(PColor(rgb)); };
    // The two template paths, cases 6 and 10, are converted from Mac Roman; the other strings are
    // passed on as they stand.
    auto utf8 = [](const std::string& macRoman) {
        return UnicodeString::UTF8FromMacRoman(macRoman);
    };
    switch (mPreferenceIndex) {
    case 1:
        return StringValue::CreateFor(prefs.mCreator);
    case 2:
        return StringValue::CreateFor(prefs.mMapFont);
    case 3:
        return colour(prefs.mMapBackgroundColor);
    case 4:
        return StringValue::CreateFor(prefs.mTitleFont);
    case 5:
        return Value::ForBoolean(prefs.mShowTitle != 0);
    case 6:
        return Value::Create(utf8(prefs.mExportTemplatePath));
    case 7:
        return colour(prefs.mTextColor);
    case 8:
        return colour(prefs.mTextBackgroundColor);
    case 9:
        return StringValue::CreateFor(prefs.GetHTMLExtension());
    case 10:
        return StringValue::CreateFor(utf8(prefs.mExportTextTemplatePath));
    case 11:
        return colour(prefs.mTitleForegroundColor);
    case 12:
        return colour(prefs.mTitleBackgroundColor);
    case 13:
        return colour(prefs.mMapPrototypeColor);
    case 14:
        return Value::ForInt(prefs.GetParagraphSpacing());
    case 15:
        return Value::ForInt(prefs.mLeftMargin);
    case 16:
        return Value::ForInt(prefs.mRightMargin);
    case 17:
        return Value::ForBoolean(prefs.mShowSidebar != 0);
    case 18:
        return Value::Create(prefs.mTextFont);
    case 19:
        return Value::ForInt(prefs.GetTextSize());
    case 20:
        return Value::ForDouble(prefs.GetInteriorScale());
    case 21: {
        Rect rect;
        prefs.GetWindowRect(rect);
        return Value::ForRectangle(rect);
    }
    case 22: {
        const int justification = prefs.GetTextJustification();
        // 1 gives "center" and -1 gives "right"; 0 and every other number give the empty string.
        return StringValue::CreateFor(justification == 1    ? "center"
                                      : justification == -1 ? "right"
                                                            : "");
    }
    case 23:
        return Value::ForBoolean(prefs.mAutoIndentLists != 0);
    default:
        return nullptr;
    }
}
