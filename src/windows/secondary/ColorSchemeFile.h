#pragma once
// The colour scheme file: a document's named colours with its map and text fonts, label and
// text sizes and paragraph spacing, as the text another document's colour reader takes in.

#include "toolbox/framework/MacTypes.h"

#include <string>

class Colors;
class Prefs;

class ColorSchemeFile {
public:
    static constexpr const char* kDefaultName = "color scheme.qfc";
    static constexpr OSType kFileType = FourCC("TEXT");
    static constexpr OSType kCreator = FourCC("Wisp");

    // Every colour of the table in name order, "normal" included, then the preferences; the
    // font and size elements are left out without preferences.
    static std::string Text(const Colors& colours, const Prefs* prefs);
    // Writes the text to the file at the path, whole or not at all: a file already there
    // stays as it was when writing fails. The file is then typed, given its creator and
    // its extension hidden.
    static OSErr Write(const std::string& path, const std::string& text);
};
