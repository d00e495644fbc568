/*
 * Turns a colour table and preferences into tagged text, and saves text to disk. Text only builds
 * a string and Write accepts any string, so the caller joins the two.
 */
#include "windows/secondary/ColorSchemeFile.h"

#include "app/Prefs.h"
#include "document/Colors.h"
#include "foundation/SFile.h"
#include "foundation/XMLWriter.h"
#include "toolbox/sys/SafeSave.h"

#include <sstream>

namespace {

// The opening tag on a line of its own, the text and the closing tag on the next.
void Element(std::ostream& out, const char* name, const std::string& text) {
    // The text goes out as given, so callers must escape it first, as Text does with the font
    // names; the numbers need no escaping.
    out << '<' << name << " >\n" << text << "</" << name << ">\n";
}

} // namespace

std::string ColorSchemeFile::Text(const Colors& colours, const Prefs* prefs) {
    std::ostringstream out;
    out << "<colors version=\"1\" >\n";
    for (const auto& [name, rgb] : colours)
        out << "<color name=\"" << XMLWriter::ToXMLAttribute(name) << "\" color=\""
            << PColor::ToString(rgb) << "\"  />\n";
    if (prefs != nullptr) {
        Element(out, "mapfont", XMLWriter::ToXML(prefs->mMapFont, true));
        Element(out, "textfont", XMLWriter::ToXML(prefs->mTextFont, true));
        Element(out, "mapfontsize", std::to_string(prefs->GetMapLabelSize()));
        Element(out, "textsize", std::to_string(prefs->GetTextSize()));
        Element(out, "paragraphspacing", std::to_string(prefs->GetParagraphSpacing()));
    }
    out << "</colors>\n";
    return out.str();
}

OSErr ColorSchemeFile::Write(const std::string& path, const std::string& text) {
    // A failed save returns before the type and creator are touched. After that the result is
    // noErr, which vouches for the saved text and not for the file's attributes.
    if (const OSErr error = toolbox::SafeSave::Save(path, text); error != noErr)
        return error;
    const SFile file(FSSpec::FromPath(path));
    file.SetType(kFileType);
    file.SetCreator(kCreator);
    file.HideExtension(true);
    return noErr;
}
