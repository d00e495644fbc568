/*
 * Applies a parsed colour file to the document in one pass over the root's children: colours go to
 * the colour table, fonts and sizes to the preferences, and other elements are ignored.
 */
#include "document/LarchColorReader.h"

#include "app/Prefs.h"
#include "document/Colors.h"
#include "foundation/Parser.h"
#include "foundation/XMLItem.h"
#include "hypertext/Hypertext.h"

bool LarchColorReader::Finish() {
    if (GetRoot() == nullptr)
        return false;
    Colors* colours = mHypertext ? mHypertext->GetColorTable() : nullptr;
    // Still a success, since the parse itself worked; the fonts and sizes are then skipped too.
    if (colours == nullptr)
        return true;
    Prefs* prefs = mHypertext->GetPreferences();
    for (const auto& child : GetRoot()->Children()) {
        const XMLItem* item = child.get();
        if (item->Is("color")) {
            colours->Add(item);
        } else if (prefs == nullptr) {
            continue;
        } else if (item->Is("mapfont")) {
            prefs->mMapFont = Parser::Trim(item->Text());
        } else if (item->Is("textfont")) {
            prefs->mTextFont = Parser::Trim(item->Text());
        } else if (item->Is("mapfontsize")) {
            prefs->SetMapLabelSize(int(item->TextAsInt()));
        } else if (item->Is("textsize")) {
            prefs->SetTextSize(int(item->TextAsInt()));
        } else if (item->Is("paragraphspacing")) {
            prefs->SetParagraphSpacing(int(item->TextAsInt()));
        }
    }
    return true;
}
